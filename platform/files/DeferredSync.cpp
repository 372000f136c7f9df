/*
 * Defers the syncing of saved files and their folders until one Commit. Scope makes a DeferredSync
 * the calling thread's active one and restores the previous one when destroyed, so scopes nest and
 * must end in reverse order on their own thread. Wrote records under a mutex. Commit takes the
 * lists, fsyncs each file and then each folder, tries every one and throws only the first failure.
 */
#include "DeferredSync.h"

#include "MessageText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace platform {

namespace {

// Per thread: a Scope never defers another thread's saves.
thread_local DeferredSync *t_active = nullptr;

// Syncs what `path` names; 0 or the system's error.
int syncPath(const std::string &path, int flags)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | flags);
    // A file its owner may only write is synced through writing access.
    if (fd < 0 && errno == EACCES && flags == 0)
        fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    // Only fsync's error is reported; close's is ignored.
    const int error = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    return error;
}

} // namespace

DeferredSync::Scope::Scope(DeferredSync &sync) : outer_(t_active) { t_active = &sync; }

DeferredSync::Scope::~Scope() { t_active = outer_; }

DeferredSync *DeferredSync::Active() { return t_active; }

void DeferredSync::Wrote(const std::string &path, const std::string &folder)
{
    std::lock_guard lock(mutex_);
    // A path written twice is synced twice; each folder only once, since it is in a set.
    files_.push_back(path);
    folders_.insert(folder);
}

void DeferredSync::Commit()
{
    std::vector<std::string> files;
    std::set<std::string> folders;
    {
        std::lock_guard lock(mutex_);
        // Swapping empties the object, so a later Commit syncs only later saves, and Wrote is not
        // blocked while syncing runs.
        files.swap(files_);
        folders.swap(folders_);
    }
    std::string failure;
    for (const std::string &file : files)
        if (const int error = syncPath(file, 0); error && failure.empty())
            //: %1 is the file's name, %2 why
            failure = fillIn(QCoreApplication::translate("PictureFiles", "Cannot write file %1: %2"),
                             {file, std::strerror(error)});
    for (const std::string &folder : folders)
        if (const int error = syncPath(folder, O_DIRECTORY); error && failure.empty())
            //: %1 is a folder's name, %2 the system's reason
            failure = fillIn(
                QCoreApplication::translate("PictureFiles", "Cannot record the new files in %1: %2"),
                {folder, std::strerror(error)});
    if (!failure.empty())
        throw std::runtime_error(failure);
}

} // namespace platform
