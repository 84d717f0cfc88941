#pragma once
// The platform services' development log: what the stand-ins do (a vibration, a toast, an ad
// load) and what goes wrong. Lines go to stderr unless the log manager installs its own sink.
// Nothing secret (ad app keys, attribution developer keys) is ever written here.
#include <functional>
#include <string>
#include <string_view>

enum class EServiceLogLevel {
  NONE = -1,
  INFO = 0,
  WARNING = 1,
  ERROR = 2,
  MAX_VALUE = 3,
};

class CServiceLog {
 public:
  using Sink = std::function<void(EServiceLogLevel, const std::string&)>;

  // a_oSource names the service ("Ads", "NativeLayer"); the line reads "[Source] text".
  static void Info(std::string_view a_oSource, std::string_view a_oText);
  static void Warning(std::string_view a_oSource, std::string_view a_oText);
  static void Error(std::string_view a_oSource, std::string_view a_oText);

  // Replaces the sink (null: back to stderr). Thread-safe: SDK stand-ins log from their threads.
  static void SetSink(Sink a_oSink);
};
