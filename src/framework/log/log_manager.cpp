#include "framework/log/log_manager.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

#include "framework/storage/file_io.h"
#include "framework/tables/k_define.h"
#include "framework/tables/writable_paths.h"
#include "platform/device/device.h"

namespace {

// Number of code points in UTF-8 text: every byte that does not continue a sequence.
int64_t CountCodePoints(std::string_view text) {
  int64_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

CLogManager::CLogManager() : m_oClock(date_time::LocalNow) {}

CLogManager::~CLogManager() { Unregister(); }

void CLogManager::Awake() {
  CSingleton<CLogManager>::Awake();
  const std::string& dataDir = qe::Engine::get().device().persistentDataPath();
  Setup(writable_paths::LogFile(writable_paths::WritableDir(dataDir)));
}

void CLogManager::OnDestroy() {
  CSingleton<CLogManager>::OnDestroy();
  // At quit the errors of the shutdown itself are still worth keeping.
  if (!qe::Engine::exists() || !qe::Engine::get().isQuitting()) Unregister();
}

void CLogManager::Setup(std::string a_oFilepath, int64_t a_nMaxLength) {
  m_oFilepath = std::move(a_oFilepath);
  m_nMaxLength = a_nMaxLength;
  engine_log::AddHandler(this, [this](std::string_view condition, std::string_view stackTrace, ELogType type) {
    OnReceiveLog(condition, stackTrace, type);
  });
  if (file_io::FileExists(m_oFilepath)) {
    if (auto bytes = file_io::ReadFileBytes(m_oFilepath)) m_oStringBuilder.assign(bytes->begin(), bytes->end());
  }
}

void CLogManager::Unregister() { engine_log::RemoveHandler(this); }

std::string CLogManager::MakeLogRecord(const STDateTime& a_stTime, ELogType a_eType, std::string_view a_oCondition,
                                       std::string_view a_oStackTrace) {
  std::string trace(a_oStackTrace);
  if (trace.empty() || trace.back() != '\n') trace += '\n';
  return fmt::format(fmt::runtime(KDefine::U_FORMAT_LOG_M_LOG), date_time::Format(a_stTime, "MM/dd/yyyy HH:mm:ss"),
                     engine_log::TypeName(a_eType), a_oCondition, trace);
}

void CLogManager::OnReceiveLog(std::string_view a_oCondition, std::string_view a_oStackTrace, ELogType a_eType) {
  if (a_eType != ELogType::ERROR && a_eType != ELogType::ASSERT && a_eType != ELogType::EXCEPTION) return;
  m_oStringBuilder += MakeLogRecord(m_oClock(), a_eType, a_oCondition, a_oStackTrace);
  TrimToMaxLength();
  if (m_oFilepath.empty()) return;

  // The whole file is rewritten: errors are rare, and a record never lands half written.
  std::string error;
  m_bIsFileUpToDate = file_io::WriteFileAtomic(m_oFilepath, m_oStringBuilder, &error);
  // Reporting the failure through the log channel would come straight back here; the console
  // is the one place left to say it.
  if (!m_bIsFileUpToDate) std::fprintf(stderr, "CLogManager: %s\n", error.c_str());
}

void CLogManager::TrimToMaxLength() {
  // Bytes are never fewer than code points, so short texts need no counting at all.
  if (static_cast<int64_t>(m_oStringBuilder.size()) <= m_nMaxLength) return;
  int64_t excess = CountCodePoints(m_oStringBuilder) - m_nMaxLength;
  if (excess <= 0) return;
  size_t cut = 0;
  while (cut < m_oStringBuilder.size() && excess > 0) {
    ++cut;
    while (cut < m_oStringBuilder.size() && (static_cast<unsigned char>(m_oStringBuilder[cut]) & 0xC0) == 0x80) ++cut;
    --excess;
  }
  m_oStringBuilder.erase(0, cut);
}
