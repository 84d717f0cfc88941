#include "services/native/desktop_identity.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>

#include "services/native/service_log.h"

std::string CountryFromLocale(std::string_view a_oLocale) {
  const size_t underscore = a_oLocale.find('_');
  if (underscore == std::string_view::npos) return "";
  std::string_view rest = a_oLocale.substr(underscore + 1);
  rest = rest.substr(0, rest.find_first_of(".@"));
  if (rest.size() != 2) return "";
  std::string code;
  for (char c : rest) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return "";
    code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return code;
}

std::string SystemLocaleCountry() {
  // LC_ALL overrides every category, LANG is the fallback of all of them.
  for (const char* name : {"LC_ALL", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      if (std::string code = CountryFromLocale(value); !code.empty()) return code;
    }
  }
  return "";
}

bool IsWellFormedDeviceID(std::string_view a_oID) {
  if (a_oID.size() != 36) return false;
  for (size_t i = 0; i < a_oID.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = a_oID[i];
    if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string MakeDeviceID() {
  std::random_device entropy;
  std::array<uint8_t, 16> bytes{};
  for (auto& b : bytes) b = static_cast<uint8_t>(entropy() & 0xFF);
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string id;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += kHex[bytes[i] >> 4];
    id += kHex[bytes[i] & 0x0F];
  }
  return id;
}

std::string LoadOrCreateDeviceID(const std::string& a_oPath) {
  {
    std::ifstream in(a_oPath);
    std::string line;
    if (in && std::getline(in, line)) {
      while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
      if (IsWellFormedDeviceID(line)) return line;
      CServiceLog::Warning("NativeLayer", "the kept device id is damaged; a new one is made");
    }
  }
  std::string id = MakeDeviceID();
  std::ofstream out(a_oPath, std::ios::trunc);
  out << id << '\n';
  if (!out.flush()) CServiceLog::Error("NativeLayer", "could not keep the device id in " + a_oPath);
  return id;
}
