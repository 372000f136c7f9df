// Qt 6.4's PulseAudio backend ends its server connection (at the program's
// end, and when the server goes away) with pa_context_disconnect and
// pa_context_unref called without its main loop's lock, while that loop's
// thread still runs. Both threads then edit the loop's list of watched files
// at once, and the process aborts in libpulse ("Assertion
// 'm->io_events_please_scan == 0' failed"), typically right after the
// shut-down sound. Later Qt versions take the lock there; this takes it for
// them.
//
// The functions below stand in for libpulse's own: a program that links this
// file defines them, so the dynamic linker binds Qt's calls here, and each
// hands on to libpulse's (found with RTLD_NEXT). The loops Qt makes, and the
// connections made on each, are remembered so that a connection is ended
// under its own loop's lock. libpulse's lock is recursive, so a caller that
// already holds it (a later Qt) is unaffected; its own loop thread must not
// take it, and does not need it.
#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <dlfcn.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// libpulse's own `name`, the next definition after this file's.
#define LIBPULSE(name) reinterpret_cast<decltype(&::name)>(dlsym(RTLD_NEXT, #name))

struct Connection {
    pa_context *context;
    pa_threaded_mainloop *loop;
};

struct Registry {
    std::mutex lock;
    std::vector<pa_threaded_mainloop *> loops;
    std::vector<Connection> connections;

    static Registry &the()
    {
        static auto *registry = new Registry; // never destroyed: used until the very end
        return *registry;
    }

    pa_threaded_mainloop *loopOf(const pa_context *context)
    {
        std::lock_guard guard(lock);
        for (const Connection &c : connections)
            if (c.context == context)
                return c.loop;
        return nullptr;
    }
};

// Runs `call` under the lock of the loop `context` was made on, unless the
// caller is that loop's own thread or the loop is not one of ours.
template <typename Call>
void underLoopLock(const pa_context *context, Call call)
{
    pa_threaded_mainloop *loop = Registry::the().loopOf(context);
    static auto *inThread = LIBPULSE(pa_threaded_mainloop_in_thread);
    if (!loop || inThread(loop)) {
        call();
        return;
    }
    static auto *lock = LIBPULSE(pa_threaded_mainloop_lock);
    static auto *unlock = LIBPULSE(pa_threaded_mainloop_unlock);
    lock(loop);
    call();
    unlock(loop);
}

} // namespace

extern "C" {

pa_threaded_mainloop *pa_threaded_mainloop_new(void)
{
    static auto *real = LIBPULSE(pa_threaded_mainloop_new);
    pa_threaded_mainloop *loop = real();
    if (loop) {
        Registry &r = Registry::the();
        std::lock_guard guard(r.lock);
        r.loops.push_back(loop);
    }
    return loop;
}

void pa_threaded_mainloop_free(pa_threaded_mainloop *loop)
{
    {
        Registry &r = Registry::the();
        std::lock_guard guard(r.lock);
        std::erase(r.loops, loop);
        std::erase_if(r.connections, [loop](const Connection &c) { return c.loop == loop; });
    }
    static auto *real = LIBPULSE(pa_threaded_mainloop_free);
    real(loop);
}

pa_context *pa_context_new_with_proplist(pa_mainloop_api *api, const char *name, const pa_proplist *properties)
{
    static auto *real = LIBPULSE(pa_context_new_with_proplist);
    pa_context *context = real(api, name, properties);
    if (!context)
        return context;
    static auto *apiOf = LIBPULSE(pa_threaded_mainloop_get_api);
    Registry &r = Registry::the();
    std::lock_guard guard(r.lock);
    std::erase_if(r.connections, [context](const Connection &c) { return c.context == context; });
    for (pa_threaded_mainloop *loop : r.loops)
        if (apiOf(loop) == api)
            r.connections.push_back({context, loop});
    return context;
}

pa_context *pa_context_new(pa_mainloop_api *api, const char *name)
{
    return pa_context_new_with_proplist(api, name, nullptr);
}

void pa_context_disconnect(pa_context *context)
{
    static auto *real = LIBPULSE(pa_context_disconnect);
    underLoopLock(context, [&] { real(context); });
}

void pa_context_unref(pa_context *context)
{
    static auto *real = LIBPULSE(pa_context_unref);
    underLoopLock(context, [&] { real(context); });
}

} // extern "C"
