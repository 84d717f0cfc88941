#pragma once
// A label that shows the text of a text-table key in the loaded language. It looks its key up
// when it wakes (once a table is loaded), when first started and again on the message
// "ResetLocalize", which a language switch sends to every object. Scene files place it as
// "CLocalizer" with the field "m_oKey".
#include <string>
#include <string_view>

#include "framework/core/c_component.h"

namespace qe {
class InputField;
class Text;
}  // namespace qe

class CLocalizer : public CComponent {
 public:
  std::string_view typeName() const override { return "CLocalizer"; }

  void Awake() override;  // Init(), and the key's text when a table is loaded
  // Finds the label and the input field of its object; also for a text under a hidden object,
  // which has not woken yet.
  void Init();
  void Start() override;  // shows the key's text
  void onMessage(std::string_view a_oMethod) override;
  void readFields(const qe::FieldReader& a_oFields) override;

  // The label shows the key's text; an object with an input field is left alone (what the
  // player types is not replaced).
  void SetString(std::string_view a_oKey);
  void ResetLocalize() { SetString(m_oKey); }

  const std::string& Key() const { return m_oKey; }
  void SetKey(std::string a_oKey) { m_oKey = std::move(a_oKey); }

  // The language table of a country: Korean for "KR", English for every other code.
  static std::string_view LanguageTablePath(std::string_view a_oCountryCode);

 private:
  std::string m_oKey;
  qe::Handle<qe::Text> m_oText;
  qe::Handle<qe::InputField> m_oInputField;
};
