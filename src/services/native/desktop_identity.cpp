/*
 * Reads a country code out of the locale environment variables and keeps a device id from one run
 * to the next. LoadOrCreateDeviceID puts both the caller's id and the file's content through
 * IsWellFormedDeviceID, and turns to MakeDeviceID when neither passes. The file is written only
 * when it does not already hold the id returned.
 */
#include "services/native/desktop_identity.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "framework/storage/kept_file.h"
#include "services/native/service_log.h"

std::string CountryFromLocale(std::string_view a_oLocale) {
  const size_t underscore = a_oLocale.find('_');
  if (underscore == std::string_view::npos) return "";
  std::string_view rest = a_oLocale.substr(underscore + 1);
  // With neither '.' nor '@' the search gives npos and the whole rest is kept; "KR.UTF-8" is cut
  // to "KR".
  rest = rest.substr(0, rest.find_first_of(".@"));
  // A region that is not two characters long, as in "es_419", counts as no country.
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
      // An LC_ALL without a country, such as "C", does not end the search: LANG is tried next.
      if (std::string code = CountryFromLocale(value); !code.empty()) return code;
    }
  }
  return "";
}

bool IsWellFormedDeviceID(std::string_view a_oID) {
  if (a_oID.size() != 36) return false;
  for (size_t i = 0; i < a_oID.size(); ++i) {
    // These positions separate groups of 8, 4, 4, 4 and 12 digits. Lower-case digits pass too, and
    // the version and variant digits are not checked.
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
  // The low six bits stay and the top two become 10, so 0xFF turns into 0xBF and the fourth group
  // starts with 8, 9, A or B.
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

std::string LoadOrCreateDeviceID(const std::string& a_oPath, std::string_view a_oKnownID) {
  std::string kept;
  kept_file::LoadResult loaded =
      kept_file::Load(a_oPath, [&kept](std::span<const uint8_t> a_oBytes, std::string& a_oWhy) {
        // Save writes a newline after the id; left in place it would make 37 characters and fail
        // the length check.
        std::string line(a_oBytes.begin(), a_oBytes.end());
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (!IsWellFormedDeviceID(line)) {
          a_oWhy = "not a device id";
          return false;
        }
        kept = std::move(line);
        return true;
      });
  const bool hasKept = loaded.status == kept_file::LoadResult::Status::LOADED ||
                       loaded.status == kept_file::LoadResult::Status::RESTORED;
  // The game's own record is the one truth: this file only remembers its id for when that
  // record is lost, so a different id here is corrected, not answered.
  std::string id;
  if (IsWellFormedDeviceID(a_oKnownID)) {
    id = std::string(a_oKnownID);
    if (hasKept && kept == id) return id;
    if (hasKept)
      CServiceLog::Warning("NativeLayer", "the kept device id differs from the app info's; the app info's is kept");
  } else if (hasKept) {
    return kept;
  } else {
    id = MakeDeviceID();
  }
  // Reached when the id is new, or when the file is unusable or holds a different one.
  if (auto saved = kept_file::Save(a_oPath, id + "\n"); !saved.ok)
    CServiceLog::Error("NativeLayer", "could not keep the device id: " + saved.error);
  return id;
}
