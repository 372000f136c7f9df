#pragma once
// Many files written in a row, made durable together: a save on a thread
// that holds a DeferredSync::Scope still writes a temporary file and puts it
// under its name only once its bytes are on the disk, so that a crash never
// leaves a partly written file there, but leaves the journal's commit of the
// new names, two for each file otherwise, to one Commit() for all.

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace platform {

class DeferredSync {
public:
    DeferredSync() = default;
    DeferredSync(const DeferredSync &) = delete;
    DeferredSync &operator=(const DeferredSync &) = delete;

    // While it lives, saves made on the constructing thread defer to `sync`.
    class Scope {
    public:
        explicit Scope(DeferredSync &sync);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        DeferredSync *outer_;
    };

    // Makes every file saved under this object durable, with its name.
    // The first file synced commits them all; the others find themselves
    // committed already. Only these files are synced, not the whole file
    // system with everything others have written. Throws
    // std::runtime_error "Cannot write file <name>: <reason>" (or "Cannot
    // record the new files in <folder>: <reason>") for the first failure.
    void Commit();

    // The deferral of the calling thread's saves, or null.
    static DeferredSync *Active();
    // `path` was put under its name in `folder`.
    void Wrote(const std::string &path, const std::string &folder);

private:
    std::mutex mutex_;
    std::vector<std::string> files_;
    std::set<std::string> folders_;
};

} // namespace platform
