/*
 * Exercises the loading and caching of texts, pictures and videos against a local HTTP server and
 * a temporary folder. A test starts a load through a static call, keeps the shared result object,
 * and steps game frames until a flag on it changes; the server's hit count then tells whether the
 * cache or the web answered. Game time and real time run apart here: retry pauses are counted in
 * stepped frames, while the web and video workers need the short sleeps between them. The loads
 * depend on a live data manager, so the fixture spawns one before each test body.
 */
#include "framework/core/data_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/files.h"
#include "engine/image/image_codec.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "engine/web/web_client.h"
#include "framework/core/device_manager.h"
#include "framework/register_framework.h"
#include "tests/support/temp_folder.h"
#include "tests/engine/web/local_http_server.h"
#include "tests/engine/web/raw_reply_server.h"
#include "tests/support/held_web_transport.h"
#include "tests/support/run_test_context.h"
#include "tests/support/source_path.h"

namespace framework {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Two RGBA pixels side by side, red then blue. Tests recognise the decoded picture by its width of
// 2.
Bytes TinyPng() {
  return engine::EncodePng({2, 1, {255, 0, 0, 255, 0, 0, 255, 255}}).Get();
}

std::string AsString(const Bytes& b) { return {b.begin(), b.end()}; }

// The marker keeps a file that cannot be read apart from an empty one, which reads as "". Several
// tests depend on that difference.
std::string ReadFile(const std::filesystem::path& path) {
  engine::FileResult<std::string> read = engine::Files::ReadText(path);
  return read.Ok() ? read.value : "<missing>";
}

// Facts of a device on a local network unless told otherwise; the offline fixture passes
// NotReachable.
engine::DeviceFacts Online(engine::Reachability network = engine::Reachability::ViaLocalNetwork) {
  engine::DeviceFacts facts;
  facts.network = network;
  return facts;
}

// Owns one run with its data manager, its folder and its server. The constructor builds the run
// from the folder's path, so the order of the members below matters.
class DataManagerTest : public ::testing::Test {
 protected:
  // Console output is silenced for the many expected warnings and switched on again by the
  // destructor; log captures are what the tests read.
  explicit DataManagerTest(engine::DeviceFacts facts = Online()) : ctx(RunDefOf(std::move(facts))) {
    engine::Log::SetConsoleEnabled(false);
    manager = ctx.Spawn("Data").AddComponent<DataManager>();
  }
  ~DataManagerTest() override { engine::Log::SetConsoleEnabled(true); }

  /// A run over the test's folder (assets in dir/assets) with its data and cache folders made.
  engine::RunDef RunDefOf(engine::DeviceFacts facts) const {
    auto services = std::make_unique<engine::PlatformServices>(
        engine::PlatformDef{.application = {.dataDir = dir.path, .assetsDir = dir.path / "assets"}, .headless = true},
        std::move(facts));
    // The cache folder has to exist before the run starts, because tests write files straight into
    // it with Cache().
    services->application.CreateFolders();
    return {.group = RegisterFramework, .platform = std::move(services)};
  }
  /// The next launch: a new run over the same folder, with its data manager.
  void Relaunch() {
    // The argument is built while the old run still lives, since it reads that run's device facts.
    // Afterwards both pointers are taken anew, as the old ones belong to the run that ended.
    ctx.Relaunch(RunDefOf(platform->device));
    platform = &ctx.GetRun().Platform();
    manager = ctx.Spawn("Data").AddComponent<DataManager>();
  }
  engine::WebClient& Web() { return ctx.GetRun().Web(); }

  // Joins the name as given, so it may hold subfolders such as "videos/clip.webm".
  std::filesystem::path Cache(std::string_view name) const {
    return platform->application.TemporaryCacheFolder() / std::string(name);
  }

  /// Frames until `done` holds, at most `seconds` of game time; real time passes meanwhile so the
  /// web worker can answer.
  bool StepUntil(const std::function<bool()>& done, float seconds = 20.0f) {
    // Two limits apply: the frame count, at 60 frames per game second, and 20 s of real time
    // whatever `seconds` says. The condition is checked before the first frame, so one that
    // already holds costs no step.
    const auto wallDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      // The web and video workers need real time to answer between frames.
      std::this_thread::sleep_for(std::chrono::microseconds(Web().LiveRequests() > 0 ? 1000 : 200));
      ctx.Step();
      if (std::chrono::steady_clock::now() > wallDeadline) return false;
    }
    return done();
  }
  // The condition never holds, so the full number of frames runs: 0.1 s is 6 frames, 16.5 s is
  // 990. The 20 s real-time limit still applies.
  void StepSeconds(float seconds) {
    StepUntil([] { return false; }, seconds);
  }

  // Declaration order is a rule here: the folder must exist before `ctx`, whose run definition
  // uses its path, and `ctx` before `platform`, which points into the run. Destruction goes the
  // other way, so the run ends while its folder and server are still there.
  engine::TempFolder dir;
  engine::LocalHttpServer server;
  engine::test::RunTestContext ctx;
  engine::PlatformServices* platform = &ctx.GetRun().Platform();
  // Set in the constructor body, once the run can spawn objects, and replaced by Relaunch().
  DataManager* manager = nullptr;
};

// Tables are asked for by name without an extension. Each failure returns "" and the log tells the
// cases apart: "파일 없음" means there is no file, "내용 없음" means the file has no content.
TEST_F(DataManagerTest, PackagedTablesAndTheirErrors) {
  engine::Files::CreateFolders(dir.path / "assets/Data");
  engine::Files::WriteText(dir.path / "assets/Data/english_names_make.txt", "Ann\nBob\n");
  engine::Files::WriteText(dir.path / "assets/Data/empty.txt", "");
  engine::Files::WriteBytes(dir.path / "assets/Data/picture.png", TinyPng());
  EXPECT_EQ(DataManager::GetStringFromLocalText(DataManager::EnglishNamesMakeFileName), "Ann\nBob\n");
  engine::LogCapture log;
  EXPECT_EQ(DataManager::GetStringFromLocalText("missing"), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing : 파일 없음."));
  // picture.png does exist, but a picture under that name does not count as a text table.
  EXPECT_EQ(DataManager::GetStringFromLocalText("picture"), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "picture : 파일 없음."));
  EXPECT_EQ(DataManager::GetStringFromLocalText("empty"), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "empty : 내용 없음."));
}

// The name is whatever follows the last slash: the whole text if there is none, and nothing if the
// address ends in one. Folder creation takes a file's path and makes its parents, leaving the file
// itself uncreated.
TEST_F(DataManagerTest, FileNamesAndFolders) {
  EXPECT_EQ(DataManager::GetFileNameFromUrl("http://host/a/b/data.txt"), "data.txt");
  EXPECT_EQ(DataManager::GetFileNameFromUrl("data.txt"), "data.txt");
  EXPECT_EQ(DataManager::GetFileNameFromUrl("http://host/folder/"), "");
  DataManager::FindAndCreateFolder(Cache("one/two/file.txt"));
  EXPECT_TRUE(engine::Files::FolderExists(Cache("one/two")));
  EXPECT_FALSE(engine::Files::FileExists(Cache("one/two/file.txt")));
}

// DownloadCacheFile both names the place for a download and moves an older file there from the
// cache's root. The move depends on the content fitting the kind, which is why the tsv and jsonl
// files stay put.
TEST_F(DataManagerTest, DownloadsHaveAFolderOfTheirKindAndOldCachesOfThatKindAreMovedThere) {
  // The four bytes of the WebM signature and some filler: enough to be taken for a video here,
  // though nothing could play it.
  const Bytes webm{0x1A, 0x45, 0xDF, 0xA3, 1, 2, 3};
  engine::Files::WriteBytes(Cache("clip.webm"), webm);
  engine::Files::WriteText(Cache("native_data.tsv"), "26.12.30\tthe data file\n");
  engine::Files::WriteBytes(Cache("icon.png"), TinyPng());
  engine::Files::WriteText(Cache("analytics.jsonl"), "{}\n");
  const struct {
    DownloadKind kind;
    const char* name;
    const char* folder;
    bool adopted;  ///< the bare-named file moved into the folder
  } cases[] = {
      {DownloadKind::Video, "clip.webm", "videos", true},
      {DownloadKind::Video, "native_data.tsv", "videos", false},   // the framework's own: left alone
      {DownloadKind::Picture, "icon.png", "pictures", true},
      {DownloadKind::Picture, "analytics.jsonl", "pictures", false},
      {DownloadKind::Video, "missing.webm", "videos", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Read before the call, because the call itself may move the file away.
    const std::string before = ReadFile(Cache(c.name));
    const std::filesystem::path file = DataManager::DownloadCacheFile(c.kind, c.name);
    EXPECT_EQ(file, Cache(std::string(c.folder) + "/" + c.name));
    EXPECT_EQ(engine::Files::FileExists(file), c.adopted);
    // The bare name must still exist if it existed before and was not adopted. For missing.webm
    // nothing existed, so nothing is expected in either place.
    EXPECT_EQ(engine::Files::FileExists(Cache(c.name)), before != "<missing>" && !c.adopted);
    if (c.adopted) {
      EXPECT_EQ(ReadFile(file), before);
    }
  }
  // Once there, a file of the kind is the download: a bare-named one beside it stays as it is.
  engine::Files::WriteBytes(Cache("clip.webm"), webm);
  // Called for its side effect. The loop already placed videos/clip.webm, so the new bare file
  // must be neither moved nor deleted.
  DataManager::DownloadCacheFile(DownloadKind::Video, "clip.webm");
  EXPECT_TRUE(engine::Files::FileExists(Cache("clip.webm")));
}

// Temporary files carry the writer's process id in their name, and a starting data manager uses it
// to tell leftovers from files still being written. The sweep reaches subfolders such as videos
// too, and leaves finished files alone.
TEST_F(DataManagerTest, TheDataManagerRemovesWhatARunKilledMidWriteLeftInTheCache) {
  // A pid beyond the system's range names a writer that cannot still run.
  const std::filesystem::path stale = Cache(".native_data.tsv.tmp-999999999-0");
  const std::filesystem::path staleVideo = Cache("videos/.clip.webm.tmp-999999999-3");
  // This process's own id, so the writer counts as running and the file must survive the relaunch.
  const std::filesystem::path live = Cache(".other.tsv.tmp-" + std::to_string(::getpid()) + "-0");
  engine::Files::CreateFolders(Cache("videos"));
  for (const auto& file : {stale, staleVideo, live}) engine::Files::WriteText(file, "half a file");
  engine::Files::WriteText(Cache("native_data.tsv"), "26.12.30\n");
  Relaunch();
  EXPECT_FALSE(engine::Files::FileExists(stale));
  EXPECT_FALSE(engine::Files::FileExists(staleVideo));
  EXPECT_TRUE(engine::Files::FileExists(live)) << "a writer that still runs may yet rename it";
  EXPECT_TRUE(engine::Files::FileExists(Cache("native_data.tsv")));
}

// The first load goes to the web and fills the file; the second finds the file and sends no
// request, even though the server's text has changed since.
TEST_F(DataManagerTest, CachedTextIsFetchedOnceThenServedFromTheFile) {
  server.Serve("/served/data.txt", 200, "21.05.03\tGame\n");
  const std::filesystem::path file = Cache("HouseAd/data.txt");
  std::shared_ptr<WebText> first = DataManager::LoadCachedWebText(file, server.Url("/served/data.txt"));
  ASSERT_TRUE(StepUntil([&] { return first->arrived; }));
  EXPECT_EQ(first->text, "21.05.03\tGame\n");
  // The text reaches the caller before the file is checked, so a few more frames are given for the
  // write to finish.
  StepSeconds(0.1f);
  EXPECT_EQ(ReadFile(file), "21.05.03\tGame\n");

  server.Serve("/served/data.txt", 200, "changed");
  std::shared_ptr<WebText> second = DataManager::LoadCachedWebText(file, server.Url("/served/data.txt"));
  // No frame has been stepped since the call, so callers may read a cached text at once.
  EXPECT_TRUE(second->arrived) << "a cache hit arrives inside the call";
  EXPECT_EQ(second->text, "21.05.03\tGame\n");
  EXPECT_EQ(server.Hits("/served/data.txt"), 1);
}

// An empty file must not be served as a hit, or the text would stay empty for good. An empty reply
// still sets `arrived`, with one request and no retry.
TEST_F(DataManagerTest, AnEmptyCacheFileCountsAsMissingAndAnEmptyReplyEndsTheWaitUncached) {
  const std::filesystem::path file = Cache("empty.txt");
  engine::Files::WriteText(file, "");
  server.Serve("/served/empty.txt", 200, "");
  std::shared_ptr<WebText> text = DataManager::LoadCachedWebText(file, server.Url("/served/empty.txt"));
  EXPECT_FALSE(text->arrived);
  ASSERT_TRUE(StepUntil([&] { return text->arrived; })) << "an empty reply must not leave the caller waiting";
  EXPECT_EQ(text->text, "");
  EXPECT_EQ(server.Hits("/served/empty.txt"), 1);
  // The file written at the start is still there and still empty, hence "" and not the missing
  // marker.
  EXPECT_EQ(ReadFile(file), "") << "nothing cached";
}

// A server error leads to more attempts with growing pauses, and the page sent with the error
// never reaches the caller's text.
TEST_F(DataManagerTest, FailingTextRetriesBackingOffWithFewLogLinesUntilItArrives) {
  engine::LogCapture log;
  server.Serve("/served/flaky.txt", 500, "<html>down</html>");
  std::shared_ptr<WebText> text = DataManager::LoadCachedWebText(Cache("flaky.txt"), server.Url("/served/flaky.txt"));
  // Attempts at about 0, 1, 3, 7 and 15 s: five in 16 s, not sixteen.
  StepSeconds(16.5f);
  const int attempts = server.Hits("/served/flaky.txt");
  // The fifth attempt falls due at about 15 s; four are accepted too, since each reply's own time
  // delays the next attempt.
  EXPECT_GE(attempts, 4);
  EXPECT_LE(attempts, 5);
  // LogThisFailure passes failures 1 to 4 and skips the fifth, so five attempts still give at most
  // four warnings.
  EXPECT_LE(log.Count(engine::LogLevel::Warn), 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "HTTP 500"));
  EXPECT_FALSE(text->arrived);
  EXPECT_EQ(text->text, "") << "an error page is no text";

  server.Serve("/served/flaky.txt", 200, "finally");
  // The fifth pause is 16 s, which puts the next attempt near 31 s. Forty more seconds after the
  // first 16.5 leave ample room for it.
  ASSERT_TRUE(StepUntil([&] { return text->arrived; }, 40));
  EXPECT_EQ(text->text, "finally");
}

// All faults share one cache file name, so a bad body stored by any of them would show up in the
// file check.
TEST_F(DataManagerTest, EveryServerFaultIsRetriedAndNothingBadIsCached) {
  // The engine's fault routes: a redirect loop, a body cut midway, a body that outlasts the timeout.
  manager->requestTimeoutSeconds = 0.3f;
  engine::LogCapture log;
  for (const char* path : {"/loop", "/close-midway", "/status/404", "/slow"}) {
    std::shared_ptr<WebText> text = DataManager::LoadCachedWebText(Cache("fault.txt"), server.Url(path));
    StepSeconds(2.5f);
    if (std::string_view(path) == "/slow") {
      // The time limit runs out in real time while frames are stepped faster than that, so this
      // route is given up to 60 game seconds to report it.
      EXPECT_TRUE(StepUntil([&] { return log.Contains(engine::LogLevel::Warn, "timed out"); }, 60));
    }
    EXPECT_FALSE(text->arrived) << path;
    EXPECT_FALSE(engine::Files::FileExists(Cache("fault.txt"))) << path;
    // Ends the load that is still retrying, so it cannot write to the same cache file or add
    // requests during the next round.
    manager->StopAllSequences();
  }
}

// This routine has a limit, unlike the cached load, and each of its eleven failures is logged. Its
// pauses are short: with RetryBackoff, eleven attempts would need 1+2+4+8+16+32 and four times 60,
// or 303 s, and here they fit into 10. After the last one the callback is simply not called, so a
// caller gets no word of the failure through it.
TEST_F(DataManagerTest, TheParseLoadGivesUpAfterElevenFailuresWithoutCallingBack) {
  engine::LogCapture log;
  bool called = false;
  server.Serve("/served/gone.txt", 404, "not here");
  manager->StartSequence(
      DataManager::LoadWebTextAndParseRoutine(server.Url("/served/gone.txt"), [&](std::string_view) { called = true; }));
  StepSeconds(10);
  EXPECT_FALSE(called);
  EXPECT_EQ(server.Hits("/served/gone.txt"), 11);
  EXPECT_EQ(log.Count(engine::LogLevel::Warn), 11);
  // A fresh load shows the other outcome: on success the callback receives the body, tab included.
  std::string parsed;
  server.Serve("/served/table.txt", 200, "a\tb");
  manager->StartSequence(DataManager::LoadWebTextAndParseRoutine(server.Url("/served/table.txt"),
                                                                 [&](std::string_view t) { parsed = t; }));
  ASSERT_TRUE(StepUntil([&] { return !parsed.empty(); }));
  EXPECT_EQ(parsed, "a\tb");
}

// The result is shared between load and caller. When the manager is destroyed the load stops, but
// the caller's pointer stays valid and can be written to.
TEST_F(DataManagerTest, AFinishedOrStoppedLoadNeverLeavesTheCallerADanglingBuffer) {
  server.Serve("/served/slowly.txt", 500, "");
  std::shared_ptr<WebText> text = DataManager::LoadCachedWebText(Cache("s.txt"), server.Url("/served/slowly.txt"));
  StepSeconds(0.5f);
  // Destroys the object that carries the manager; the two frames after it let the destruction take
  // effect. `manager` must not be used from here on.
  engine::Destroy(&manager->Owner());
  ctx.Step(2);
  EXPECT_FALSE(text->arrived);
  text->text = "the caller's buffer is still its own";
  EXPECT_EQ(Web().LiveRequests(), 0u) << "the stopped load released its request";
}

// The app's house ads end many runs this way: the player quits while a video is still loading.
TEST(DataManagerRunEnd, LoadsInFlightWhenTheRunEndsReleaseTheirRequestsOnTheLiveClient) {
  // Kept outside the block because it is read after the run has ended; the transport shares it and
  // records submissions, aborts and its own end there.
  auto held = std::make_shared<engine::test::HeldTransportLog>();
  engine::TempFolder dir;
  {
    // The run is built by hand, since the held transport has to be handed in with the run
    // definition. It ends at the closing brace of this block, with both loads still waiting.
    engine::test::RunTestContext ctx({.group = RegisterFramework,
                                      .platform = std::make_unique<engine::PlatformServices>(
                                          engine::PlatformDef{.application = {.dataDir = dir.path}, .headless = true},
                                          Online()),
                                      .web = engine::test::HeldWeb(held)});
    const std::filesystem::path cache = ctx.GetRun().Platform().application.TemporaryCacheFolder();
    // Unlike the fixture, this definition does not create the folders beforehand.
    engine::Files::CreateFolders(cache);
    ctx.Spawn("Data").AddComponent<DataManager>();
    // The returned results are dropped on purpose: a load has to keep what it needs alive without
    // help from its caller.
    DataManager::LoadCachedWebText(cache / "t.txt", "http://127.0.0.1:9/t.txt");
    DataManager::LoadCachedWebImage(cache / "p.png", "http://127.0.0.1:9/p.png", nullptr, {});
    ctx.Step(3);
    ASSERT_EQ(held->submitted.size(), 2u) << "both loads wait on a request that never answers";
  }
  ASSERT_TRUE(held->ended);
  // An id is recorded as aborted if its load released it in time, so the loop fails for any load
  // that outlived the client.
  for (engine::WebRequestId id : held->submitted)
    EXPECT_TRUE(held->WasAborted(id)) << "each load's request was released while its client still lived";
}

// Refusing to write does not fail the load. A path that leaves the cache through ".." gives the
// caller the text as usual, with a warning and no file.
TEST_F(DataManagerTest, NothingIsCachedOutsideTheCacheFolder) {
  server.Serve("/served/evil.txt", 200, "owned");
  const std::filesystem::path outside = platform->application.TemporaryCacheFolder() / ".." / "evil.txt";
  engine::LogCapture log;
  std::shared_ptr<WebText> text = DataManager::LoadCachedWebText(outside, server.Url("/served/evil.txt"));
  ASSERT_TRUE(StepUntil([&] { return text->arrived; }));
  EXPECT_EQ(text->text, "owned");
  EXPECT_FALSE(engine::Files::FileExists(outside));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "outside the cache folder"));
}

// One load is followed through four states: a damaged cache file, a reply that does not decode, an
// HTML page and finally a real picture. It keeps retrying throughout, and nothing but the last
// reply reaches the file.
TEST_F(DataManagerTest, ImagesAreCachedOnlyOnceTheyDecodeAndADamagedCacheIsReplaced) {
  // A PNG signature over a broken body: it passes the check, fails to decode, and is never cached.
  const std::string broken = "\x89PNG\r\n\x1a\n broken on the server";
  server.Serve("/served/icon.png", 200, broken);
  const std::filesystem::path file = Cache("icon.png");
  // The same signature with a different tail, so the later comparison can tell this old file from
  // the server's broken bytes.
  engine::Files::WriteText(file, "\x89PNG\r\n\x1a\n but damaged");
  engine::GameObject& shown = ctx.Spawn("Icon");
  auto* raw = shown.AddComponent<engine::RawImage>();
  bool finished = false;
  std::shared_ptr<WebImage> image =
      DataManager::LoadCachedWebImage(file, server.Url("/served/icon.png"), raw, [&] { finished = true; });
  // Attempts fall at about 0, 1 and 3 s, so two hits by now are a cautious minimum.
  StepSeconds(3.5f);
  EXPECT_FALSE(image->loaded) << "bytes that do not decode are no picture";
  EXPECT_GE(server.Hits("/served/icon.png"), 2);
  EXPECT_NE(ReadFile(file), broken) << "only bytes that decode are cached";
  server.Serve("/served/icon.png", 200, "<html><body>maintenance</body></html>");
  // Brings the clock to about 8 s, past the attempt due near 7 s, so the HTML page has been
  // requested and refused.
  StepSeconds(4.5f);
  EXPECT_FALSE(image->loaded) << "an HTML page is no picture";

  const Bytes png = TinyPng();
  server.Serve("/served/icon.png", 200, AsString(png));
  // The next attempt is due near 15 s, well inside these 20 s counted from about 8.
  ASSERT_TRUE(StepUntil([&] { return finished; }, 20));
  ASSERT_TRUE(image->texture);
  EXPECT_EQ(image->texture->Width(), 2);
  EXPECT_EQ(raw->GetTexture(), image->texture);
  // The file holds the server's bytes exactly, not a picture encoded again after decoding.
  EXPECT_EQ(ReadFile(file), AsString(png));

  // The good cache is used without the web (decoded off the frame loop, so a few frames later).
  const int hits = server.Hits("/served/icon.png");
  finished = false;
  std::shared_ptr<WebImage> again = DataManager::LoadCachedWebImage(file, server.Url("/served/icon.png"), nullptr,
                                                                    [&] { finished = true; });
  ASSERT_TRUE(StepUntil([&] { return finished; }, 2));
  EXPECT_TRUE(again->loaded);
  EXPECT_EQ(server.Hits("/served/icon.png"), hits);
}

// Every channel of every pixel is 200, so even huge pictures compress to little. The cast makes
// the product a size_t before it grows: 2049 x 2048 x 4 is 16,785,408 bytes.
Bytes FlatPng(int width, int height) {
  return engine::EncodePng({width, height, std::vector<uint8_t>(size_t(width) * height * 4, 200)}).Get();
}

// The budget counts decoded pixels, not file size: 2049 x 2048 is 4,196,352, which is 2,048 over
// the 4,194,304 allowed. Refusal is final and shows as text in `error`, with no texture and no
// finish callback.
TEST_F(DataManagerTest, APictureOverThePhonesBudgetIsRefusedOnceNeverCachedAndACachedOneIsDeleted) {
  // 2049 x 2048 pixels in a few kilobytes: one row more than the budget allows.
  const Bytes big = FlatPng(2049, 2048);
  ASSERT_LT(big.size(), 100'000u);
  server.Serve("/served/big.png", 200, AsString(big));
  const std::filesystem::path file = Cache("big.png");
  engine::LogCapture log;
  bool finished = false;
  std::shared_ptr<WebImage> image =
      DataManager::LoadCachedWebImage(file, server.Url("/served/big.png"), nullptr, [&] { finished = true; });
  ASSERT_TRUE(StepUntil([&] { return !image->error.empty(); }, 5));
  // A load that still retried would ask again at about 1, 3 and 7 s, so one hit after 8 s shows
  // that it stopped.
  StepSeconds(8);
  EXPECT_EQ(server.Hits("/served/big.png"), 1) << "asking again would bring the same picture";
  EXPECT_FALSE(image->loaded || image->texture || finished);
  EXPECT_FALSE(engine::Files::FileExists(file)) << "nothing cached";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "2049x2048 pixels has more than the 4194304 pixels"));

  // One cached by an older build is deleted and not fetched again in this run.
  engine::Files::WriteBytes(file, big);
  std::shared_ptr<WebImage> cached = DataManager::LoadCachedWebImage(file, server.Url("/served/big.png"), nullptr, {});
  ASSERT_TRUE(StepUntil([&] { return !cached->error.empty(); }, 5));
  EXPECT_FALSE(engine::Files::FileExists(file));
  EXPECT_EQ(server.Hits("/served/big.png"), 1);

  // The budget itself is a picture a phone takes.
  server.Serve("/served/fits.png", 200, AsString(FlatPng(2048, 2048)));
  // 2048 x 2048 is exactly 4,194,304 pixels, so the limit itself is still accepted.
  std::shared_ptr<WebImage> fits = DataManager::LoadCachedWebImage(Cache("fits.png"), server.Url("/served/fits.png"),
                                                                   nullptr, {});
  ASSERT_TRUE(StepUntil([&] { return fits->loaded; }, 10));
  EXPECT_EQ(fits->texture->Width(), 2048);
}

// Pictures follow the same pauses as texts. Before an attempt two things must hold: the pause is
// over and the network is reachable.
TEST_F(DataManagerTest, AFailingPictureBacksOffAndWaitsForTheInternetBeforeEachAttempt) {
  server.Serve("/served/down.png", 503, "<html>busy</html>");
  std::shared_ptr<WebImage> image = DataManager::LoadCachedWebImage(Cache("down.png"), server.Url("/served/down.png"),
                                                                    nullptr, {});
  // Attempts at about 0, 1, 3, 7 and 15 s: five in 16 s, not one a frame.
  StepSeconds(16.5f);
  EXPECT_GE(server.Hits("/served/down.png"), 4);
  EXPECT_LE(server.Hits("/served/down.png"), 5);
  // Offline, the next attempt waits for the network however long its pause was.
  const int before = server.Hits("/served/down.png");
  platform->network.SetOverride(engine::Reachability::NotReachable);
  // The next attempt would fall near 31 s and this runs the clock to about 36 s, so an unchanged
  // hit count can be put down to the missing network.
  StepSeconds(20);
  EXPECT_EQ(server.Hits("/served/down.png"), before);
  server.Serve("/served/down.png", 200, AsString(TinyPng()));
  platform->network.SetOverride(engine::Reachability::ViaLocalNetwork);
  ASSERT_TRUE(StepUntil([&] { return image->loaded; }, 5)) << "asked once the network is back";
  // Exactly one more: the time spent offline does not pile up attempts that are all sent on
  // return.
  EXPECT_EQ(server.Hits("/served/down.png"), before + 1);
}

// The header announces 1,073,741,824 bytes, or 1 GiB, though just three follow. The announced size
// is enough to give up: `gaveUp` is set, `arrived` stays false, and ten more seconds bring no
// second connection.
TEST_F(DataManagerTest, AReplyTooLargeToTakeEndsTheLoadInsteadOfComingBackForEver) {
  engine::testing::RawReplyServer huge("HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\nabc");
  engine::LogCapture log;
  std::shared_ptr<WebText> text = DataManager::LoadCachedWebText(Cache("huge.txt"), huge.Url());
  ASSERT_TRUE(StepUntil([&] { return text->gaveUp; }, 5));
  StepSeconds(10);
  EXPECT_EQ(huge.Connections(), 1);
  EXPECT_FALSE(text->arrived);
  EXPECT_FALSE(engine::Files::FileExists(Cache("huge.txt")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "not asked for again"));
}

// The message is logged at Info, so the level is set to Info before the check. The four bytes are
// the beginning of a PNG signature and fall short of a full one.
TEST_F(DataManagerTest, CheckPngFileTellsWhenAPictureCannotBeLoaded) {
  engine::LogCapture log(true);
  engine::Log::SetLevel(engine::LogLevel::Info);
  EXPECT_FALSE(DataManager::CheckPngFile(Bytes{137, 80, 78, 71}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Texture cannot be loaded"));
  EXPECT_TRUE(DataManager::CheckPngFile(TinyPng()));
}

// Does not report a failed read itself, so the caller has to check that the bytes are not empty.
Bytes ReadClip(const char* name) {
  engine::FileResult<Bytes> read = engine::Files::ReadBytes(engine::test::SourcePath("tests/engine/video/data") / name);
  return read.value;
}

// A cached video must be playable, not just carry a container signature. When the decoder rejects
// it the file is deleted and the load turns to the web, where it retries until a usable body
// comes.
TEST_F(DataManagerTest, VideosAreCachedOnlyAsAContainerAndAnUnplayableCacheIsFetchedAgain) {
  const Bytes clip = ReadClip("red_blue.webm");
  ASSERT_FALSE(clip.empty());
  const std::filesystem::path file = Cache("promo.webm");
  // Starts with a container signature but is no playable video.
  engine::Files::WriteBytes(file, Bytes{0x1A, 0x45, 0xDF, 0xA3, 0, 0, 0, 0});
  server.Serve("/served/promo.webm", 200, "");
  engine::GameObject& screen = ctx.Spawn("Promo");
  auto* player = screen.AddComponent<engine::VideoPlayer>();
  bool finished = false;
  engine::LogCapture log;
  std::shared_ptr<WebVideo> video =
      DataManager::LoadCachedWebVideo(file, server.Url("/served/promo.webm"), player, [&] { finished = true; });
  // The rejected file is probed by the video decoder on a worker: under a loaded machine that takes
  // more real time than ten seconds of fast-stepped frames give it.
  ASSERT_TRUE(StepUntil([&] { return server.Hits("/served/promo.webm") >= 2; }, 40));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "cannot be played"));
  EXPECT_FALSE(engine::Files::FileExists(file)) << "the rejected file is gone and an empty body is not cached";
  EXPECT_FALSE(finished);

  server.Serve("/served/promo.webm", 200, AsString(clip));
  ASSERT_TRUE(StepUntil([&] { return finished; }, 40));
  EXPECT_TRUE(video->ready);
  // The player is pointed at the cached file on disk, not at the web address, so the file must be
  // complete before `finished` is reported.
  EXPECT_EQ(player->Url(), file.string());
  // The decoder prepares beside the game's frames; on a loaded machine it may still be at it.
  EXPECT_TRUE(StepUntil([&] { return player->Playback().State() == engine::VideoState::Prepared; }, 10));
  EXPECT_EQ(ReadFile(file), AsString(clip));
}

// The facts pass through the base constructor, so the device is offline from the run's first
// moment and before the manager exists.
class OfflineDataManagerTest : public DataManagerTest {
 protected:
  OfflineDataManagerTest() : DataManagerTest(Online(engine::Reachability::NotReachable)) {}
};

// A load started offline waits without sending anything, then goes on by itself when a network
// appears. A carrier connection is as good as a local one.
TEST_F(OfflineDataManagerTest, LoadsWaitForTheInternetInRealTimeThenGoOn) {
  server.Serve("/served/later.txt", 200, "online now");
  std::shared_ptr<WebText> text = DataManager::LoadCachedWebText(Cache("later.txt"), server.Url("/served/later.txt"));
  engine::Time::SetTimeScale(0);  // the reachability wait counts real time, paused or not
  // StepUntil counts frames, so its 180 frames still run at time scale 0.
  StepSeconds(3);
  EXPECT_EQ(server.Hits("/served/later.txt"), 0);
  platform->network.SetOverride(engine::Reachability::ViaCarrier);
  ASSERT_TRUE(StepUntil([&] { return text->arrived; }));
  // The scale is set through a static call and not on this run's objects, so it is put back to 1.
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(text->text, "online now");
}

}  // namespace
}  // namespace framework
