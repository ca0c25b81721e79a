#pragma once
// Local files: whole-file reads and atomic whole-file writes, folders and listings. Failures come
// back as values naming the path and the cause; nothing here throws. Every reader of a data file
// (scenes, scripts, fonts, images, meshes...) reads through ReadText / ReadBytes: regular files
// only, and never more than a cap, so a folder, a device or a runaway file is one clear error.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class FileError {
  None,
  NotFound,     ///< no file (or, for a write, no folder to hold it)
  NotAFile,     ///< the path is a folder or a special file
  TooLarge,     ///< the file is larger than the read's cap
  ReadFailed,
  WriteFailed,
};

template <typename T>
struct FileResult {
  T value{};
  FileError error = FileError::None;
  /// "path: cause" when error is not None.
  std::string message;
  /// The cause alone ("is a folder, not a file"), for errors that name the file elsewhere.
  std::string cause;

  bool Ok() const { return error == FileError::None; }
};

using FileStatus = FileResult<std::monostate>;

namespace Files {

/// Cap of a text data file (scene, template, input script, profile, atlas...).
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{16} << 20;
/// Cap of a binary asset (font, image, mesh, sound).
inline constexpr std::size_t kMaxAssetFileBytes = std::size_t{64} << 20;

bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);

/// The file's bytes as text; a leading UTF-8 byte-order mark is dropped. A folder, a device or a
/// pipe is NotAFile; a file longer than `maxBytes` is TooLarge (the message names the cap).
FileResult<std::string> ReadText(const std::filesystem::path& path, std::size_t maxBytes = kMaxDataFileBytes);
FileResult<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path,
                                                std::size_t maxBytes = kMaxAssetFileBytes);

/// Replaces the whole file: the data goes to a temporary file in the same folder, is flushed to
/// disk and renamed over the target, so readers see the old or the new content, never a part.
/// The folder must exist.
FileStatus WriteText(const std::filesystem::path& path, std::string_view text);
FileStatus WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// How OpenForWriting treats what is there.
enum class WriteMode {
  Replace,    ///< truncate an existing file, or create it
  Append,     ///< write at the end of an existing file, or create it
  CreateNew,  ///< create the file; one that exists is an error
};

/// Which files OpenForWriting accepts.
enum class WriteTarget {
  /// The game's own files (its store, caches, logs in the data folder): a regular file only, and
  /// a symbolic link in its place is refused, never followed to wherever it points.
  OwnFile,
  /// An output a person names (--trace): a file, a device or a pipe with a reader, links followed.
  NamedOutput,
};

/// A file open for writing; closes itself.
class WriteFile {
 public:
  WriteFile() = default;
  explicit WriteFile(int fd) : fd_(fd) {}
  ~WriteFile();
  WriteFile(WriteFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  WriteFile& operator=(WriteFile&& other) noexcept;
  int Descriptor() const { return fd_; }
  /// Gives the descriptor up (to fdopen, say): the caller closes it.
  int Release() { return std::exchange(fd_, -1); }
  /// Writes all of `bytes`; 0 or the errno of the failure.
  int Write(std::string_view bytes);
  /// Flushes to the disk; 0 or the errno.
  int Sync();
  /// Closes now; 0 or the errno of a failed close (a delayed write error shows here).
  int Close();

 private:
  int fd_ = -1;
};

/// Opens `path` for writing without ever waiting: a named pipe with no reader fails at once
/// ("is a named pipe with no reader") instead of blocking the game until one comes. The file is
/// checked once it is open (not before, so nothing can be swapped in between). The descriptor is
/// close-on-exec and blocking again for the writes.
FileResult<WriteFile> OpenForWriting(const std::filesystem::path& path, WriteMode mode,
                                     WriteTarget target = WriteTarget::OwnFile);

/// Appends `text` to the game's own file at `path` (made when missing), as one write.
FileStatus AppendText(const std::filesystem::path& path, std::string_view text);

/// Creates the folder and any missing parents; an existing folder is success.
FileStatus CreateFolders(const std::filesystem::path& folder);

/// Regular files directly inside `folder` (or, with `recursive`, below it), sorted by path.
FileResult<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& folder,
                                                         bool recursive = false);

/// Deletes the temporary files that whole-file writes left below `folder` when their process died
/// mid-write (a kill, a crash): those named for a process that no longer runs. The number deleted.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace Files
}  // namespace engine
