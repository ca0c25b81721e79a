// House ads against a local content server: fetching, caching and the stored version date, the
// view's rotation and store link, and a hostile server.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/files.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "engine/web/web_client.h"
#include "framework/core/data_manager.h"
#include "framework/core/device_manager.h"
#include "framework/publishing/house_ad_manager.h"
#include "framework/publishing/house_ad_native.h"
#include "tests/engine/web/local_http_server.h"
#include "tests/framework/support/framework_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/source_path.h"

namespace framework {
namespace {

using PM = PreferencesManager;

// Reads a file of data/houseads from the source tree, so these tests run on the same text and
// videos that ship. A failed read is recorded as a test failure, but the test carries on with
// whatever value the result holds.
std::string ShippedContent(const char* name) {
  engine::FileResult<std::string> read =
      engine::Files::ReadText(engine::test::SourcePath("data/houseads") / name);
  EXPECT_TRUE(read.Ok()) << read.message;
  return read.value;
}

// Replaces each occurrence of `from`. The search resumes behind the inserted text, so a `to` that
// itself contains `from` is not expanded again. `from` must not be empty: an empty string is found
// at every position and the loop would not end.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Fixture for everything that talks to the content server. The server belongs to the fixture and
// outlives each simulated launch, so its replies and hit counts carry over from one launch to the
// next within a test.
class HouseAdTest : public test::FrameworkTest {
 protected:
  // Device is static because it is called here to build the base class, before the fixture's own
  // members exist. The server is already constructed when the body runs, so its address can be
  // written into the data file.
  HouseAdTest() : FrameworkTest(Device(true)) {
    server.Serve("/served/ads/version.txt", 200, ShippedContent("native_version.txt"));
    // The shipped data file holds a placeholder for the host. Placeholder and folder are replaced
    // together, so the parsed video folder is exactly server.Url("/served/ads"), the value tests
    // compare with to tell fetched data from cached data.
    server.Serve("/served/ads/data.tsv", 200,
                 Replace(ShippedContent("native_data.tsv"), "@SERVER@/houseads", server.Url("/served/ads")));
    server.Serve("/served/ads/paper_plane.webm", 200, ShippedContent("paper_plane.webm"));
    server.Serve("/served/ads/marble_run.webm", 200, ShippedContent("marble_run.webm"));
  }

  /// A device online or not, with the given packages installed.
  static engine::DeviceFacts Device(bool online, std::vector<std::string> installed = {}) {
    engine::DeviceFacts facts;
    facts.network = online ? engine::Reachability::ViaLocalNetwork : engine::Reachability::NotReachable;
    facts.installedPackages = std::move(installed);
    return facts;
  }

  /// The next launch, on that device and, when given, at that local time.
  void Launch(bool online, std::vector<std::string> installed = {}, std::optional<engine::DateTime> now = {}) {
    // The device facts are replaced as a whole: a package list given to an earlier launch does not
    // carry over unless it is passed again.
    Relaunch(now, Device(online, std::move(installed)));
    // Cleared so that the following StartManagers does not relaunch once more with its defaults,
    // which would bypass the device and time chosen here.
    started = false;
  }

  /// A launch's managers: publishing settings pointing at the server (or at none), data and
  /// house-ad managers. Once they have started, the next call is the next launch on the same device.
  HouseAdManager& StartManagers(bool withServer = true) {
    if (started) Relaunch();
    started = true;
    engine::GameObject& root = ctx.Spawn("Managers");
    // The root stays inactive while components are added and their fields set, and is activated
    // last, so the managers do not start on half-filled settings.
    root.SetActive(false);
    auto* publishing = root.AddComponent<PublishManager>();
    // With /served as the domain and "ads" as the controller folder, the two file names below
    // resolve to the /served/ads/ paths the constructor serves. An empty domain is the case of no
    // content server.
    publishing->domain = withServer ? server.Url("/served") : "";
    publishing->controllerFolder = "ads";
    root.AddComponent<DataManager>();
    auto* houseAds = root.AddComponent<HouseAdManager>();
    houseAds->nativeVersionTextFile = "version.txt";
    houseAds->nativeDataTextFile = "data.tsv";
    root.SetActive(true);
    return *houseAds;
  }

  // Steps frames until `done` holds, at most `frames` of them, and tells whether it did. The
  // condition is tested before each frame and once more after the last, so a result of the final
  // frame still counts. A condition that stays false simply lets that many frames pass.
  bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      // The server answers in real time while the engine advances by frames. With a request under
      // way each frame waits at least a millisecond, so 1200 frames leave the reply 1.2 seconds or
      // more; otherwise a tenth of that is enough.
      std::this_thread::sleep_for(std::chrono::microseconds(Web().LiveRequests() > 0 ? 1000 : 100));
      ctx.Step();
    }
    return done();
  }

  // Path of a file in the app's temporary cache folder. Tests use it both to plant a cache before
  // a launch and to look at what a launch left behind.
  std::filesystem::path Cache(const char* name) const { return platform->application.TemporaryCacheFolder() / name; }

  engine::WebClient& Web() { return ctx.GetRun().Web(); }

  engine::LocalHttpServer server;
  bool started = false;  ///< this launch's managers are there
};

TEST_F(HouseAdTest, FetchesParsesAndCachesThenKeepsTheCacheWhileTheVersionStands) {
  int ended = 0;
  StartManagers();
  // Added before any frame is stepped, so the count covers the whole load.
  HouseAdManager::LoadNativeDataEndAction->Add([&] { ++ended; });
  ASSERT_TRUE(StepUntil([] { return *HouseAdManager::LoadedNativeData; }));
  EXPECT_EQ(ended, 1);
  ASSERT_EQ(HouseAdManager::NativeBoostDatas->size(), 1u);
  ASSERT_EQ(HouseAdManager::NativeNormalDatas->size(), 1u);
  EXPECT_EQ(HouseAdManager::NativeBoostDatas[0].gameName, "Paper Plane Dash");
  EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl, server.Url("/served/ads"));
  EXPECT_TRUE(HouseAdManager::HaveToShowNativeBoost);
  EXPECT_TRUE(engine::Files::FileExists(Cache("data.tsv")));
  // The stored date is the one the server's version text stands for, not the time of the download.
  // The next launch compares against it.
  EXPECT_EQ(PM::LastUpdateHouseAdNative(), (engine::DateTime{2026, 12, 30, 0, 0, 0}));

  // The next launch finds the same version: the cache serves, the data file is not asked again.
  const int dataHits = server.Hits("/served/ads/data.tsv");
  // `started` is still set, so this call relaunches first. The hit count was read beforehand
  // because the server keeps counting across launches.
  StartManagers();
  ASSERT_TRUE(StepUntil([] { return *HouseAdManager::LoadedNativeData; }));
  EXPECT_EQ(server.Hits("/served/ads/data.tsv"), dataHits);
  EXPECT_EQ(HouseAdManager::NativeBoostDatas->size(), 1u) << "each parse starts from empty lists";
}

TEST_F(HouseAdTest, AnInstalledBoostGameGivesWayToTheNormalList) {
  // The package belongs to the one game in the boost list. Installed packages are a device fact,
  // so they have to be set by a launch before the managers start.
  Launch(true, {"org.prankpose.paperplane"});
  StartManagers();
  ASSERT_TRUE(StepUntil([] { return *HouseAdManager::LoadedNativeData; }));
  EXPECT_FALSE(HouseAdManager::HaveToShowNativeBoost);
  EXPECT_TRUE(HouseAdManager::HaveToShowNativeNormal);
  // ListInUse follows the two flags above: with nothing left to boost it hands out the normal
  // list.
  EXPECT_EQ(HouseAdManager::ListInUse()[0].gameName, "Marble Run");
}

TEST_F(HouseAdTest, OfflineTheCacheIsParsedAtOnceAndTheOnlineLoadWaits) {
  // The cached copy names another host than the test server, so the video folder address shows at
  // the end which of the two files was parsed last.
  engine::Files::WriteText(Cache("data.tsv"), Replace(ShippedContent("native_data.tsv"), "@SERVER@", "http://x"));
  Launch(false);
  StartManagers();
  ctx.Step();
  EXPECT_TRUE(HouseAdManager::LoadedNativeData) << "the cache is read when the manager starts";
  // 120 further frames offline give the manager time to ask for the version, and the hit count
  // shows that it did not.
  ctx.Step(120);
  EXPECT_EQ(server.Hits("/served/ads/version.txt"), 0);
  int ended = 0;
  HouseAdManager::LoadNativeDataEndAction->Add([&] { ++ended; });
  // Only the reachability changes here, with no new launch: the waiting load has to notice the
  // network by itself and go on.
  platform->network.SetOverride(engine::Reachability::ViaLocalNetwork);
  ASSERT_TRUE(StepUntil([&] { return ended == 1; }));
  EXPECT_EQ(HouseAdManager::NativeBoostDatas->size(), 1u) << "the online parse replaces the cached lists";
  EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl, server.Url("/served/ads"));
}

// Two launches share one planted cache: the first has no server at all, the second has one that
// announces newer data but cannot deliver it. In both, players get to see the cached games.
TEST_F(HouseAdTest, TheCacheShowsWithoutAServerAndWhileANewerDataFileKeepsFailing) {
  engine::Files::WriteText(Cache("data.tsv"), Replace(ShippedContent("native_data.tsv"), "@SERVER@", "http://cached"));
  // Online, but no content server: nobody is asked, the cached games are the ones shown.
  StartManagers(false);
  ctx.Step();
  EXPECT_TRUE(HouseAdManager::LoadedNativeData);
  // The address comes from the planted file, which proves that the cache was parsed and not merely
  // that some list is filled.
  EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl, "http://cached/houseads");
  EXPECT_EQ(server.Hits("/served/ads/version.txt"), 0);

  // A newer version whose data file keeps failing: the cached games show meanwhile.
  PM::UpdateLastHouseAdNativeDate({2026, 1, 1, 0, 0, 0});
  // The stored date was just set to 1 January 2026 and the served version is 30 December 2026, so
  // the manager goes on to ask for the data file and meets the 503.
  server.Serve("/served/ads/data.tsv", 503, "<html>busy</html>");
  StartManagers();
  int ended = 0;
  HouseAdManager::LoadNativeDataEndAction->Add([&] { ++ended; });
  ctx.Step();
  EXPECT_TRUE(HouseAdManager::LoadedNativeData) << "from the first frame";
  // A second request proves that the manager retries after a failure. Only then is it worth
  // checking that the cached lists and address are untouched.
  ASSERT_TRUE(StepUntil([&] { return server.Hits("/served/ads/data.tsv") >= 2; }));
  EXPECT_EQ(HouseAdManager::NativeBoostDatas->size(), 1u);
  EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl, "http://cached/houseads");
  // The end action has not run yet, because a load that is still retrying has not ended.
  EXPECT_EQ(ended, 0);
  // Once it comes, the new file replaces the cached lists.
  server.Serve("/served/ads/data.tsv", 200,
               Replace(ShippedContent("native_data.tsv"), "@SERVER@/houseads", server.Url("/served/ads")));
  ASSERT_TRUE(StepUntil([&] { return ended == 1; }, 600));
  EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl, server.Url("/served/ads"));
}

// Each row is a launch with a stored date of 1 January 2026, a good cache and one set of replies.
// The date may move only when both the version and the data can be parsed. Otherwise a bad reply
// would mark the old cache as current and stop later launches from fetching the real data.
TEST_F(HouseAdTest, AHostileServerNeverMovesTheStoredDateNorLeavesTheCacheFolder) {
  struct Case {
    const char* what;
    std::string version;
    std::string data;
    bool cachePresent;
    bool dateMoves;
  };
  const std::string good = Replace(ShippedContent("native_data.tsv"), "@SERVER@", "http://x");
  // The row that moves the date has to stay last, because the check after the loop reads the date
  // it leaves behind.
  const Case cases[] = {
      {"garbage version text", "<html>oops</html>", good, true, false},
      {"an HTML page as data", "27.01.02", "<html><body>502 Bad Gateway</body></html>", true, false},
      {"an empty data reply", "27.01.02", "", true, false},
      {"a new version with good data", "27.01.02.07", good, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Date and cache are put back for each row, so that no row depends on what the one before it
    // left.
    PM::UpdateLastHouseAdNativeDate({2026, 1, 1, 0, 0, 0});
    engine::Files::WriteText(Cache("data.tsv"), good);
    server.Serve("/served/ads/version.txt", 200, c.version);
    server.Serve("/served/ads/data.tsv", 200, c.data);
    int ended = 0;
    // From the second row on this is a relaunch. The listener is added again after it, for the
    // load of this launch.
    StartManagers();
    HouseAdManager::LoadNativeDataEndAction->Add([&] { ++ended; });
    // The load has to end for bad replies too, not only for good ones; a load that hung would fail
    // here.
    ASSERT_TRUE(StepUntil([&] { return ended > 0; }));
    EXPECT_EQ(engine::Files::FileExists(Cache("data.tsv")), c.cachePresent);
    EXPECT_EQ(HouseAdManager::NativeNormalDatas->size(), 1u) << "the cached games stay in use";
    EXPECT_EQ(PM::LastUpdateHouseAdNative() != (engine::DateTime{2026, 1, 1, 0, 0, 0}), c.dateMoves);
  }
  EXPECT_EQ(PM::LastUpdateHouseAdNative(), (engine::DateTime{2027, 1, 2, 7, 0, 0}));
}

TEST_F(HouseAdTest, AVersionOfTheNextDecadeIsNewerThanTheCache) {
  // In 2029 the server's "31.01.02" is 2031, not 1931: the cache of 2029 is stale and replaced.
  Launch(true, {}, engine::DateTime{2029, 6, 1, 12, 0, 0});
  PM::UpdateLastHouseAdNativeDate({2029, 5, 1, 0, 0, 0});
  engine::Files::WriteText(Cache("data.tsv"), Replace(ShippedContent("native_data.tsv"), "@SERVER@", "http://old"));
  // The trailing newline is part of the case: a text file on a server often ends with one, and the
  // version must still parse.
  server.Serve("/served/ads/version.txt", 200, "31.01.02\n");
  StartManagers();
  int ended = 0;
  HouseAdManager::LoadNativeDataEndAction->Add([&] { ++ended; });
  ASSERT_TRUE(StepUntil([&] { return ended > 0; }));
  // One request for the data file means that 2 January 2031 was taken as later than the stored 1
  // May 2029. Read as 1931 it would be older and the file would not be asked for.
  EXPECT_EQ(server.Hits("/served/ads/data.tsv"), 1);
  EXPECT_EQ(PM::LastUpdateHouseAdNative(), (engine::DateTime{2031, 1, 2, 0, 0, 0}));
  EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl, server.Url("/served/ads"));
}

// By date alone this cache would be kept, since 2030 is later than the served version. The file is
// fetched only because its contents fail to parse, so an unreadable cache cannot block the ads
// until a newer version appears.
TEST_F(HouseAdTest, AnUnreadableCacheIsDeletedAndFetchedAgain) {
  PM::UpdateLastHouseAdNativeDate({2030, 1, 1, 0, 0, 0});  // the cache looks newer than the server
  engine::Files::WriteText(Cache("data.tsv"), "truncated garbage without a single tab");
  StartManagers();
  ASSERT_TRUE(StepUntil([] { return *HouseAdManager::LoadedNativeData; }));
  EXPECT_EQ(server.Hits("/served/ads/data.tsv"), 1);
  EXPECT_EQ(HouseAdManager::NativeBoostDatas->size(), 1u);
}

// Adds the view to the fixture. SpawnView only builds it; a test decides whether managers run
// beside it, and the tap test does without them.
class HouseAdViewTest : public HouseAdTest {
 protected:
  /// The view as a screen holds it: an ad object with the video and its raw image, the no-ad and
  /// loading objects, the name label and the tap area.
  HouseAdNative& SpawnView() {
    layer = SpawnCommonLayer();
    engine::GameObject& o = Rect("HouseAdNative", &layer.root->GetTransform());
    // Inactive until all references are set, as with the managers, so the view does not start with
    // some of its parts unset.
    o.SetActive(false);
    view = o.AddComponent<HouseAdNative>();
    engine::GameObject& ad = Rect("Ad", &o.GetTransform());
    // The odd position is a marker: the rotation test checks that the video object still has it
    // once the video is ready.
    engine::GameObject& videoObject = Rect("Video", &ad.GetTransform(), {.anchoredPosition = {12, 34}});
    auto* raw = videoObject.AddComponent<engine::RawImage>();
    auto* player = videoObject.AddComponent<engine::VideoPlayer>();
    player->targetImage = raw;
    player->SetLooping(true);
    view->ad = &ad;
    view->video = player;
    view->noAd = &Rect("NoAd", &o.GetTransform());
    view->loadingImage = &Rect("Loading", &o.GetTransform());
    view->commingSoonText = &Rect("ComingSoon", &o.GetTransform());
    view->gameName = Rect("Name", &o.GetTransform()).AddComponent<engine::Text>();
    view->button = &AddButton("Button", o.GetTransform());
    o.SetActive(true);
    return *view;
  }

  CommonLayer layer;
  HouseAdNative* view = nullptr;
};

TEST_F(HouseAdViewTest, ShowsTheGameRotatesAfterThreeShowingsAndOpensItsStorePage) {
  StartManagers();
  // The view is spawned before the data has arrived, so this also covers a view that waits and
  // shows its game when the load ends.
  SpawnView();
  ASSERT_TRUE(StepUntil([] { return *HouseAdManager::LoadedNativeData; }));
  // Data being loaded is not enough: the video is downloaded separately, and the loading object
  // goes away only when it is ready to play.
  ASSERT_TRUE(StepUntil([&] { return view->video.Get()->IsPrepared() && !view->loadingImage.Get()->ActiveSelf(); }));
  EXPECT_EQ(view->gameName.Get()->GetText(), "Paper Plane Dash");
  EXPECT_TRUE(engine::Files::FileExists(Cache("videos/paper_plane.webm"))) << "downloads have their own folder";
  EXPECT_EQ(view->video.Get()->GetTransform().Parent(), &view->ad.Get()->GetTransform()) << "back in the view";
  EXPECT_EQ(view->video.Get()->GetTransform().RectData()->anchoredPosition, (engine::Vector2{12, 34}));
  EXPECT_EQ(PM::NativeShowNum(), 1);

  view->button.Get()->Press();
  EXPECT_TRUE(PM::NativeClicked());
  ASSERT_EQ(TraceOf("open_url").size(), 1u);
  EXPECT_NE(TraceOf("open_url")[0].find("https://games.prankpose.example/paper-plane"), std::string::npos);

  // One list of one game: after its showings the rotation starts it again with a fresh count.
  PM::SetNativeClicked(false);
  // The tapped flag was cleared just above because a tapped game stays for six showings. Untapped,
  // the count goes from 1 to 3 with these two calls, and the next call starts over at 1.
  view->ShowAd();
  view->ShowAd();
  EXPECT_EQ(PM::NativeShowNum(), 3);
  view->ShowAd();
  EXPECT_EQ(PM::NativeShowNum(), 1);
  // The list in use holds a single game, so moving on from index 0 leads back to index 0.
  EXPECT_EQ(PM::NativeIndex(), 0);
}

// Covers the check a link has to pass before it is handed to the system. The link is set on the
// view directly, so no server data is involved.
TEST_F(HouseAdViewTest, ATapOpensOnlyWebAddressesAndCountsAsATapEitherWay) {
  SpawnView();
  view->noAd.Get()->SetActive(false);  // a game is shown
  struct Case {
    const char* link;
    bool opens;
  };
  const Case cases[] = {
      {"https://games.prankpose.example/a", true},
      {"HTTP://games.prankpose.example/b", true},
      {"file:///etc/passwd#http", false},
      {"javascript:alert(1)//http://x", false},
      {"mailto:someone@example.com?subject=http", false},
      {"intent://scan/#Intent;scheme=http;end", false},
      {"ftp://files.example/http", false},
      {"data:text/html,<a href=http://x>", false},
      {"market://details?id=http", false},
      {" https://leading.example/space", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    PM::SetNativeClicked(false);
    // The trace keeps growing over the rows, so each row compares with the count taken just before
    // its own tap.
    const size_t opened = TraceOf("open_url").size();
    view->storeLink = c.link;
    view->button.Get()->Press();
    EXPECT_EQ(TraceOf("open_url").size(), opened + (c.opens ? 1 : 0));
    EXPECT_TRUE(PM::NativeClicked()) << "the tap counts whether or not the link opens";
  }
}

// A tap doubles the stay of a game from three showings to six. The list in use has one game, so a
// move to the next shows up as the count returning to 1.
TEST_F(HouseAdViewTest, ATappedGameStaysForSixShowingsAndTheNextStartsUntapped) {
  StartManagers();
  SpawnView();
  ASSERT_TRUE(StepUntil([] { return *HouseAdManager::LoadedNativeData; }));
  ASSERT_EQ(PM::NativeShowNum(), 1) << "the view showed the game once the data came";
  // The tap comes during showing 1, which the view has already counted, so five more calls bring
  // the count to 6.
  view->button.Get()->Press();
  for (int showing = 2; showing <= 6; ++showing) {
    view->ShowAd();
    EXPECT_EQ(PM::NativeShowNum(), showing) << "a tapped game stays for six showings";
  }
  view->ShowAd();
  EXPECT_EQ(PM::NativeShowNum(), 1) << "the seventh moves on";
  EXPECT_FALSE(PM::NativeClicked()) << "the game after a tapped one starts untapped";
  view->ShowAd();
  view->ShowAd();
  EXPECT_EQ(PM::NativeShowNum(), 3);
  view->ShowAd();
  EXPECT_EQ(PM::NativeShowNum(), 1) << "an untapped game moves on after three";
}

// A video is cached under the last part of its address. Here that part equals the name of the data
// file, and the two stay apart because videos have a folder of their own.
TEST_F(HouseAdViewTest, VideosNamedLikeTheFrameworksFilesKeepApartAndOldCachedVideosAreAdopted) {
  // The server names its videos after the data file and the analytics log.
  server.Serve("/served/clips/data.tsv", 200, ShippedContent("paper_plane.webm"));
  // The video name in the data becomes a full address in another folder, so a data file can also
  // point at a video outside the usual one.
  server.Serve("/served/ads/data.tsv", 200,
               Replace(Replace(ShippedContent("native_data.tsv"), "@SERVER@/houseads", server.Url("/served/ads")),
                       "paper_plane.webm", server.Url("/served/clips/data.tsv")));
  engine::Files::WriteText(Cache("analytics.jsonl"), "{\"event\":\"start\"}\n");
  StartManagers();
  SpawnView();
  ASSERT_TRUE(StepUntil([&] { return view->video.Get()->IsPrepared(); }));
  EXPECT_EQ(server.Hits("/served/clips/data.tsv"), 1);
  EXPECT_TRUE(engine::Files::FileExists(Cache("videos/data.tsv")));
  engine::FileResult<std::string> data = engine::Files::ReadText(Cache("data.tsv"));
  EXPECT_NE(data.value.find("Paper Plane Dash"), std::string::npos) << "the data file is still the data file";
  EXPECT_EQ(engine::Files::ReadText(Cache("analytics.jsonl")).value, "{\"event\":\"start\"}\n");

}

// Plants a video directly in the cache folder, where it was kept before videos had their own
// folder. The checks show that it is moved: no request, the same bytes at the new place, nothing
// left at the old one.
TEST_F(HouseAdViewTest, AVideoAnOlderBuildCachedBesideTheFrameworksFilesIsAdoptedNotFetched) {
  const std::string clip = ShippedContent("paper_plane.webm");
  engine::Files::WriteText(Cache("paper_plane.webm"), clip);
  StartManagers();
  SpawnView();
  ASSERT_TRUE(StepUntil([&] { return view->video.Get()->IsPrepared(); }));
  EXPECT_EQ(server.Hits("/served/ads/paper_plane.webm"), 0) << "the old cache served";
  EXPECT_EQ(engine::Files::ReadText(Cache("videos/paper_plane.webm")).value, clip);
  EXPECT_FALSE(engine::Files::FileExists(Cache("paper_plane.webm")));
}

TEST_F(HouseAdViewTest, ALongVideoNameIsCachedOnceAndAPlayerHasOneLoadAtATime) {
  // 305 characters, more than the 255 most file systems allow for one name. The cache has to store
  // it under a shorter name and arrive at the same one each time, or it would download the video
  // on every showing.
  const std::string name = std::string(300, 'v') + ".webm";
  server.Serve("/served/ads/" + name, 200, ShippedContent("paper_plane.webm"));
  server.Serve("/served/ads/data.tsv", 200,
               Replace(Replace(ShippedContent("native_data.tsv"), "@SERVER@/houseads", server.Url("/served/ads")),
                       "paper_plane.webm", name));
  StartManagers();
  SpawnView();
  ASSERT_TRUE(StepUntil([&] { return view->video.Get()->IsPrepared(); }));
  std::string link, gameName, contents;
  for (int i = 0; i < 3; ++i) {
    // Declared inside the loop so that each call starts with the flag set, whatever the call
    // before did to it.
    bool load = true;
    HouseAdManager::LoadNativeData(view->video.Get(), nullptr, link, gameName, contents, load);
    ASSERT_TRUE(StepUntil([&] { return view->video.Get()->IsPrepared(); }));
  }
  EXPECT_EQ(server.Hits("/served/ads/" + name), 1) << "cached under a name a file may have, and found again";

  // A video the server no longer has: every showing starts a load, and each replaces the last.
  server.Serve("/served/ads/" + name, 500, "gone");
  // Without the cached copy each load has to go to the server, which now answers 500.
  std::filesystem::remove_all(Cache("videos"));
  for (int i = 0; i < 5; ++i) {
    bool load = true;
    HouseAdManager::LoadNativeData(view->video.Get(), nullptr, link, gameName, contents, load);
    // Two frames let a load get going before the next one replaces it.
    StepUntil([] { return false; }, 2);
  }
  const int before = server.Hits("/served/ads/" + name);
  size_t most = 0;
  // The condition is used as a probe: it stays false, so all 480 frames run, and each one samples
  // the number of live requests.
  StepUntil([&] {
    most = std::max(most, Web().LiveRequests());
    return false;
  }, 480);
  EXPECT_LE(most, 1u) << "one request at a time";
  // A request already on its way when `before` was read lands after it: one more than the
  // back-off's own, which five loads would still far exceed.
  EXPECT_LE(server.Hits("/served/ads/" + name) - before, 4) << "one load backing off, not five";
}

// An unplayable file is deleted and fetched again, in case the download was damaged, but only
// twice. Without that limit a broken video on the server would be downloaded over and over.
TEST_F(HouseAdViewTest, AVideoThatWillNotPlayIsFetchedAgainTwiceThenTheViewShowsNoAd) {
  // A container's first bytes over garbage: cached, then the player fails to open it.
  server.Serve("/served/ads/paper_plane.webm", 200, std::string("\x1a\x45\xdf\xa3") + " not really a video");
  StartManagers();
  SpawnView();
  ASSERT_TRUE(StepUntil([] { return *HouseAdManager::LoadedNativeData; }));
  // The no-ad object must be hidden at this point, so that the wait below sees it appear and not a
  // leftover from the start.
  ASSERT_FALSE(view->noAd.Get()->ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return view->noAd.Get()->ActiveSelf(); }, 1200));
  EXPECT_EQ(server.Hits("/served/ads/paper_plane.webm"), 3) << "three files in a row, then not asked again";
  EXPECT_FALSE(engine::Files::FileExists(Cache("videos/paper_plane.webm"))) << "the unplayable file is gone";
  EXPECT_FALSE(view->ad.Get()->ActiveSelf());
  EXPECT_FALSE(view->loadingImage.Get()->ActiveSelf());
  // 600 more frames with an unchanged hit count show that the view has given up and is not just
  // pausing between tries.
  StepUntil([] { return false; }, 600);
  EXPECT_EQ(server.Hits("/served/ads/paper_plane.webm"), 3);
}

TEST_F(HouseAdViewTest, ServerVideoNamesStayInTheCacheFolderAndBadLinksDoNotOpen) {
  const std::string hostile = ShippedContent("native_data.tsv");
  server.Serve("/served/ads/data.tsv", 200,
               Replace(Replace(Replace(hostile, "@SERVER@/houseads", server.Url("/served/ads")), "paper_plane.webm",
                               "../../escaped.webm"),
                       "https://games.prankpose.example/paper-plane", "file:///etc/passwd#http"));
  StartManagers();
  SpawnView();
  ASSERT_TRUE(StepUntil([] { return *HouseAdManager::LoadedNativeData; }));
  // There is no event to wait for when a name is refused, so a fixed 240 frames give a download
  // time to finish and write its file.
  StepUntil([] { return false; }, 240);
  // Two steps up from the cache folder and from its videos folder end in different places, so more
  // than one place is checked.
  EXPECT_FALSE(engine::Files::FileExists(dir.path / "escaped.webm"));
  EXPECT_FALSE(engine::Files::FileExists(platform->application.TemporaryCacheFolder().parent_path() / "escaped.webm"));
  const std::filesystem::path cache = platform->application.TemporaryCacheFolder();
  // Walks the whole temporary folder of the test, so a file written under some unexpected name is
  // found as well. Each one must lie directly in the cache folder or in its videos folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path)) {
    if (!entry.is_regular_file()) continue;
    EXPECT_TRUE(entry.path().parent_path() == cache || entry.path().parent_path() == cache / "videos") << entry.path();
  }
  view->button.Get()->Press();
  EXPECT_TRUE(TraceOf("open_url").empty()) << "only web addresses open";
}

}  // namespace
}  // namespace framework
