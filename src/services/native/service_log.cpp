/*
 * Builds one line from source and text and hands it to the installed sink, or to stderr when there
 * is none. The public calls differ only in the level they give Write.
 */
#include "services/native/service_log.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex& SinkLock() {
  static std::mutex lock;
  return lock;
}

CServiceLog::Sink& CurrentSink() {
  static CServiceLog::Sink sink;
  return sink;
}

const char* LevelName(EServiceLogLevel a_eLevel) {
  switch (a_eLevel) {
    case EServiceLogLevel::WARNING:
      return "warning";
    case EServiceLogLevel::ERROR:
      return "error";
    default:
      return "info";
  }
}

void Write(EServiceLogLevel a_eLevel, std::string_view a_oSource, std::string_view a_oText) {
  std::string line;
  // The 3 covers the two brackets and the space: "[Ads] hi" takes 3 + 2 + 3 = 8 characters.
  line.reserve(a_oSource.size() + a_oText.size() + 3);
  line += '[';
  line += a_oSource;
  line += "] ";
  line += a_oText;
  // The sink is called under the lock so that lines from different threads never interleave.
  std::lock_guard lock(SinkLock());
  // The mutex is not recursive, so a sink must not log or call SetSink itself: it would wait for
  // its own lock.
  if (CurrentSink()) {
    CurrentSink()(a_eLevel, line);
  } else {
    std::fprintf(stderr, "%s: %s\n", LevelName(a_eLevel), line.c_str());
  }
}

}  // namespace

void CServiceLog::Info(std::string_view a_oSource, std::string_view a_oText) {
  Write(EServiceLogLevel::INFO, a_oSource, a_oText);
}

void CServiceLog::Warning(std::string_view a_oSource, std::string_view a_oText) {
  Write(EServiceLogLevel::WARNING, a_oSource, a_oText);
}

void CServiceLog::Error(std::string_view a_oSource, std::string_view a_oText) {
  Write(EServiceLogLevel::ERROR, a_oSource, a_oText);
}

void CServiceLog::SetSink(Sink a_oSink) {
  std::lock_guard lock(SinkLock());
  CurrentSink() = std::move(a_oSink);
}
