#include "framework/tables/localizer.h"

#include "framework/tables/k_define.h"
#include "framework/tables/string_table.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"

void CLocalizer::Awake() {
  CComponent::Awake();
  Init();
  // The text already on waking: an object shown (or a scene loaded) during a frame is drawn at
  // the end of that frame, before its first start, and must not show an empty label there.
  if (!m_oKey.empty() && CStringTable::InstanceOrNull()) SetString(m_oKey);
}

void CLocalizer::Init() {
  m_oText = gameObject()->getComponent<qe::Text>();
  m_oInputField = gameObject()->getComponent<qe::InputField>();
}

void CLocalizer::Start() { SetString(m_oKey); }

void CLocalizer::onMessage(std::string_view a_oMethod) {
  if (a_oMethod == KDefine::U_FUNC_NAME_RESET_LOCALIZE) ResetLocalize();
}

void CLocalizer::readFields(const qe::FieldReader& a_oFields) { a_oFields.read("m_oKey", m_oKey); }

// The key passed here is not stored, so a later ResetLocalize goes back to the text of m_oKey.
void CLocalizer::SetString(std::string_view a_oKey) {
  if (m_oInputField || !m_oText) return;
  m_oText->text = CStringTable::Instance()->GetString(a_oKey);
}

std::string_view CLocalizer::LanguageTablePath(std::string_view a_oCountryCode) {
  return a_oCountryCode == KDefine::B_KOREA_COUNTRY_CODE ? KDefine::U_TABLE_PATH_G_KOREAN_COMMON_STRING_TABLE
                                                         : KDefine::U_TABLE_PATH_G_ENGLISH_COMMON_STRING_TABLE;
}
