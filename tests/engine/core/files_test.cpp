/*
 * Checks reading, writing, listing and cleaning up files against a real temporary folder. Results
 * carry an error kind, a cause and a message made of the path and the cause, and the tests compare
 * these as well as the contents. Whole-file writes go to a temporary file that is renamed over the
 * target, so several tests list the folder afterwards to see that none stays behind. Tests that
 * need pipes, devices, links, threads or processes are skipped in a browser build.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "tests/support/browser_skip.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

TEST(FilesTest, TextAndBytesRoundTripAndReplaceOldContent) {
  TempFolder dir;
  const fs::path file = dir.path / "a.txt";
  // The first text is longer than the second, so a write that failed to cut the old content off
  // would leave its tail behind.
  ASSERT_TRUE(Files::WriteText(file, "first version, longer").Ok());
  ASSERT_TRUE(Files::WriteText(file, "second").Ok());
  EXPECT_EQ(Files::ReadText(file).value, "second");

  // Zero bytes would end a C string early, and 10 and 13 would change under newline translation;
  // the round trip must keep them all.
  const std::vector<std::uint8_t> bytes{0, 255, 10, 13, 0};
  ASSERT_TRUE(Files::WriteBytes(dir.path / "b.bin", bytes).Ok());
  EXPECT_EQ(Files::ReadBytes(dir.path / "b.bin").value, bytes);
  EXPECT_TRUE(Files::FileExists(file));
  EXPECT_FALSE(Files::FileExists(dir.path));
  EXPECT_TRUE(Files::FolderExists(dir.path));
}

TEST(FilesTest, EmptyFileReadsAsEmptyTextNotAsAnError) {
  TempFolder dir;
  ASSERT_TRUE(Files::WriteText(dir.path / "empty.txt", "").Ok());
  FileResult<std::string> r = Files::ReadText(dir.path / "empty.txt");
  // An empty value alone could also come from a failed read, so the status is checked as well.
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.value, "");
}

TEST(FilesTest, ByteOrderMarkIsDroppedFromText) {
  TempFolder dir;
  // These three bytes are the UTF-8 byte order mark. The text after them must not begin with a hex
  // digit, which would be taken into the last escape; the h of hello ends it.
  ASSERT_TRUE(Files::WriteText(dir.path / "bom.txt", "\xEF\xBB\xBFhello").Ok());
  EXPECT_EQ(Files::ReadText(dir.path / "bom.txt").value, "hello");
}

TEST(FilesTest, LargeFileIsReadWhole) {
  TempFolder dir;
  // The 17 extra bytes keep the size off any round block size, and the different last byte shows
  // whether the final partial block arrived in its place.
  std::string big(3 * 1024 * 1024 + 17, 'x');
  big.back() = 'y';
  ASSERT_TRUE(Files::WriteText(dir.path / "big", big).Ok());
  EXPECT_EQ(Files::ReadText(dir.path / "big").value, big);
}

TEST(FilesTest, FailuresNameThePathAndCause) {
  TempFolder dir;
  FileResult<std::string> missing = Files::ReadText(dir.path / "none.txt");
  EXPECT_EQ(missing.error, FileError::NotFound);
  EXPECT_NE(missing.message.find("none.txt"), std::string::npos);

  EXPECT_EQ(Files::ReadBytes(dir.path).error, FileError::NotAFile);

  FileStatus noFolder = Files::WriteText(dir.path / "no" / "such" / "x.txt", "x");
  EXPECT_EQ(noFolder.error, FileError::NotFound);
  // The failed write must not have created the missing folders on its way.
  EXPECT_FALSE(Files::FileExists(dir.path / "no" / "such" / "x.txt"));

  EXPECT_EQ(Files::WriteText(dir.path, "x").error, FileError::NotAFile);
  EXPECT_EQ(Files::ListFiles(dir.path / "nothing").error, FileError::NotFound);
}

TEST(FilesTest, ReadsRefuseFoldersAndFilesPastTheirCap) {
  TempFolder dir;
  ASSERT_TRUE(Files::WriteText(dir.path / "five", "12345").Ok());
  struct Case {
    fs::path path;
    size_t cap;
    FileError error;
    const char* cause;
  };
  // The five-byte file is one byte over a cap of 4. The last path treats that file as a folder,
  // which must read as a missing file and not as some other failure.
  const Case cases[] = {
      {dir.path, Files::kMaxDataFileBytes, FileError::NotAFile, "is a folder, not a file"},
      {dir.path / "five", 4, FileError::TooLarge, "is larger than 4 bytes, the most this file may hold"},
      {dir.path / "five" / "x", 4, FileError::NotFound, "no such file"},
  };
  for (const Case& c : cases) {
    FileResult<std::string> r = Files::ReadText(c.path, c.cap);
    EXPECT_EQ(r.error, c.error) << c.path;
    EXPECT_EQ(r.cause, c.cause) << c.path;
    EXPECT_EQ(r.message, c.path.string() + ": " + c.cause);
  }
  EXPECT_EQ(Files::ReadBytes(dir.path / "five", 5).value.size(), 5u) << "a file of exactly the cap is read";
  // 17 << 20 is 17 MiB, one over the default cap for reads. Writing has no such cap here, so the
  // file can be made with WriteText, and the message gives the limit in MiB where the small cap
  // above was given in bytes.
  std::string big(17 << 20, 'x');
  ASSERT_TRUE(Files::WriteText(dir.path / "big", big).Ok());
  EXPECT_EQ(Files::ReadText(dir.path / "big").message, (dir.path / "big").string() +
                                                         ": is larger than 16 MiB, the most this file may hold");
}

TEST(FilesTest, OpeningForWritingNeverWaitsAndTheGamesOwnFilesAreNeverFollowed) {
  SKIP_IN_BROWSER_BUILD("a page's file system has no devices, pipes or links to refuse");
  TempFolder dir;
  const fs::path outside = dir.path / "outside.txt";
  ASSERT_TRUE(Files::WriteText(outside, "keep").Ok());
  ASSERT_EQ(::mkfifo((dir.path / "pipe").c_str(), 0600), 0);
  fs::create_symlink(outside, dir.path / "link");
  // The target is left missing on purpose: an open that followed the link would create it, which
  // the check after the loop would see.
  fs::create_symlink(dir.path / "nowhere", dir.path / "dangling");
  using Files::WriteTarget;
  struct Case {
    const char* name;
    fs::path path;
    WriteTarget target;
    FileError error;
    const char* cause;
  };
  // The target kind decides what is allowed: NamedOutput accepts a device that OwnFile refuses,
  // yet both refuse a pipe without a reader, since waiting on it could hang the game.
  const Case cases[] = {
      {"a new file", dir.path / "new.txt", WriteTarget::OwnFile, FileError::None, ""},
      // Opening a pipe for writing waits for a reader, for ever if none comes.
      {"a pipe nobody reads", dir.path / "pipe", WriteTarget::OwnFile, FileError::NotAFile,
       "is a named pipe with no reader"},
      {"a pipe nobody reads, named by a person", dir.path / "pipe", WriteTarget::NamedOutput, FileError::NotAFile,
       "is a named pipe with no reader"},
      {"a link to a file elsewhere", dir.path / "link", WriteTarget::OwnFile, FileError::NotAFile,
       "is a symbolic link, which the game does not follow for its own files"},
      {"a link to nothing", dir.path / "dangling", WriteTarget::OwnFile, FileError::NotAFile,
       "is a symbolic link, which the game does not follow for its own files"},
      {"a device", "/dev/null", WriteTarget::OwnFile, FileError::NotAFile, "is not a regular file"},
      {"a device named by a person", "/dev/null", WriteTarget::NamedOutput, FileError::None, ""},
      {"a folder", dir.path, WriteTarget::OwnFile, FileError::NotAFile, "is a folder, not a file"},
      {"a missing folder", dir.path / "no" / "file", WriteTarget::OwnFile, FileError::NotFound,
       "folder does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both modes run on each path, because Replace could empty a file behind a link and Append
    // could add to it. The new file is created by the first pass and already exists for the
    // second.
    for (Files::WriteMode mode : {Files::WriteMode::Replace, Files::WriteMode::Append}) {
      FileResult<Files::WriteFile> r = Files::OpenForWriting(c.path, mode, c.target);
      EXPECT_EQ(r.error, c.error);
      EXPECT_EQ(r.cause, c.cause);
      // The descriptor is valid exactly when the open succeeded, so a refused open must not hand
      // one out.
      EXPECT_EQ(r.Ok(), r.value.Descriptor() >= 0);
    }
  }
  EXPECT_EQ(Files::ReadText(outside).value, "keep") << "nothing reached the file behind the link";
  EXPECT_FALSE(fs::exists(dir.path / "nowhere")) << "nothing was made where the dangling link points";

  // With a reader the pipe opens, but is still no file of the game's own; a person may name it.
  const int reader = ::open((dir.path / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
  // O_NONBLOCK let the open return at once; without it, opening a pipe for reading waits for a
  // writer, and the only writer comes later in this same thread.
  ASSERT_GE(reader, 0);
  EXPECT_EQ(Files::OpenForWriting(dir.path / "pipe", Files::WriteMode::Append).cause, "is not a regular file");
  FileResult<Files::WriteFile> piped =
      Files::OpenForWriting(dir.path / "pipe", Files::WriteMode::Replace, WriteTarget::NamedOutput);
  ASSERT_TRUE(piped.Ok()) << piped.message;
  // Write returns 0 on success, not a byte count. The pipe buffers the five bytes, so one thread
  // can write them first and read them after.
  EXPECT_EQ(piped.value.Write("line\n"), 0);
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 5);
  ::close(reader);
}

TEST(FilesTest, AppendTextAddsToTheEndAndWritesNeverReplaceAPipeOrDevice) {
  SKIP_IN_BROWSER_BUILD("a page's file system has no pipes");
  TempFolder dir;
  const fs::path log = dir.path / "log.jsonl";
  // The first append finds no file and has to create it.
  ASSERT_TRUE(Files::AppendText(log, "one\n").Ok());
  ASSERT_TRUE(Files::AppendText(log, "two\n").Ok());
  EXPECT_EQ(Files::ReadText(log).value, "one\ntwo\n");
  ASSERT_EQ(::mkfifo((dir.path / "pipe").c_str(), 0600), 0);
  // Renaming a finished temporary file over the pipe would succeed and turn it into a regular
  // file, so the write has to check the target's type itself.
  const FileStatus replaced = Files::WriteText(dir.path / "pipe", "x");
  EXPECT_EQ(replaced.cause, "is not a regular file");
  EXPECT_TRUE(fs::is_fifo(dir.path / "pipe")) << "a whole-file write renames over files only";
  // The pipe is still in the folder but is not listed, as only regular files count.
  EXPECT_EQ(Files::ListFiles(dir.path).value, std::vector<fs::path>{log}) << "and leaves no temporary file";
}

TEST(FilesTest, ReadsRefuseDevicesAndPipes) {
  SKIP_IN_BROWSER_BUILD("a page's file system has no devices or pipes");
  TempFolder dir;
  ASSERT_EQ(::mkfifo((dir.path / "pipe").c_str(), 0600), 0);
  // A device never ends, a pipe would wait for a writer: neither may be read whole.
  for (const fs::path& path : {fs::path("/dev/zero"), dir.path / "pipe"}) {
    FileResult<std::string> r = Files::ReadText(path);
    EXPECT_EQ(r.error, FileError::NotAFile) << path;
    EXPECT_EQ(r.message, path.string() + ": is not a regular file");
  }
}

TEST(FilesTest, FailedWriteLeavesOldContentAndNoTemporaryFile) {
  SKIP_IN_BROWSER_BUILD("a page has no file-size limit to make a write fail midway");
  TempFolder dir;
  const fs::path file = dir.path / "keep.txt";
  ASSERT_TRUE(Files::WriteText(file, "precious").Ok());
  // A file-size limit makes the write fail midway, even for root.
  FileStatus status;
  {
    // Four bytes are far fewer than the 29 of the new text. The block keeps the limit to this one
    // write, so that the checks below run without it.
    test::FileSizeLimit full(4);
    ASSERT_TRUE(full.Ok());
    status = Files::WriteText(file, "a new and much longer content");
  }
  EXPECT_EQ(status.error, FileError::WriteFailed);
  EXPECT_NE(status.message.find("keep.txt"), std::string::npos);
  // The old text survives because the new bytes went to a temporary file that was never renamed
  // over it.
  EXPECT_EQ(Files::ReadText(file).value, "precious");
  EXPECT_EQ(Files::ListFiles(dir.path).value, std::vector<fs::path>{file});
}

TEST(FilesTest, ConcurrentWritersNeverLeaveAMixedFile) {
  SKIP_IN_BROWSER_BUILD("it has no threads");
  TempFolder dir;
  const fs::path file = dir.path / "race.txt";
  // The contents differ in both letter and length, so a cut-off read or a blend of the two equals
  // neither string.
  const std::string a(200000, 'a'), b(100000, 'b');
  std::thread t1([&] {
    // ASSERT_TRUE returns from the lambda only, so a failed write ends this thread's loop and the
    // other threads carry on.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(Files::WriteText(file, a).Ok());
  });
  std::thread t2([&] {
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(Files::WriteText(file, b).Ok());
  });
  for (int i = 0; i < 40; ++i) {
    std::string seen = Files::ReadText(file).value;
    // An empty read is accepted because the reader may look before either writer has put the first
    // file in place.
    EXPECT_TRUE(seen.empty() || seen == a || seen == b) << "torn read of " << seen.size() << " bytes";
  }
  // Both writers must be done before the folder is listed, or a temporary file still in use would
  // be counted as left behind.
  t1.join();
  t2.join();
  EXPECT_EQ(Files::ListFiles(dir.path).value, std::vector<fs::path>{file}) << "temporary files left behind";
}

TEST(FilesTest, CreateFoldersMakesParentsAndAcceptsExisting) {
  TempFolder dir;
  const fs::path deep = dir.path / "a" / "b" / "c";
  EXPECT_TRUE(Files::CreateFolders(deep).Ok());
  EXPECT_TRUE(Files::FolderExists(deep));
  // Asking again for folders that exist is a success, so callers need not check first.
  EXPECT_TRUE(Files::CreateFolders(deep).Ok());
  ASSERT_TRUE(Files::WriteText(dir.path / "file", "x").Ok());
  // A regular file stands where a parent folder is needed, so this cannot succeed.
  EXPECT_FALSE(Files::CreateFolders(dir.path / "file" / "sub").Ok());
}

TEST(FilesTest, ListFilesIsSortedAndSkipsFolders) {
  TempFolder dir;
  // Written out of order, so the sorted result cannot simply be the order of creation.
  for (const char* name : {"c.wav", "a.wav", "b.wav"}) ASSERT_TRUE(Files::WriteText(dir.path / name, "x").Ok());
  ASSERT_TRUE(Files::CreateFolders(dir.path / "sub").Ok());
  ASSERT_TRUE(Files::WriteText(dir.path / "sub" / "d.wav", "x").Ok());
  EXPECT_EQ(Files::ListFiles(dir.path).value,
            (std::vector<fs::path>{dir.path / "a.wav", dir.path / "b.wav", dir.path / "c.wav"}));
  // With the second argument true the subfolder is searched as well: three files here and one in
  // it make four.
  EXPECT_EQ(Files::ListFiles(dir.path, true).value.size(), 4u);
}

TEST(FilesTest, TemporariesOfWritersThatDiedAreRemovedAndOthersKept) {
  SKIP_IN_BROWSER_BUILD("a page has one process and makes no others");
  TempFolder dir;
  ASSERT_TRUE(Files::CreateFolders(dir.path / "videos").Ok());
  // A process that has ended: its pid names a writer that will never rename its file.
  const pid_t child = ::fork();
  // _exit leaves the child at once, without running the exit handlers and buffered output it
  // copied from the test process.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  // The wait above has to come first: an ended child keeps its pid until its parent collects it,
  // and would still look like a living process.
  const std::string dead = std::to_string(child);
  // The parent process is still running, so it stands for another living writer whose file must be
  // left alone.
  const std::string alive = std::to_string(::getppid());
  const std::string self = std::to_string(::getpid());
  // A temporary file is named by a dot, the target's name, ".tmp-", the writer's pid, a dash and a
  // counter. The last four cases each break one part: the leading dot, the counter, a pid of
  // digits only, and the target's name. They are kept even though the writer is dead, since they
  // may be somebody's real files.
  const struct {
    fs::path file;
    bool removed;
  } cases[] = {
      {dir.path / (".data.tsv.tmp-" + dead + "-0"), true},
      {dir.path / "videos" / (".clip.webm.tmp-" + dead + "-12"), true},
      // Counters no write of this test reaches: a real write's temporary name must stay free.
      {dir.path / (".data.tsv.tmp-" + alive + "-900003"), false},
      {dir.path / (".data.tsv.tmp-" + self + "-900004"), false},
      {dir.path / "data.tsv", false},
      {dir.path / ("data.tsv.tmp-" + dead + "-0"), false},
      {dir.path / (".data.tsv.tmp-" + dead), false},
      {dir.path / (".data.tsv.tmp-x" + dead + "-0"), false},
      {dir.path / (".tmp-" + dead + "-0"), false},
  };
  for (const auto& c : cases) ASSERT_TRUE(Files::WriteText(c.file, "half").Ok()) << c.file;
  // One of the two lies in the videos folder, so the clean-up has to go into subfolders.
  EXPECT_EQ(Files::RemoveStaleTemporaries(dir.path), 2);
  for (const auto& c : cases) EXPECT_EQ(Files::FileExists(c.file), !c.removed) << c.file;
  // A folder that does not exist has nothing to remove and gives 0, not an error.
  EXPECT_EQ(Files::RemoveStaleTemporaries(dir.path / "missing"), 0);
}

}  // namespace
}  // namespace engine
