// Info records in their union form [typeKey, record] (0 app info, 1 user info), and the plain
// five-element wrapper record.
#include "framework/storage/info_codec.h"
#include "fuzz_check.h"
#include "info_compare.h"

namespace {

// A read that succeeds may still carry no record, so success and a null info are checked
// separately; only a refusal must bring both a null info and an error text.
void CheckUnion(const std::vector<uint8_t>& bytes) {
  const info_codec::UnionResult r = info_codec::DeserializeUnion(bytes);
  if (!r.ok) {
    FUZZ_CHECK(r.info == nullptr && !r.error.empty());
    return;
  }
  // Null is written out as well and has to come back as null, which is why the early return for it
  // waits until after the second read.
  const std::vector<uint8_t> written = info_codec::SerializeUnion(r.info.get());
  const info_codec::UnionResult again = info_codec::DeserializeUnion(written);
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK((again.info == nullptr) == (r.info == nullptr));
  if (!r.info) return;
  if (const auto* app = dynamic_cast<const CAppInfo*>(r.info.get())) {
    const auto* appAgain = dynamic_cast<const CAppInfo*>(again.info.get());
    FUZZ_CHECK(appAgain != nullptr && fuzz::SameAppInfo(*appAgain, *app));
  } else {
    FUZZ_CHECK(dynamic_cast<const CUserInfo*>(r.info.get()) != nullptr);
    // SameInfo sees both records only through their base class, so a user info that came back as
    // another type would pass it; the casts rule that out first.
    FUZZ_CHECK(dynamic_cast<const CUserInfo*>(again.info.get()) != nullptr);
    FUZZ_CHECK(fuzz::SameInfo(*again.info, *r.info));
  }
  // Compared with the first written bytes, not with the input, because MessagePack can encode one
  // value in several ways, such as a small integer in a wider form.
  FUZZ_CHECK(info_codec::SerializeUnion(again.info.get()) == written);
}

bool SameWrapper(const STCustomTypeWrapper& a, const STCustomTypeWrapper& b) {
  return a.m_oStringList == b.m_oStringList && a.m_oBoolMapList == b.m_oBoolMapList &&
         a.m_oIntMapList == b.m_oIntMapList && fuzz::SameFloats(a.m_oFloatMapList, b.m_oFloatMapList) &&
         a.m_oStringMapList == b.m_oStringMapList;
}

void CheckWrapper(const std::vector<uint8_t>& bytes) {
  STCustomTypeWrapper w;
  // Filled beforehand so that a refused read which cleared or replaced the list would differ from
  // the copy taken next.
  w.m_oStringList = {"sentinel"};
  const STCustomTypeWrapper before = w;
  std::string error;
  if (!info_codec::DeserializeWrapper(bytes, w, &error)) {
    FUZZ_CHECK(SameWrapper(w, before) && !error.empty());
    return;
  }
  const std::vector<uint8_t> written = info_codec::SerializeWrapper(w);
  STCustomTypeWrapper again;
  FUZZ_CHECK(info_codec::DeserializeWrapper(written, again));
  FUZZ_CHECK(SameWrapper(again, w));
  FUZZ_CHECK(info_codec::SerializeWrapper(again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  // A refusal returns only from its own check, so the same bytes are always tried as a wrapper
  // too.
  CheckUnion(bytes);
  CheckWrapper(bytes);
  return 0;
}
