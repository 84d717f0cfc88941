#pragma once
// A label that shows the text of a text-table key in the loaded language. It looks its key up
// when first started and again on the message "ResetLocalize", which a language switch sends
// to every object.
//
// TODO(integration): derives from CComponent (and registers its type name with the component
// registry) once the framework core is in; it is a plain engine component until then.
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace qe {
class Text;
}

class CLocalizer : public qe::Component {
 public:
  std::string_view typeName() const override { return "CLocalizer"; }

  void awake() override;
  void start() override;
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
  qe::Text* m_oText = nullptr;  // a component of this same object, alive as long as this one
  bool m_bHasInputField = false;
};
