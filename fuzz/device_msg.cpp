// The native layer's replies ({"Cmd": command, "Msg": message}) as the receiver routes them to
// the callbacks waiting for their commands.
#include <nlohmann/json.hpp>

#include "fuzz_check.h"
#include "services/native/c_device_msg_receiver.h"
#include "services/native/service_log.h"

namespace {

// Commands a callback waits for: a real one, the empty one and a short one the fuzzer finds.
const char* const kCommands[] = {"GetStoreVersion", "", "A"};

struct Heard {
  int calls = 0;
  std::string command;
  std::string message;
};

// Registers every command (the last one staying after its reply) and routes one reply.
std::vector<Heard> Route(const std::string& reply) {
  CDeviceMsgReceiver receiver;
  std::vector<Heard> heard(std::size(kCommands));
  for (size_t i = 0; i < std::size(kCommands); ++i) {
    CDeviceMsgReceiver::STCallbackInfo info;
    info.m_bIsAutoRemove = i + 1 < std::size(kCommands);
    info.m_oCallback = [&heard, i](const std::string& command, const std::string& message) {
      ++heard[i].calls;
      heard[i].command = command;
      heard[i].message = message;
    };
    receiver.AddCallbackInfo(kCommands[i], std::move(info));
  }
  receiver.HandleDeviceMsg(reply);
  for (size_t i = 0; i < std::size(kCommands); ++i) {
    // A callback heard is dropped when it asked to be, and kept otherwise.
    const bool keeps = i + 1 == std::size(kCommands);
    FUZZ_CHECK(receiver.IsWaiting(kCommands[i]) == (keeps || heard[i].calls == 0));
  }
  return heard;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (CServiceLog::SetSink([](EServiceLogLevel, const std::string&) {}), true);
  (void)quiet;
  const std::vector<Heard> heard = Route(std::string(reinterpret_cast<const char*>(data), size));
  int total = 0;
  for (size_t i = 0; i < heard.size(); ++i) {
    // At most one callback hears a reply, once, with its own command.
    FUZZ_CHECK(heard[i].calls <= 1);
    total += heard[i].calls;
    if (heard[i].calls == 0) continue;
    FUZZ_CHECK(heard[i].command == kCommands[i]);
    // The reply rebuilt from what was heard is heard the same way.
    const nlohmann::json rebuilt = {{"Cmd", heard[i].command}, {"Msg", heard[i].message}};
    const std::vector<Heard> again = Route(rebuilt.dump());
    FUZZ_CHECK(again[i].calls == 1 && again[i].command == heard[i].command && again[i].message == heard[i].message);
  }
  FUZZ_CHECK(total <= 1);
  return 0;
}
