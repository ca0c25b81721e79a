/*
 * Reads, writes and lists files, returning failures as results with an error kind, a cause and a
 * message. Reads go through ReadWhole, which enforces a size cap on the bytes actually read.
 * Whole-file writes go through WriteWhole, which fills a temporary file beside the destination and
 * renames it into place, while AppendText writes to the file directly. Temporaries carry the
 * writer's pid in their name, and RemoveStaleTemporaries uses it to delete those left by processes
 * that have ended.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <fmt/format.h>

#include "engine/core/quoted.h"

namespace engine::Files {
namespace fs = std::filesystem;
namespace {

// The bare cause is kept beside the full message so that a caller can report it again under
// another path, as WriteWhole does to name the destination instead of its temporary file.
template <typename T>
FileResult<T> Fail(FileError error, const fs::path& path, std::string_view cause) {
  FileResult<T> r;
  r.error = error;
  r.cause = std::string(cause);
  r.message = fmt::format("{}: {}", Escaped(path.string(), 4096), cause);
  return r;
}

// A larger unit is used only when it divides evenly: 2048 gives "2 KiB", while 1536 stays "1536
// bytes".
std::string SizeText(size_t bytes) {
  if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0) return fmt::format("{} MiB", bytes >> 20);
  if (bytes >= 1024 && bytes % 1024 == 0) return fmt::format("{} KiB", bytes >> 10);
  return fmt::format("{} bytes", bytes);
}

/// Reads the whole file into any byte container with resize() and data().
template <typename Buffer>
FileResult<Buffer> ReadWhole(const fs::path& path, size_t maxBytes) {
  // O_NONBLOCK: opening a named pipe must not wait for a writer (it is refused just below).
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return Fail<Buffer>(FileError::NotFound, path, "no such file");
    return Fail<Buffer>(FileError::ReadFailed, path, std::strerror(err));
  }
  // Closes the descriptor on every return below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  // The type is checked on the open file, so a swap after a path check cannot slip a device in.
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Fail<Buffer>(FileError::ReadFailed, path, std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return Fail<Buffer>(FileError::NotAFile, path, "is a folder, not a file");
  if (!S_ISREG(st.st_mode)) return Fail<Buffer>(FileError::NotAFile, path, "is not a regular file");
  const auto tooLarge = [&] {
    return Fail<Buffer>(FileError::TooLarge, path,
                        fmt::format("is larger than {}, the most this file may hold", SizeText(maxBytes)));
  };
  // Refuses an oversized file before any buffer is allocated. The reported size is only a hint, as
  // files under /proc may report 0 and still have content, so the loop reads to the end and checks
  // the cap again.
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
  FileResult<Buffer> result;
  // One byte beyond the cap shows a file that grew while it was read.
  result.value.resize(std::min(static_cast<size_t>(st.st_size), maxBytes) + 1);
  size_t used = 0;
  for (;;) {
    // A file of 100 bytes starts with room for 101, so the read that finds the end needs no
    // growth. One that reports 0 under a cap of 10 grows through 1, 2, 4, 8 and 11 bytes; filling
    // the eleventh proves it too large.
    if (used == result.value.size()) {
      if (used > maxBytes) return tooLarge();
      result.value.resize(std::min(used * 2, maxBytes + 1));
    }
    const ssize_t n = ::read(fd, result.value.data() + used, result.value.size() - used);
    if (n < 0) {
      // A signal interrupted the call before any byte was read, so it is simply repeated.
      if (errno == EINTR) continue;
      return Fail<Buffer>(FileError::ReadFailed, path, std::strerror(errno));
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  if (used > maxBytes) return tooLarge();
  // Cuts off the spare room, including the extra byte.
  result.value.resize(used);
  return result;
}

// ".<name>.tmp-<pid>-<n>": the temporary name WriteWhole gives, and the pid in it.
std::optional<pid_t> TemporaryWriter(const std::string& name) {
  // For ".save.json.tmp-412-7" this returns 412. Names that do not fit the pattern give nullopt,
  // which keeps RemoveStaleTemporaries away from other files.
  if (name.size() < 2 || name[0] != '.') return std::nullopt;
  // Searched from the end, because the destination's own name may contain ".tmp-" too.
  const size_t tmp = name.rfind(".tmp-");
  if (tmp == std::string::npos || tmp == 0) return std::nullopt;
  const std::string_view rest = std::string_view(name).substr(tmp + 5);
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
  const auto digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // At most nine digits are accepted for the pid, so the largest, 999999999, fits a 32-bit pid_t
  // and stol cannot overflow.
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9) return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

// Replaces the file as a whole: until the rename, the destination keeps its old content, and a
// failure before it leaves that content untouched. The temporary file lies in the same folder
// because a rename cannot cross file systems.
FileStatus WriteWhole(const fs::path& path, const void* data, size_t size) {
  std::error_code ec;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return Fail<std::monostate>(FileError::NotFound, path, "folder does not exist");
  // The rename replaces what has the name: a link or a regular file, never a folder or a device
  // (a screenshot "saved" to /dev/null must not replace /dev/null).
  const fs::file_status there = fs::symlink_status(path, ec);
  if (fs::is_directory(there)) return Fail<std::monostate>(FileError::NotAFile, path, "is a folder, not a file");
  if (fs::exists(there) && !fs::is_regular_file(there) && !fs::is_symlink(there))
    return Fail<std::monostate>(FileError::NotAFile, path, "is not a regular file");
  // The pid and a counter keep temporary names of concurrent writers (threads, processes) apart.
  static std::atomic<unsigned> counter{0};  // process-wide: temporary names stay unique in the process
  const fs::path temp = folder / fmt::format(".{}.tmp-{}-{}", path.filename().string(), ::getpid(), counter++);
  FileResult<WriteFile> opened = OpenForWriting(temp, WriteMode::CreateNew);
  if (!opened.Ok()) return Fail<std::monostate>(FileError::WriteFailed, path, opened.cause);
  WriteFile& file = opened.value;
  int err = file.Write(std::string_view(static_cast<const char*>(data), size));
  // The data must reach the disk before the rename; otherwise a power cut could leave the new name
  // on an empty or partial file.
  if (err == 0) err = file.Sync();
  // Close runs even after a failed write or sync, but the first error is the one kept.
  if (const int closed = file.Close(); err == 0) err = closed;
  if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    // Uses the saved err, since unlink may have changed errno.
    return Fail<std::monostate>(FileError::WriteFailed, path, std::strerror(err));
  }
  // The rename itself lives in the folder; syncing it makes the new name survive a power cut.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace

// An error from closing is lost here; code that must know about it calls Close itself first, as
// WriteWhole and AppendText do.
WriteFile::~WriteFile() { Close(); }

WriteFile& WriteFile::operator=(WriteFile&& other) noexcept {
  // Without this check, assigning a file to itself would close its own descriptor.
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

// The system may take fewer bytes than offered, so the loop goes on from where it stopped. Returns
// 0 or an errno value; after an error, part of the bytes may already be written.
int WriteFile::Write(std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

int WriteFile::Sync() { return ::fsync(fd_) == 0 ? 0 : errno; }

int WriteFile::Close() {
  if (fd_ < 0) return 0;
  // The descriptor is given up even when close fails. A second Close then returns 0 and cannot
  // close a number the system has since handed to another file.
  const int result = ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno;
  return result;
}

FileResult<WriteFile> OpenForWriting(const fs::path& path, WriteMode mode, WriteTarget target) {
  using Result = FileResult<WriteFile>;
  // With O_NONBLOCK, opening a named pipe that has no reader fails with ENXIO instead of waiting
  // for one.
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK;
  if (mode == WriteMode::Replace) flags |= O_TRUNC;
  if (mode == WriteMode::Append) flags |= O_APPEND;
  // O_EXCL makes the open fail if the name exists, so WriteWhole never writes into a temporary
  // file that is already there.
  if (mode == WriteMode::CreateNew) flags |= O_EXCL;
  const bool own = target == WriteTarget::OwnFile;
  // A symbolic link as the last part of the path then fails with ELOOP, which gets its own message
  // below.
  if (own) flags |= O_NOFOLLOW;
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return Fail<WriteFile>(FileError::NotFound, path, "folder does not exist");
    if (err == EISDIR) return Fail<WriteFile>(FileError::NotAFile, path, "is a folder, not a file");
    if (err == ENXIO) return Fail<WriteFile>(FileError::NotAFile, path, "is a named pipe with no reader");
    if (own && err == ELOOP)
      return Fail<WriteFile>(FileError::NotAFile, path, "is a symbolic link, which the game does not follow for its own files");
    return Fail<WriteFile>(FileError::WriteFailed, path, std::strerror(err));
  }
  Result r;
  // The result owns the descriptor from here on, so the failure returns below close it through the
  // destructor.
  r.value = WriteFile(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Fail<WriteFile>(FileError::WriteFailed, path, std::strerror(errno));
  if (own && !S_ISREG(st.st_mode)) return Fail<WriteFile>(FileError::NotAFile, path, "is not a regular file");
  // Waiting was only ruled out for the open; a pipe's reader may be slower than the game.
  const int status = ::fcntl(fd, F_GETFL);
  // Only the O_NONBLOCK bit is cleared; the other status flags, such as O_APPEND, stay set.
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
    return Fail<WriteFile>(FileError::WriteFailed, path, std::strerror(errno));
  return r;
}

// Writes in place, with no temporary file and no sync, so a failed call may leave part of the text
// at the end of the file.
FileStatus AppendText(const fs::path& path, std::string_view text) {
  FileResult<WriteFile> opened = OpenForWriting(path, WriteMode::Append);
  if (!opened.Ok()) return Fail<std::monostate>(opened.error, path, opened.cause);
  int err = opened.value.Write(text);
  if (const int closed = opened.value.Close(); err == 0) err = closed;
  if (err != 0) return Fail<std::monostate>(FileError::WriteFailed, path, std::strerror(err));
  return {};
}

// Links are followed, and an error while looking, such as a folder that may not be searched,
// counts as no file.
bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FolderExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

FileResult<std::string> ReadText(const fs::path& path, size_t maxBytes) {
  FileResult<std::string> r = ReadWhole<std::string>(path, maxBytes);
  // Drops a leading UTF-8 byte order mark so that parsers see the text itself. Its three bytes
  // still count towards maxBytes.
  if (r.Ok() && r.value.starts_with("\xEF\xBB\xBF")) r.value.erase(0, 3);
  return r;
}

FileResult<std::vector<std::uint8_t>> ReadBytes(const fs::path& path, size_t maxBytes) {
  return ReadWhole<std::vector<std::uint8_t>>(path, maxBytes);
}

FileStatus WriteText(const fs::path& path, std::string_view text) {
  return WriteWhole(path, text.data(), text.size());
}

FileStatus WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
  return WriteWhole(path, bytes.data(), bytes.size());
}

FileStatus CreateFolders(const fs::path& folder) {
  std::error_code ec;
  // A folder that already exists is a success, also when it is reached through a link.
  if (fs::is_directory(folder, ec)) return {};
  fs::create_directories(folder, ec);
  if (ec) return Fail<std::monostate>(FileError::WriteFailed, folder, ec.message());
  return {};
}

FileResult<std::vector<fs::path>> ListFiles(const fs::path& folder, bool recursive) {
  using Result = FileResult<std::vector<fs::path>>;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Fail<std::vector<fs::path>>(FileError::NotFound, folder, "no such folder");
  Result r;
  auto collect = [&](auto iterator) {
    // An error in advancing ends the walk and stays in ec for the check after it. If the iterator
    // could not be opened, it equals the end and the loop does not run, with ec set just the same.
    for (auto it = iterator; it != decltype(iterator){}; it.increment(ec)) {
      if (ec) break;
      // A separate error code, so an entry that cannot be examined, perhaps deleted meanwhile, is
      // skipped without failing the whole listing.
      std::error_code fileEc;
      if (it->is_regular_file(fileEc)) r.value.push_back(it->path());
    }
  };
  if (recursive)
    collect(fs::recursive_directory_iterator(folder, ec));
  else
    collect(fs::directory_iterator(folder, ec));
  if (ec) return Fail<std::vector<fs::path>>(FileError::ReadFailed, folder, ec.message());
  // Folder iteration has no specified order; sorting makes the result repeatable.
  std::sort(r.value.begin(), r.value.end());
  return r;
}

// Covers subfolders too and returns how many files were deleted. A folder that cannot be listed
// gives 0, the same as one with nothing to remove.
int RemoveStaleTemporaries(const fs::path& folder) {
  FileResult<std::vector<fs::path>> files = ListFiles(folder, true);
  if (!files.Ok()) return 0;
  int removed = 0;
  for (const fs::path& file : files.value) {
    const std::optional<pid_t> writer = TemporaryWriter(file.filename().string());
    // A writer that still runs (another instance, or this one) may be about to rename its file.
    // A page is one process, and another page's would not be told from it: only its own counts.
#if defined(__EMSCRIPTEN__)
    if (!writer || *writer == ::getpid()) continue;
#else
    // Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH means it is
    // gone; EPERM means it runs under another user, so its file is kept. errno is read last
    // because it has meaning only after kill has failed.
    if (!writer || *writer == ::getpid() || ::kill(*writer, 0) == 0 || errno != ESRCH) continue;
#endif
    std::error_code ec;
    // A file that is already gone makes remove return false and is not counted.
    if (fs::remove(file, ec)) ++removed;
  }
  return removed;
}

}  // namespace engine::Files
