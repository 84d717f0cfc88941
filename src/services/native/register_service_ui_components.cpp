/*
 * Ties four component classes to the names by which scene and template files create them; a name
 * changed here no longer matches files that still use it.
 */
#include "services/native/register_service_ui_components.h"

#include "platform/scene/component_registry.h"
#include "services/ads/c_ad_card_preview.h"
#include "services/ads/c_house_ad_card.h"
#include "services/native/c_native_spinner.h"
#include "services/store/c_store_card.h"

void RegisterServiceUIComponents() {
  qe::ComponentRegistry::add<CHouseAdCard>("CHouseAdCard");
  qe::ComponentRegistry::add<CNativeSpinner>("CNativeSpinner");
  qe::ComponentRegistry::add<CAdCardPreview>("CAdCardPreview");
  qe::ComponentRegistry::add<CStoreCard>("CStoreCard");
}
