#pragma once
// Where the desktop native layer gets the identity a phone would report.
#include <string>
#include <string_view>

// The country part of a POSIX locale name: "ko_KR.UTF-8" -> "KR", "de_DE@euro" -> "DE";
// empty for names without one ("C", "POSIX", "en").
std::string CountryFromLocale(std::string_view a_oLocale);

// The system's country from LC_ALL, then LANG; empty when neither names one.
std::string SystemLocaleCountry();

// True for an id as MakeDeviceID writes them.
bool IsWellFormedDeviceID(std::string_view a_oID);

// A new random id in the form of a version-4 UUID, upper case
// ("3F2504E0-4F89-41D3-9A0C-0305E82C3301"). Drawn from the system's entropy, not from the game's
// seeded random source: every install must get its own id even when all runs use --seed 1.
std::string MakeDeviceID();

// The desktop's device id, kept in a_oPath with its last good copy. a_oKnownID is the id the
// game's app info already holds: when it is a well-formed id it is the answer, and the file is
// made to hold it too. Otherwise the kept id, or (no usable copy) a new one written there. When
// the file cannot be written the id still serves this run, and the reason is logged.
std::string LoadOrCreateDeviceID(const std::string& a_oPath, std::string_view a_oKnownID = {});
