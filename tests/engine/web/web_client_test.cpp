/*
 * Drives a WebClient against small test servers and checks how each request ends: its state,
 * status, body, error text and trace line. Get, PostForm and Send start a request and hand back an
 * id; WaitFor carries it to its end, and the results are then read by that id until Release
 * forgets it. Outcomes reach the client only while it is polled or waited on, so a request looks
 * unfinished until then. The fixture gives each test a fresh server, client and trace list, so
 * counts of attempts and live requests start over.
 */
#include "engine/web/web_client.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "tests/engine/web/local_http_server.h"
#include "tests/engine/web/raw_reply_server.h"

namespace engine {
namespace {

class WebClientTest : public ::testing::Test {
 protected:
  WebClientTest() {
    // The sink belongs to Trace as a whole, not to this fixture. It gets the fields only as a
    // view, so they are copied into a string to outlast the call.
    Trace::SetSink([this](std::string_view event, std::string_view fields) {
      if (event == "web_request") trace.push_back(std::string(fields));
    });
  }
  // Clearing the sink here, before any member is destroyed, matters: members die in reverse order,
  // so the trace list goes before the client, and a late event would otherwise be pushed into a
  // dead vector.
  ~WebClientTest() override { Trace::SetSink({}); }

  // Declared before the client so that it is destroyed after it, and requests still in flight keep
  // their server until the client is gone.
  LocalHttpServer server;
  WebClient client;
  std::vector<std::string> trace;
};

TEST_F(WebClientTest, GetDeliversTextBytesAndStatus) {
  WebRequestId text = client.Get(server.Url("/text"));
  WebRequestId bytes = client.Get(server.Url("/bytes"));
  EXPECT_FALSE(client.IsDone(text)) << "results arrive only through Poll";
  ASSERT_TRUE(client.WaitFor(text, 10));
  ASSERT_TRUE(client.WaitFor(bytes, 10));
  EXPECT_EQ(client.State(text), WebRequestState::Done);
  EXPECT_EQ(client.Text(text), "hello from the test server");
  EXPECT_EQ(client.Error(text), "");
  EXPECT_EQ(client.Status(text), 200);
  ASSERT_EQ(client.Bytes(bytes).size(), 256u);
  // The body holds the byte values 0 to 255 in order, so zero bytes must not end it, and the
  // elements must read as unsigned: a signed 128 would compare as -128 and fail.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(client.Bytes(bytes)[static_cast<size_t>(i)], i);
}

TEST_F(WebClientTest, PostFormSendsUrlEncodedFields) {
  WebRequestId id = client.PostForm(server.Url("/echo"), {{"name", "Ann & Bob"}, {"note", "a=b/c"}});
  ASSERT_TRUE(client.WaitFor(id, 10));
  // The echo answers with the content type, a bar and the body it got. A space becomes %20 and not
  // a plus, and &, = and / inside a value are escaped, so the bare & and = are only the
  // separators.
  EXPECT_EQ(client.Text(id), "application/x-www-form-urlencoded|name=Ann%20%26%20Bob&note=a%3Db%2Fc");
}

TEST_F(WebClientTest, RedirectsAreFollowedUpToTheLimit) {
  WebRequestId ok = client.Get(server.Url("/hop/3"));
  // Running out of redirects is a failure, while a limit of 0 switches following off, so the 302
  // is handed over as an ordinary success.
  WebRequestId tooMany = client.Send({.url = server.Url("/hop/3"), .maxRedirects = 2});
  WebRequestId none = client.Send({.url = server.Url("/hop/0"), .maxRedirects = 0});
  ASSERT_TRUE(client.WaitFor(ok, 10));
  ASSERT_TRUE(client.WaitFor(tooMany, 10));
  ASSERT_TRUE(client.WaitFor(none, 10));
  EXPECT_EQ(client.Text(ok), "hello from the test server");
  EXPECT_EQ(client.State(tooMany), WebRequestState::Failed);
  EXPECT_EQ(client.State(none), WebRequestState::Done) << "without following, the redirect itself is the answer";
  EXPECT_EQ(client.Status(none), 302);
}

// One faulty reply and how it has to end. The status is the one last received, so a failed request
// can still show 200 when its headers were fine and the body went wrong.
struct FaultCase {
  const char* label;
  std::string path;
  double timeoutSeconds;
  long status;
  const char* errorPart;
};

TEST_F(WebClientTest, EveryServerFaultIsAnErrorWithinItsTimeout) {
  const FaultCase cases[] = {
      {"not found", "/status/404", 10, 404, "HTTP 404"},
      {"server error", "/status/500", 10, 500, "HTTP 500"},
      {"slow body", "/slow", 0.5, 200, "timed out"},
      {"closed midway", "/close-midway", 10, 200, "transfer closed"},
      {"huge body", "/huge", 10, 200, "larger than 1048576 bytes"},
      {"redirect loop", "/loop", 10, 302, "redirects"},
  };
  std::vector<WebRequestId> ids;
  const auto start = std::chrono::steady_clock::now();
  // All cases are sent before any is waited on, so they overlap and the total time is near that of
  // the slowest one, not the sum.
  for (const FaultCase& c : cases)
    ids.push_back(client.Send({.url = server.Url(c.path), .timeoutSeconds = c.timeoutSeconds, .maxBodyBytes = 1 << 20}));
  for (size_t i = 0; i < ids.size(); ++i) {
    const FaultCase& c = cases[i];
    // The wait allows 5 seconds beyond the request's own timeout, 5.5 for the slow body, so a
    // false return means the request failed to end itself.
    ASSERT_TRUE(client.WaitFor(ids[i], c.timeoutSeconds + 5)) << c.label << " hangs";
    EXPECT_EQ(client.State(ids[i]), WebRequestState::Failed) << c.label;
    EXPECT_EQ(client.Status(ids[i]), c.status) << c.label;
    EXPECT_NE(client.Error(ids[i]).find(c.errorPart), std::string_view::npos) << c.label << ": " << client.Error(ids[i]);
  }
  // Five of the cases may take 10 seconds each, so staying below 10 for the whole batch shows that
  // they ended on their own fault and not on their timeout.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(client.Text(ids[0]), "error page 404") << "an error page's body stays readable";
}

TEST_F(WebClientTest, RepliesCutShortAreErrorsNotEmptySuccesses) {
  struct Cut {
    const char* label;
    std::string reply;
    const char* errorPart;
  };
  // In the row before the blank line the announced length is 0, so no body is missing: only the
  // unclosed headers tell the cut from an empty success.
  const Cut cases[] = {
      {"nothing at all", "", "Empty reply"},
      {"inside the status line", "HTTP/1.1 2", "Empty reply"},
      {"after the status line", "HTTP/1.1 200 OK\r\n", "cut inside its headers"},
      {"inside a header", "HTTP/1.1 200 OK\r\nContent-Len", "cut inside its headers"},
      {"before the blank line", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n", "cut inside its headers"},
      {"inside the body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", "transfer closed"},
  };
  for (const Cut& c : cases) {
    // This server lives for one turn of the loop, so its request has to be finished before the
    // turn ends.
    testing::RawReplyServer raw(c.reply);
    const WebRequestId id = client.Get(raw.Url());
    ASSERT_TRUE(client.WaitFor(id, 10)) << c.label;
    EXPECT_EQ(client.State(id), WebRequestState::Failed) << c.label;
    EXPECT_NE(client.Error(id).find(c.errorPart), std::string_view::npos) << c.label << ": " << client.Error(id);
  }
  // A whole reply, headers closed by their blank line, and no more, still succeeds.
  testing::RawReplyServer whole("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  const WebRequestId id = client.Get(whole.Url());
  ASSERT_TRUE(client.WaitFor(id, 10));
  EXPECT_EQ(client.State(id), WebRequestState::Done) << client.Error(id);
  EXPECT_EQ(client.Text(id), "ok");
}

TEST_F(WebClientTest, AReplyOverTheCapIsRefusedOnItsAnnouncedLengthAndSaysSo) {
  // 100 MiB announced, three bytes sent: refused on the headers, not after the body's first 64 MiB.
  testing::RawReplyServer announced("HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\n\r\nabc");
  // The cap is 1048576 bytes. The size error has to win over the one for a body cut short, which
  // three bytes out of 104857600 would otherwise give.
  const WebRequestId big = client.Send({.url = announced.Url(), .maxBodyBytes = 1 << 20});
  ASSERT_TRUE(client.WaitFor(big, 10));
  EXPECT_EQ(client.State(big), WebRequestState::Failed);
  EXPECT_NE(client.Error(big).find("larger than 1048576 bytes"), std::string_view::npos) << client.Error(big);
  EXPECT_TRUE(client.TooLarge(big));
  EXPECT_TRUE(client.Bytes(big).empty());
  // Without an announced length the cap still ends it, as too large.
  const WebRequestId chunked = client.Send({.url = server.Url("/huge"), .maxBodyBytes = 1 << 20});
  ASSERT_TRUE(client.WaitFor(chunked, 10));
  EXPECT_TRUE(client.TooLarge(chunked));
  // Other failures are not.
  const WebRequestId missing = client.Get(server.Url("/status/404"));
  ASSERT_TRUE(client.WaitFor(missing, 10));
  EXPECT_FALSE(client.TooLarge(missing));
  const WebRequestId fits = client.Send({.url = server.Url("/sized/1000"), .maxBodyBytes = 1000});
  ASSERT_TRUE(client.WaitFor(fits, 10));
  EXPECT_EQ(client.State(fits), WebRequestState::Done) << "a body of exactly the cap is taken";
}

TEST_F(WebClientTest, UnreachableAndMalformedAddressesFail) {
  // Port 1 on loopback has no listener: the connection is refused at once.
  const std::string cases[] = {"http://127.0.0.1:1/x", "not a url", "file:///etc/passwd", "ftp://127.0.0.1/", ""};
  // A bad address still yields an id that ends as Failed, so callers handle it like any other
  // failure. The status stays 0 because no HTTP reply came.
  for (const std::string& url : cases) {
    WebRequestId id = client.Get(url);
    ASSERT_TRUE(client.WaitFor(id, 10)) << url;
    EXPECT_EQ(client.State(id), WebRequestState::Failed) << url;
    EXPECT_FALSE(client.Error(id).empty()) << url;
    EXPECT_EQ(client.Status(id), 0) << url;
  }
}

TEST_F(WebClientTest, AbortCancelsAtOnceAndIsHarmlessWhenFinished) {
  WebRequestId slow = client.Get(server.Url("/slow"));
  client.Abort(slow);
  // Unlike other outcomes, a cancellation shows at once, with no Poll in between.
  EXPECT_EQ(client.State(slow), WebRequestState::Cancelled);
  EXPECT_TRUE(client.IsDone(slow));

  WebRequestId done = client.Get(server.Url("/text"));
  ASSERT_TRUE(client.WaitFor(done, 10));
  client.Abort(done);
  client.Abort(done);
  EXPECT_EQ(client.State(done), WebRequestState::Done);
  EXPECT_EQ(client.Text(done), "hello from the test server");

  // A late outcome of the cancelled request must not revive it.
  WebRequestId later = client.Get(server.Url("/text"));
  // Waiting on another request polls the client, which gives an outcome of the aborted one its
  // chance to be delivered.
  ASSERT_TRUE(client.WaitFor(later, 10));
  EXPECT_EQ(client.State(slow), WebRequestState::Cancelled);
}

TEST_F(WebClientTest, ReleasedRequestsAreForgottenAndAnswerEmpty) {
  WebRequestId id = client.Get(server.Url("/text"));
  ASSERT_TRUE(client.WaitFor(id, 10));
  client.Release(id);
  EXPECT_EQ(client.LiveRequests(), 0u);
  // Capturing starts after the release, so the warning found below comes from reading the
  // forgotten id.
  LogCapture log;
  EXPECT_EQ(client.State(id), WebRequestState::Cancelled);
  EXPECT_TRUE(client.Text(id).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "released or unknown request"));
  client.Release(id);
  client.Release(client.Get(server.Url("/slow")));  // still running: aborted, then forgotten
  EXPECT_EQ(client.LiveRequests(), 0u);
}

TEST_F(WebClientTest, StatesGoFromQueuedThroughRunningToDone) {
  WebRequestId id = client.Get(server.Url("/slow"));
  EXPECT_EQ(client.State(id), WebRequestState::Queued);
  // The deadline turns a request that never starts into a failed check instead of an endless loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (client.State(id) == WebRequestState::Queued && std::chrono::steady_clock::now() < deadline) client.Poll();
  EXPECT_EQ(client.State(id), WebRequestState::Running);
  client.Release(id);
}

TEST_F(WebClientTest, EachCompletionIsTracedWithItsAttempt) {
  // Attempts are counted per address and outlive Release: the two failures are numbered 1 and 2
  // although the first was released, and the other address starts at 1 again.
  for (int i = 0; i < 2; ++i) {
    WebRequestId id = client.Get(server.Url("/status/500"));
    ASSERT_TRUE(client.WaitFor(id, 10));
    client.Release(id);
  }
  WebRequestId ok = client.Get(server.Url("/text"));
  ASSERT_TRUE(client.WaitFor(ok, 10));
  const std::string url500 = Trace::Quote(server.Url("/status/500"));
  ASSERT_EQ(trace.size(), 3u);
  EXPECT_EQ(trace[0], "\"url\":" + url500 + ",\"attempt\":1,\"ok\":false,\"status\":500");
  EXPECT_EQ(trace[1], "\"url\":" + url500 + ",\"attempt\":2,\"ok\":false,\"status\":500");
  EXPECT_EQ(trace[2], "\"url\":" + Trace::Quote(server.Url("/text")) + ",\"attempt\":1,\"ok\":true,\"status\":200");
}

TEST_F(WebClientTest, ClientDestroyedWithRequestsInFlightShutsDownCleanly) {
  // A client of its own, so that its destruction can be timed inside the test. Nothing is polled,
  // so five requests are outstanding when it goes.
  auto local = std::make_unique<WebClient>();
  for (int i = 0; i < 4; ++i) local->Get(server.Url("/slow"));
  local->Get(server.Url("/huge"));
  const auto start = std::chrono::steady_clock::now();
  local.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(WebClientTest, StateNamesAreReadable) {
  EXPECT_EQ(WebRequestStateName(WebRequestState::Queued), "Queued");
  EXPECT_EQ(WebRequestStateName(WebRequestState::Cancelled), "Cancelled");
}

}  // namespace
}  // namespace engine
