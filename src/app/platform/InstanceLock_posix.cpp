#include "InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace InstanceLock {

TLock::~TLock()
{
    Release();
}

TResult TLock::Take(const TNativePath& path)
{
    if (IsHeld())
        return TResult::Taken;
    // The lock belongs to the open file, not to its contents: nothing is
    // written, so nothing has to reach the disk before the first window.
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (file < 0)
        return TResult::Unavailable;
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
        handle = file;
        return TResult::Taken;
    }
    const int error = errno;
    ::close(file);
    return error == EWOULDBLOCK ? TResult::HeldByOther : TResult::Unavailable;
}

void TLock::Release()
{
    if (!IsHeld())
        return;
    // Closing the last descriptor drops the lock; the file stays for the
    // next start, which takes it over.
    ::close(static_cast<int>(handle));
    handle = NoHandle;
}

} // namespace InstanceLock
