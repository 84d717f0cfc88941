#pragma once
// Wakes a frame loop that waits for something to do. A windowed loop whose last frame drew
// nothing waits for input rather than sleeping blind (a tap then answers at once); work posted
// from another thread for the main thread (a late callback) calls wake() so that it does not
// wait out the rest of the frame's budget either. Thread-safe; without a waker it does nothing.
#include <functional>

namespace qe::frame_wake {

// Installs what wakes the loop (the window pushes an event into its queue); empty removes it.
void setWaker(std::function<void()> waker);
// Safe from any thread, at any time (also before and after the window exists).
void wake();

}  // namespace qe::frame_wake
