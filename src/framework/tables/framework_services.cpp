#include "framework/tables/framework_services.h"

#include <optional>
#include <string>

#include "framework/resources/c_res_manager.h"
#include "framework/tables/localizer.h"
#include "framework/tables/text_resource.h"
#include "platform/scene/component_registry.h"

void InstallFrameworkServices() {
  text_resource::SetLoader([](std::string_view a_oPath) -> std::optional<std::string> {
    // Without a running engine there is nothing to read through (a loader left behind by a
    // finished run must not start a new resource manager).
    if (!qe::Engine::exists()) return std::nullopt;
    CResManager::TextPtr text = CResManager::Instance()->GetTextAsset(std::string(a_oPath));
    if (!text) return std::nullopt;
    return text->text();
  });
  text_resource::SetReleaser([](std::string_view a_oPath) {
    if (!qe::Engine::exists()) return;
    // The engine does not cache text, so there is nothing of it to unload beyond our entry.
    if (CResManager* res = CResManager::InstanceOrNull()) res->RemoveTextAsset(std::string(a_oPath), false);
  });
}

void RegisterTableComponents() { qe::ComponentRegistry::add<CLocalizer>("CLocalizer"); }
