// The app info record (device id, install time) as MessagePack, the layer under the Base64 of
// its file; read the plain way too, as the user info is.
#include "framework/storage/info_codec.h"
#include "fuzz_check.h"
#include "info_compare.h"

namespace {

// A record with something in every map, to see that a refused read leaves it as it was.
CAppInfo Sentinel() {
  CAppInfo info(STDateTime{2020, 2, 29, 23, 59, 58});
  info.SetDeviceID("sentinel");
  info.m_oBoolList["b"] = true;
  info.m_oIntList["i"] = 7;
  info.m_oFloatList["f"] = 0.5f;
  return info;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  static const CAppInfo kSentinel = Sentinel();

  CAppInfo app = kSentinel;
  std::string error;
  if (!info_codec::DeserializeAppInfo(bytes, app, &error)) {
    FUZZ_CHECK(fuzz::SameAppInfo(app, kSentinel));
    FUZZ_CHECK(!error.empty());
  } else {
    // The install time was read from its entry, so writing it back gives the very entry read,
    // and the whole record reads back the same.
    CAppInfo copy = app;
    const std::vector<uint8_t> written = info_codec::SerializeAppInfo(copy);
    FUZZ_CHECK(fuzz::SameAppInfo(copy, app));
    CAppInfo again;
    FUZZ_CHECK(info_codec::DeserializeAppInfo(written, again));
    FUZZ_CHECK(fuzz::SameAppInfo(again, app));
    FUZZ_CHECK(info_codec::SerializeAppInfo(again) == written);
  }

  CUserInfo user;
  user.SetIsAgree(true);
  const CUserInfo before = user;
  if (!info_codec::Deserialize(bytes, user, &error)) {
    FUZZ_CHECK(fuzz::SameInfo(user, before));
  } else {
    const std::vector<uint8_t> written = info_codec::Serialize(user);
    CUserInfo again;
    FUZZ_CHECK(info_codec::Deserialize(written, again));
    FUZZ_CHECK(fuzz::SameInfo(again, user));
    FUZZ_CHECK(info_codec::Serialize(again) == written);
  }
  return 0;
}
