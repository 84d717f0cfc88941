// The native layer's store-version reply ({"Result": "True", "Version": "..."}) and the update
// check that compares the version it brings.
#include <nlohmann/json.hpp>

#include "framework/storage/app_info_storage.h"
#include "framework/storage/update_check.h"
#include "framework/tables/k_define.h"
#include "fuzz_check.h"

namespace {

struct State {
  std::string version;
  bool loaded = false;
  bool valid = false;
  bool operator==(const State&) const = default;
};

State StateOf(const CAppInfoStorage& s) { return {s.StoreVersion(), s.IsLoadStoreVersion(), s.IsValidStoreVersion()}; }

// Versions order strictly: the store's version a against a project at b (as build number and
// as version) and the other way round are never both updates, and the project's own version
// is never one.
void CheckOrder(std::string_view a, std::string_view b) {
  FUZZ_CHECK(!(update_check::IsNeedUpdate(a, b, b) && update_check::IsNeedUpdate(b, a, a)));
  FUZZ_CHECK(!update_check::IsNeedUpdate(a, a, a));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply = fuzz::Text(data, size);
  CAppInfoStorage storage;
  const State before = StateOf(storage);
  std::string error;
  if (!storage.OnReceiveDeviceMsg(KDefine::B_CMD_GET_STORE_VERSION, reply, /*a_bIsMobile=*/true, &error)) {
    // Refused: nothing learned, and a reason given.
    FUZZ_CHECK(StateOf(storage) == before);
    FUZZ_CHECK(!error.empty());
  } else {
    const State got = StateOf(storage);
    FUZZ_CHECK(got.loaded);
    // The reply rebuilt from what was learned teaches the same.
    nlohmann::json rebuilt = {{std::string(KDefine::U_KEY_DEVICE_MR_RESULT), got.valid ? "True" : "False"},
                              {std::string(KDefine::U_KEY_DEVICE_MR_VERSION), got.version}};
    CAppInfoStorage again;
    FUZZ_CHECK(again.OnReceiveDeviceMsg(KDefine::B_CMD_GET_STORE_VERSION, rebuilt.dump(), true));
    FUZZ_CHECK(StateOf(again) == got);
    (void)update_check::IsNeedUpdate(storage, "100");
    CheckOrder(got.version, "1.2.3");
  }
  // On a desktop the reply is never read.
  CAppInfoStorage desktop;
  FUZZ_CHECK(!desktop.OnReceiveDeviceMsg(KDefine::B_CMD_GET_STORE_VERSION, reply, false));
  FUZZ_CHECK(StateOf(desktop) == StateOf(CAppInfoStorage()));

  // The raw text as a version against a fixed one and against its own halves.
  CheckOrder(reply, "1.2.3");
  CheckOrder(reply.substr(0, size / 2), reply.substr(size / 2));
  return 0;
}
