/*
 * Turns one non-waiting flock attempt into a lock object whose state tells the outcome.
 */
#include "engine/prefs/detail/store_lock.h"

#include <sys/file.h>

#include <cerrno>

namespace engine::detail {

StoreLock StoreLock::Take(const std::filesystem::path& lockFile) {
  StoreLock lock;
  FileResult<Files::WriteFile> opened = Files::OpenForWriting(lockFile, Files::WriteMode::Append);
  if (!opened.Ok()) return lock;
  int rc = 0;
  do {
    rc = ::flock(opened.value.Descriptor(), LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    lock.state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    return lock;
  }
  // The flock lasts only while this open file does, so it must move into the returned lock.
  lock.file_ = std::move(opened.value);
  lock.state_ = State::Held;
  return lock;
}

}  // namespace engine::detail
