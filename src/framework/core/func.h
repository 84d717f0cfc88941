#pragma once
// Timing utilities, and the outbound links (addresses and support mail). Each timing utility runs as a stepwise task
// owned by the given component and ends without calling back when that component is destroyed or its object
// deactivated.
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/scene/scene.h"

class Func {
 public:
  using Callback = std::function<void(CComponent*)>;
  using AsyncOperationCallback = std::function<void(const std::shared_ptr<qe::AsyncOperation>&, bool)>;

  // At the end of the current frame (nothing when the component is null). Arguments the
  // callback needs are captured by it.
  static void LateCallFunc(CComponent* a_oComponent, Callback a_oCallback);
  // After a_fDelay seconds of scaled time, or of real time when a_bIsRealtime.
  static void LateCallFunc(CComponent* a_oComponent, float a_fDelay, Callback a_oCallback, bool a_bIsRealtime = false);
  // Polls an asynchronous operation every 0.15 s: (operation, false) while it runs, then
  // (operation, true) 0.15 s after it reports done.
  static void WaitAsyncOperation(CComponent* a_oComponent, std::shared_ptr<qe::AsyncOperation> a_oAsyncOperation,
                                 AsyncOperationCallback a_oCallback, bool a_bIsRealtime = false);
  // Runs a_oTask on a background thread owned by the frame loop; its continuation is posted to
  // the frame loop under the key "AsyncTaskCallback_{0}" (the framework's number of the
  // finishing thread) and so runs on the main thread. When the application quits, the task is
  // asked to stop (the stop token), its thread is waited for and its continuation is dropped;
  // after that, a new task is refused. Main thread only.
  static void WaitAsyncTask(std::function<void(std::stop_token)> a_oTask, std::function<void()> a_oCallback);
  static void WaitAsyncTask(std::function<void()> a_oTask, std::function<void()> a_oCallback);

  // --- outbound links, through the device's "open an address"
  // False when there is nothing to open (no address configured) or the device refuses it.
  static bool OpenURL(const std::string& a_oURL);
  // Opens "mailto:{recipient}?subject={subject}&body={body}" with subject and body escaped.
  static bool SendMail(const std::string& a_oRecipient, std::string_view a_oSubject, std::string_view a_oBody);
  // Percent-escapes every byte of the UTF-8 text except the unreserved letters, digits and
  // "-._~": a space is "%20" (never "+", which mail clients show as it is), a newline "%0A".
  static std::string EscapeURI(std::string_view a_oText);
};
