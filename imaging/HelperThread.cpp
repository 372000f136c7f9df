// The helper thread and the sharing of a render's items between it and the
// caller. Nobody waits for the helper itself: a render waits only for the
// items the helper has actually taken on, so a helper that the system does
// not schedule soon costs nothing but its share.

#include "HelperThread.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// One long-lived helper thread that takes one job at a time.
class HelperThread {
public:
    ~HelperThread()
    {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    // Hands `job` to the helper; false when it is still busy with another
    // or no thread can be started for it (the caller then does it all).
    bool Offer(std::function<void()> job)
    {
        std::lock_guard lock(mutex_);
        if (busy_)
            return false;
        if (!thread_.joinable()) {
            try {
                thread_ = std::thread([this] { Loop(); });
            } catch (const std::system_error &) {
                return false;
            }
        }
        job_ = std::move(job);
        busy_ = true;
        wake_.notify_all();
        return true;
    }

private:
    void Loop()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return job_ || quit_; });
            if (!job_)
                return;
            std::function<void()> job = std::move(job_);
            job_ = nullptr;
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
            busy_ = false;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> job_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread thread_;
};

HelperThread &Helper()
{
    static HelperThread helper;
    return helper;
}

// Items that the caller and the helper take in turn until none is left.
// Shared with the helper by ownership, so that a helper that starts late
// still finds it.
class SharedItems {
public:
    SharedItems(int items, std::function<void(int)> work) : items_(items), work_(std::move(work)) {}

    void Work()
    {
        for (int i; (i = next_.fetch_add(1)) < items_;) {
            work_(i);
            if (finished_.fetch_add(1) + 1 == items_) {
                std::lock_guard lock(mutex_);
                done_.notify_all();
            }
        }
    }

    void WaitForAll()
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return finished_.load() == items_; });
    }

private:
    const int items_;
    const std::function<void(int)> work_;
    std::atomic<int> next_{0}, finished_{0};
    std::mutex mutex_;
    std::condition_variable done_;
};

} // namespace

namespace fastcomposite {

void ShareWithHelper(int items, std::function<void(int item)> work)
{
    const auto shared = std::make_shared<SharedItems>(items, std::move(work));
    Helper().Offer([shared] { shared->Work(); });
    shared->Work();
    shared->WaitForAll();
}

} // namespace fastcomposite
