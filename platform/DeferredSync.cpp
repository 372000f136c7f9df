/*
 * Syncs each file system that saves wrote into once, at Commit, rather than once per file. Scope
 * makes a DeferredSync active for its thread through a thread-local pointer and restores the outer
 * one when it ends, so scopes nest. Wrote records folders under the mutex; Commit takes the whole
 * list, so folders recorded during a commit wait for the next one.
 */
#include "platform/DeferredSync.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
thread_local DeferredSync *t_active = nullptr;
} // namespace

DeferredSync::Scope::Scope(DeferredSync &sync) : outer_(t_active) { t_active = &sync; }

DeferredSync::Scope::~Scope() { t_active = outer_; }

DeferredSync *DeferredSync::Active() { return t_active; }

DeferredSync::~DeferredSync()
{
    for (const Folder &f : folders_)
        if (f.fd >= 0)
            ::close(f.fd);
}

void DeferredSync::Wrote(const std::string &folder)
{
    struct stat st {};
    const bool known = ::stat(folder.c_str(), &st) == 0;
    std::lock_guard lock(mutex_);
    // Folders are matched by device, so two folders on one file system share one sync. A folder
    // that stat cannot reach is matched by its name instead.
    for (const Folder &f : folders_)
        if (known ? f.device == st.st_dev : f.name == folder)
            return;
    // A folder that cannot be opened now is tried again by name at the end.
    folders_.push_back({known ? st.st_dev : dev_t(-1), folder,
                        ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)});
}

void DeferredSync::Commit()
{
    std::vector<Folder> folders;
    {
        std::lock_guard lock(mutex_);
        folders.swap(folders_);
    }
    std::string failure;
    // Every folder is synced and closed even after an earlier one fails; only the first failure is
    // thrown.
    for (Folder &f : folders) {
        if (f.fd < 0)
            f.fd = ::open(f.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int error = f.fd < 0 ? errno : ::syncfs(f.fd) != 0 ? errno : 0;
        if (f.fd >= 0)
            ::close(f.fd);
        if (error && failure.empty())
            failure = "Cannot write the files saved in " + f.name + ": " + std::strerror(error);
    }
    if (!failure.empty())
        throw std::runtime_error(failure);
}

} // namespace platform
