/*
 * Routes log messages from several threads to the registered handlers, which run on the main
 * thread. Write delivers at once there, after emptying the queue; on another thread it only
 * queues, and DeliverPending later takes the whole queue and delivers it in order. One mutex
 * guards handlers, queue and echo flag, and it is released before handlers are called, so a
 * handler may itself log or register without deadlocking.
 */
#include "platform/core/engine_log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine_log {
namespace {

struct Pending {
  ELogType type;
  std::string message;
  std::string stackTrace;
};

struct State {
  std::mutex lock;
  std::vector<std::pair<const void*, Handler>> handlers;
  std::vector<Pending> pending;
  bool echo = true;
};

// Namespace-scope statics are initialised before main() on the thread that starts the
// program: that is the main thread.
const std::thread::id g_mainThread = std::this_thread::get_id();

State& GetState() {
  // Never destroyed: singletons that unregister in their destructors run after static
  // destruction has begun.
  static State* state = new State;
  return *state;
}

void Deliver(State& s, ELogType type, std::string_view message, std::string_view stackTrace) {
  // Changes to the registrations made during delivery take effect from the next message.
  std::vector<std::pair<const void*, Handler>> handlers;
  bool echo;
  {
    std::lock_guard guard(s.lock);
    handlers = s.handlers;  // a handler may add or remove handlers while it runs
    echo = s.echo;
  }
  if (echo)
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(TypeName(type).size()), TypeName(type).data(),
                 static_cast<int>(message.size()), message.data());
  for (auto& [owner, handler] : handlers) handler(message, stackTrace, type);
}

}  // namespace

std::string_view TypeName(ELogType type) {
  switch (type) {
    case ELogType::ERROR:
      return "Error";
    case ELogType::ASSERT:
      return "Assert";
    case ELogType::WARNING:
      return "Warning";
    case ELogType::LOG:
      return "Log";
    case ELogType::EXCEPTION:
      return "Exception";
    default:
      return "Unknown";
  }
}

void AddHandler(const void* owner, Handler handler) {
  State& s = GetState();
  std::lock_guard guard(s.lock);
  for (auto& entry : s.handlers) {
    // Replacing in place keeps the owner's position, and with it the order in which handlers are
    // called.
    if (entry.first == owner) {
      entry.second = std::move(handler);
      return;
    }
  }
  s.handlers.emplace_back(owner, std::move(handler));
}

void RemoveHandler(const void* owner) {
  State& s = GetState();
  std::lock_guard guard(s.lock);
  std::erase_if(s.handlers, [owner](const auto& entry) { return entry.first == owner; });
}

void Write(ELogType type, std::string_view message, std::string_view stackTrace) {
  State& s = GetState();
  if (std::this_thread::get_id() != g_mainThread) {
    std::lock_guard guard(s.lock);
    // The views may point into buffers of the caller that are gone by delivery time, so the queue
    // keeps its own strings.
    s.pending.push_back({type, std::string(message), std::string(stackTrace)});
    return;
  }
  DeliverPending();  // keep the order in which messages were written
  Deliver(s, type, message, stackTrace);
}

namespace {
std::string Demangled(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; if it fails, the
  // mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

void WriteCurrentException(std::string_view where) {
  // With no exception being handled, the bare throw below would end the program through
  // std::terminate.
  if (!std::current_exception()) return;
  std::string condition = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    condition = Demangled(typeid(e)) + ": " + e.what();
  } catch (...) {
    // Reached for types not derived from std::exception: after throw 42 the condition is "int".
    if (const std::type_info* type = abi::__cxa_current_exception_type()) condition = Demangled(*type);
  }
  std::string trace(where);
  if (trace.empty() || trace.back() != '\n') trace += '\n';
  Write(ELogType::EXCEPTION, condition, trace);
}

void DeliverPending() {
  State& s = GetState();
  if (std::this_thread::get_id() != g_mainThread) return;
  std::vector<Pending> pending;
  {
    std::lock_guard guard(s.lock);
    // The queue is empty before handlers run, so a handler that logs, and so comes back here
    // through Write, does not deliver these messages twice.
    pending.swap(s.pending);
  }
  for (const Pending& p : pending) Deliver(s, p.type, p.message, p.stackTrace);
}

void SetEcho(bool on) {
  State& s = GetState();
  std::lock_guard guard(s.lock);
  s.echo = on;
}

}  // namespace engine_log
