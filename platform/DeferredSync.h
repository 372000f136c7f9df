#pragma once
// Many files written in a row, made durable together: a save on a thread
// that holds a DeferredSync::Scope still writes a temporary file and puts it
// under its name only once its bytes are on the disk, so that a crash never
// leaves a partly written file there, but leaves the commit of the file
// system's journal, one per file and one per folder otherwise, to Commit().

#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

class DeferredSync {
public:
    DeferredSync() = default;
    ~DeferredSync();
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

    // Makes every file saved under this object durable, with its name: one
    // sync of each file system written into. Throws std::runtime_error
    // "Cannot write the files saved in <folder>: <reason>" when the system
    // reports that something could not be written.
    void Commit();

    // The deferral of the calling thread's saves, or null.
    static DeferredSync *Active();
    // A file was put under its name in `folder`.
    void Wrote(const std::string &folder);

private:
    std::mutex mutex_;
    // A folder on each file system written into, opened at its first file
    // so that the sync reports failed write-backs from then on.
    struct Folder {
        dev_t device;
        std::string name;
        int fd;
    };
    std::vector<Folder> folders_;
};

} // namespace platform
