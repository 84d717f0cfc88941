#pragma once
// Loading one of the framework's Base64 info files (app info, user info) through its kept copy.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/info_storage_result.h"
#include "framework/storage/kept_file.h"

namespace info_file {

// Decodes Base64 text of MessagePack with a_oDeserialize; false with the reason otherwise.
bool DecodeBase64(std::span<const uint8_t> a_oBytes, std::vector<uint8_t>& a_oMsgpack, std::string& a_oWhy);

// Loads a_oFilepath, or its last good copy, into a_oOut (left as it is unless the result is
// LOADED or RESTORED). DAMAGED comes back as it is, for the caller to start afresh.
template <class TInfo, class TDeserialize>
kept_file::LoadResult Load(const std::string& a_oFilepath, TDeserialize a_oDeserialize, TInfo& a_oOut) {
  TInfo read;
  auto decodes = [&](std::span<const uint8_t> a_oBytes, std::string& a_oWhy) {
    std::vector<uint8_t> msgpack;
    TInfo info;
    if (!DecodeBase64(a_oBytes, msgpack, a_oWhy) || !a_oDeserialize(msgpack, info, &a_oWhy)) return false;
    read = std::move(info);
    return true;
  };
  kept_file::LoadResult loaded = kept_file::Load(a_oFilepath, decodes);
  if (loaded.status == kept_file::LoadResult::Status::LOADED ||
      loaded.status == kept_file::LoadResult::Status::RESTORED)
    a_oOut = std::move(read);
  return loaded;
}

// Saves a record's Base64 text as a kept file. A failure is logged (a_oWhat names the record)
// and a_oPendingPath remembers the file for the next save point; a success clears it.
bool Save(const std::string& a_oFilepath, const std::string& a_oText, std::string_view a_oWhat,
          std::string& a_oPendingPath, std::string* a_pError);

// The load result of a file that did not come back DAMAGED.
EInfoLoadResult ResultOf(kept_file::LoadResult::Status a_eStatus);

}  // namespace info_file
