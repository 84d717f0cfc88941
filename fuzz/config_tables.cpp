// The configuration assets (JSON under Scriptables/Global/): every table reads the same text.
#include "framework/tables/config_tables.h"
#include "fuzz_check.h"

namespace {

// A table refused gives its reason; one read finishes its own set-up.
template <class Table>
void Check(std::string_view text) {
  Table table;
  std::string error;
  if (!table.FromJson(text, &error)) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  table.OnLoaded();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  Check<CProjectInfoTable>(text);
  Check<CPluginInfoTable>(text);
  Check<CDefineSymbolTable>(text);
  Check<CDeviceInfoTable>(text);
  Check<CBuildInfoTable>(text);
  Check<CBuildOptionTable>(text);
  return 0;
}
