// The browser build's web transport in a page (chromium), through the web client as the game
// uses it, against fetch_test_server.py (its address in PRANKPOSE_TEST_SERVER): the same outcomes
// as the desktop's libcurl transport, and a server that withholds CORS headers is an error with a
// warning, never a hang.
#include "engine/web/fetch/fetch_transport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/web/web_client.h"
#include "tests/support/page_pump.h"

namespace engine {
namespace {

std::string Server() {
  const char* address = std::getenv("PRANKPOSE_TEST_SERVER");
  // Without the variable, requests go to port 9 on loopback, the address the CORS test uses for an
  // absent server, so tests that need answers fail instead of reaching something else.
  return address ? address : "http://127.0.0.1:9";
}

class FetchTransportTest : public ::testing::Test {
 protected:
  // The client makes its transport through this factory, so requests pass through the same
  // WebClient layer as in the game, with a new client for each test.
  WebClient client{{.transport = []() -> Result<std::unique_ptr<WebTransport>> { return std::make_unique<FetchTransport>(); }}};

  // Sends `def` and lets the page run until the request is done (or 15 s pass).
  WebRequestId Run(WebRequestDef def) {
    const WebRequestId id = client.Send(std::move(def));
    // The result is ignored: on a time-out the id comes back unfinished and the caller's state
    // check fails.
    testing_support::PumpPageUntil(
        [&] {
          // Polling happens inside the pumped condition because the page must keep running for a
          // fetch to progress; a blocking wait here would hold up the very answer it waits for.
          client.Poll();
          return client.IsDone(id);
        },
        15);
    return id;
  }
  WebRequestId Get(const std::string& path, WebRequestDef def = {}) {
    // Overwrites any url in `def`, which carries only the options here.
    def.url = Server() + path;
    return Run(std::move(def));
  }
};

TEST_F(FetchTransportTest, AnswersAndErrorsAsTheDesktopClientGivesThem) {
  const WebRequestId text = Get("/text");
  EXPECT_EQ(client.State(text), WebRequestState::Done) << client.Error(text);
  EXPECT_EQ(client.Status(text), 200);
  EXPECT_EQ(client.Text(text), "hello page");

  const WebRequestId missing = Get("/missing");
  EXPECT_EQ(client.State(missing), WebRequestState::Failed);
  EXPECT_EQ(client.Error(missing), "HTTP 404");
  EXPECT_EQ(client.Text(missing), "no such page") << "an error status keeps its body";

  const WebRequestId followed = Get("/redirect");
  EXPECT_EQ(client.Text(followed), "hello page");
  // The same path as above, so only the limit of 0 turns the followed redirect into a failure.
  const WebRequestId refused = Get("/redirect", {.maxRedirects = 0});
  EXPECT_EQ(client.State(refused), WebRequestState::Failed);
  EXPECT_NE(client.Error(refused).find("redirect"), std::string_view::npos) << client.Error(refused);

  const WebRequestId posted = Run({.url = Server() + "/echo", .method = WebMethod::PostForm,
                                   .form = {{"name", "Prank Pose"}, {"a&b", "1=2"}}});
  // The separators inside names and values are escaped: "a&b" becomes a%26b and "1=2" becomes
  // 1%3D2, so only the joining & and = stay bare. A space becomes %20, not a plus sign.
  EXPECT_EQ(client.Text(posted), "name=Prank%20Pose&a%26b=1%3D2");
}

TEST_F(FetchTransportTest, TheSizeCapAndTheTimeoutEndARequestWithTheirCause) {
  const WebRequestId big = Get("/big", {.maxBodyBytes = 1000});
  EXPECT_EQ(client.State(big), WebRequestState::Failed);
  EXPECT_NE(client.Error(big).find("larger than 1000 bytes"), std::string_view::npos) << client.Error(big);
  EXPECT_TRUE(client.Text(big).empty()) << "a body past the cap is not stored";
  // 2 << 20 is 2,097,152 bytes, so one path serves both cases: far over the cap of 1000, yet
  // within the default.
  EXPECT_EQ(client.Bytes(Get("/big")).size(), size_t(2) << 20) << "under the default cap it arrives whole";

  // Half a second is far below the 15 s that Run allows, so the request's own limit ends it, and
  // the error quotes that limit.
  const WebRequestId slow = Get("/slow", {.timeoutSeconds = 0.5});
  EXPECT_EQ(client.State(slow), WebRequestState::Failed);
  EXPECT_NE(client.Error(slow).find("0.5 s"), std::string_view::npos) << client.Error(slow);
}

TEST_F(FetchTransportTest, AServerWithoutCorsHeadersFailsWithAWarningAndAnAbsentOneToo) {
  // Starts before both requests, because the count below covers the pair: each request carries its
  // own error, but the log gets a single warning.
  LogCapture log;
  const WebRequestId first = Get("/nocors");
  const WebRequestId second = Get("/nocors");
  for (WebRequestId id : {first, second}) {
    EXPECT_EQ(client.State(id), WebRequestState::Failed);
    EXPECT_NE(client.Error(id).find("CORS"), std::string_view::npos) << client.Error(id);
  }
  EXPECT_EQ(log.Count(LogLevel::Warn), 1) << "one warning per server";

  // With nobody listening the cause must read differently from a CORS refusal, though both end as
  // Failed.
  const WebRequestId nobody = Run({.url = "http://127.0.0.1:9/", .connectTimeoutSeconds = 3});
  EXPECT_EQ(client.State(nobody), WebRequestState::Failed);
  EXPECT_NE(client.Error(nobody).find("cannot reach"), std::string_view::npos) << client.Error(nobody);
}

TEST_F(FetchTransportTest, AnAbortedRequestReportsNothingAndTheNextStillArrives) {
  // Sent directly, because Run would wait for the request to finish and leave nothing to abort.
  const WebRequestId slow = client.Send({.url = Server() + "/slow"});
  client.Abort(slow);
  EXPECT_EQ(client.State(slow), WebRequestState::Cancelled);
  const WebRequestId text = Get("/text");
  EXPECT_EQ(client.Text(text), "hello page");
  // Fetching the second answer polled the client again, so a late result of the aborted request
  // had its chance to overwrite the state and must not have done so.
  EXPECT_EQ(client.State(slow), WebRequestState::Cancelled);
}

}  // namespace
}  // namespace engine
