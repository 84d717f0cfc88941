// Func's outbound links: every address leaves the game through the device's "open an address".
#include <fmt/format.h>

#include "framework/core/func.h"
#include "framework/log/log_func.h"
#include "platform/device/device.h"
#include "platform/engine.h"

namespace {

// Plain ASCII ranges keep the result independent of the locale; bytes from 0x80 up match none of
// them, so multi-byte characters are escaped byte by byte.
bool IsUnreserved(unsigned char a_nByte) {
  return (a_nByte >= 'A' && a_nByte <= 'Z') || (a_nByte >= 'a' && a_nByte <= 'z') ||
         (a_nByte >= '0' && a_nByte <= '9') || a_nByte == '-' || a_nByte == '.' || a_nByte == '_' || a_nByte == '~';
}

}  // namespace

bool Func::OpenURL(const std::string& a_oURL) {
  if (a_oURL.empty()) {
    ShowLogError("Func: no address to open");
    return false;
  }
  if (!qe::Engine::exists()) return false;
  return qe::Engine::get().device().openURL(a_oURL);
}

bool Func::SendMail(const std::string& a_oRecipient, std::string_view a_oSubject, std::string_view a_oBody) {
  if (a_oRecipient.empty()) {
    ShowLogError("Func: no support mail address is configured");
    return false;
  }
  // Escaping keeps the fields apart: an '&' in the subject becomes "%26" and cannot begin another
  // field.
  return OpenURL(
      fmt::format("mailto:{0}?subject={1}&body={2}", a_oRecipient, EscapeURI(a_oSubject), EscapeURI(a_oBody)));
}

std::string Func::EscapeURI(std::string_view a_oText) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Worst case, when each byte becomes three characters.
  out.reserve(a_oText.size() * 3);
  for (char c : a_oText) {
    // Where char is signed, a byte such as 0xC3 would be negative and index outside kHex; as
    // unsigned it gives 12 and 3, hence "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      out += c;
      continue;
    }
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
  return out;
}
