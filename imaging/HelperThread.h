#pragma once
// The fast path's second thread: one long-lived helper that shares a
// render's work with the thread that asked for it.

#include <functional>

namespace fastcomposite {

// Calls work(0) to work(items - 1), each once, on the calling thread and on
// the helper thread if it is free; returns once all are done. A helper
// that starts late finds nothing left and never calls `work`, but keeps its
// copy until then: whatever `work` captures, it captures by value.
void ShareWithHelper(int items, std::function<void(int item)> work);

} // namespace fastcomposite
