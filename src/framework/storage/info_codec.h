#pragma once
// The MessagePack form of the info records:
//   [ [version, extraInfoMap], boolMap, intMap (32-bit), floatMap (32-bit), stringMap ]
// Reading accepts shorter arrays (missing maps stay empty), longer ones (extra elements are
// skipped) and nil maps; the version info itself may not be nil. Written through the base
// type, a record is wrapped as the union [typeKey, record] (0 app info, 1 user info).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/storage/base_info.h"

namespace info_codec {

std::vector<uint8_t> Serialize(const CBaseInfo& info);
// On failure out is left as it was and the reason is in error.
bool Deserialize(const std::vector<uint8_t>& bytes, CBaseInfo& out, std::string* error = nullptr);

// The app info around the plain form: the "InstallTime" entry is written from the install
// time before, and the install time read back from it after (a missing or malformed entry
// fails the read).
std::vector<uint8_t> SerializeAppInfo(CAppInfo& info);
bool DeserializeAppInfo(const std::vector<uint8_t>& bytes, CAppInfo& out, std::string* error = nullptr);

// The union form. Nil, or a type key other than 0 and 1, reads as no record (ok, null);
// an array whose length is not 2 fails with the serializer's message.
std::vector<uint8_t> SerializeUnion(const CBaseInfo* info);
struct UnionResult {
  bool ok = false;
  std::unique_ptr<CBaseInfo> info;
  std::string error;
};
UnionResult DeserializeUnion(const std::vector<uint8_t>& bytes);

std::vector<uint8_t> SerializeWrapper(const STCustomTypeWrapper& wrapper);
bool DeserializeWrapper(const std::vector<uint8_t>& bytes, STCustomTypeWrapper& out, std::string* error = nullptr);

}  // namespace info_codec
