/*
 * Runs HTTP requests on one background thread through a libcurl multi handle. Callers queue jobs
 * and aborts under a mutex and wake the thread; Run takes both lists, starts the transfers, lets
 * curl move them, and turns finished ones into outcomes that wait for TakeOutcomes. While the
 * thread runs, `transfers_`, `idle_` and the curl handles are its own, apart from the wake-up
 * call, and need no lock; the mutex guards the job, abort and outcome lists and `stop_`.
 */
#include "engine/web/detail/curl_worker.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

std::once_flag gCurlInit;  // process-wide: libcurl starts once per process

// Rounds up, so 0.0004 s becomes 1 ms and not 0, which curl takes as "use the default" and not as
// "at once". Zero, negative and NaN seconds give 1 ms too, and the cap of 2.0e9 still fits a
// 32-bit long.
long Milliseconds(double seconds) {
  if (!(seconds > 0.0)) return 1;
  return static_cast<long>(std::min(std::ceil(seconds * 1000.0), 2.0e9));
}

// Names and values are escaped before they are joined, so the pair "a b", "1&2" gives a%20b=1%262
// and the separators stay unambiguous.
std::string EncodeForm(CURL* easy, const std::vector<std::pair<std::string, std::string>>& form) {
  std::string out;
  for (const auto& [name, value] : form) {
    char* n = curl_easy_escape(easy, name.data(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(easy, value.data(), static_cast<int>(value.size()));
    if (!out.empty()) out.push_back('&');
    out += n ? n : "";
    out.push_back('=');
    out += v ? v : "";
    curl_free(n);
    curl_free(v);
  }
  return out;
}

}  // namespace

struct CurlWorker::Transfer {
  WebRequestId id;
  CURL* easy = nullptr;
  std::vector<std::uint8_t> body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  /// The last response's status line came, and the blank line that closes its headers.
  bool statusLine = false;
  bool headersEnded = false;
  // curl keeps only a pointer to this text, so it has to live as long as the transfer.
  std::string postFields;
  char errorText[CURL_ERROR_SIZE] = {};

  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t n = size * count;
    if (t->body.empty()) {
      // One allocation for a body of announced length, instead of doubling (and copying) its way up;
      // capped, since the announcement is the server's word, not bytes received.
      constexpr size_t kMaxReserve = size_t{8} << 20;
      curl_off_t announced = -1;
      curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
      if (announced > 0) t->body.reserve(std::min({static_cast<size_t>(announced), t->maxBytes, kMaxReserve}));
    }
    // Checked before the copy: with a cap of 10 and 8 bytes held, a chunk of 3 is refused whole.
    if (t->body.size() + n > t->maxBytes) {
      t->tooLarge = true;
      return 0;  // makes curl end the transfer with a write error
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
  }

  // Each header line whole; a redirect's response starts over with its own status line.
  static size_t Header(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      t->statusLine = true;
      t->headersEnded = false;
    } else if (line == "\r\n" || line == "\n") {
      t->headersEnded = t->statusLine;
    }
    return line.size();
  }
};

CurlWorker::CurlWorker() {
  std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  // Has to exist before the thread starts, since Run uses it.
  multi_ = curl_multi_init();
  thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  curl_multi_wakeup(multi_);
  // Joined before the handles are cleaned up, as a multi handle must not be used from two threads
  // at once. Transfers still running end without an outcome.
  thread_.join();
  for (auto& t : transfers_) {
    curl_multi_remove_handle(multi_, t->easy);
    curl_easy_cleanup(t->easy);
  }
  for (void* easy : idle_) curl_easy_cleanup(static_cast<CURL*>(easy));
  curl_multi_cleanup(multi_);
}

void CurlWorker::Submit(WebJob job) {
  {
    std::lock_guard lock(mutex_);
    submitted_.push_back(std::move(job));
    // Set under the same mutex that Run clears it under, so the flag is not cleared for a job Run
    // has yet to take.
    jobWaiting_.store(true, std::memory_order_release);
  }
  curl_multi_wakeup(multi_);
}

void CurlWorker::Abort(WebRequestId id) {
  {
    std::lock_guard lock(mutex_);
    aborted_.push_back(id);
  }
  curl_multi_wakeup(multi_);
}

void CurlWorker::TakeOutcomes(std::vector<WebOutcome>& out) {
  // Lets a caller that polls often skip the mutex when nothing has come.
  if (!outcomeWaiting_.load(std::memory_order_acquire)) return;
  std::lock_guard lock(mutex_);
  outcomeWaiting_ = false;
  for (WebOutcome& o : outcomes_) out.push_back(std::move(o));
  outcomes_.clear();
}

void CurlWorker::WaitForOutcome(double seconds) {
  std::unique_lock lock(mutex_);
  // The predicate returns at once if an outcome is already queued and absorbs spurious wake-ups;
  // the outcomes stay queued for TakeOutcomes.
  outcomeReady_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !outcomes_.empty(); });
}

void CurlWorker::Report(WebOutcome outcome) {
  {
    std::lock_guard lock(mutex_);
    outcomes_.push_back(std::move(outcome));
    outcomeWaiting_.store(true, std::memory_order_release);
  }
  outcomeReady_.notify_all();
}

void CurlWorker::StartTransfer(WebJob job) {
  auto t = std::make_unique<Transfer>();
  t->id = job.id;
  t->maxBytes = job.def.maxBodyBytes;
  if (idle_.empty()) {
    t->easy = curl_easy_init();
  } else {
    t->easy = static_cast<CURL*>(idle_.back());
    idle_.pop_back();
    // A reused handle still has the last request's options, with pointers into a Transfer since
    // destroyed; the reset drops them.
    curl_easy_reset(t->easy);
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, job.def.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, job.def.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(job.def.maxRedirects, 0)));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(job.def.timeoutSeconds));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(job.def.connectTimeoutSeconds));
  // A reply that announces more than the cap is refused on its headers, before any of its body.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(std::min<std::size_t>(job.def.maxBodyBytes, std::numeric_limits<curl_off_t>::max())));
  // Keeps curl from using signals for its timeouts, which does not suit a process with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "PrankPose");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  // The Transfer is on the heap, so this pointer holds when `transfers_` grows or shifts its
  // elements.
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::Header);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (job.def.method == WebMethod::PostForm) {
    t->postFields = EncodeForm(e, job.def.form);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->postFields.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postFields.c_str());
  }
  const CURLMcode added = curl_multi_add_handle(multi_, e);
  // Stored even when the add failed, since the job has left the queue either way.
  startedThrough_.store(job.sequence, std::memory_order_release);
  if (added != CURLM_OK) {
    WebOutcome failed{.id = job.id, .error = fmt::format("cannot start request: {}", curl_multi_strerror(added))};
    curl_easy_cleanup(e);
    Report(std::move(failed));
    return;
  }
  transfers_.push_back(std::move(t));
}

void CurlWorker::Recycle(void* easy) {
  constexpr size_t kKeepIdle = 4;
  if (idle_.size() < kKeepIdle)
    idle_.push_back(easy);
  else
    curl_easy_cleanup(static_cast<CURL*>(easy));
}

void CurlWorker::Finish(Transfer& t, int curlCode) {
  WebOutcome o{.id = t.id};
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  o.status = status;
  const auto code = static_cast<CURLcode>(curlCode);
  // Tested first, since a body stopped by Write arrives here as a plain write error.
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    o.tooLarge = true;
    o.error = fmt::format("response body larger than {} bytes", t.maxBytes);
  } else if (code != CURLE_OK) {
    o.error = t.errorText[0] ? fmt::format("{} ({})", t.errorText, curl_easy_strerror(code)) : curl_easy_strerror(code);
  } else if (!t.headersEnded) {
    // curl takes a connection closed inside the headers for a whole (empty) response.
    o.error = "response cut inside its headers";
  } else if (status >= 400) {
    // The body is still handed over below, so a 404's page reaches the caller; a 302 that is not
    // followed counts as ok.
    o.error = fmt::format("HTTP {}", status);
  } else {
    o.ok = true;
  }
  o.body = std::move(t.body);
  Report(std::move(o));
}

bool CurlWorker::SpinForJob() const {
  // A caller that has just had its outcome often sends the next request at once (a list, then its
  // pictures); waking a sleeping thread costs more than that on a busy machine.
  constexpr auto kSpin = std::chrono::microseconds(50);
  const auto until = std::chrono::steady_clock::now() + kSpin;
  do {
    if (jobWaiting_.load(std::memory_order_acquire)) return true;
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

void CurlWorker::Run() {
  for (;;) {
    std::vector<WebJob> jobs;
    std::vector<WebRequestId> aborts;
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
      jobWaiting_.store(false, std::memory_order_relaxed);
      jobs.swap(submitted_);
      aborts.swap(aborted_);
    }
    // Jobs go before aborts: a request submitted and aborted within one round must be in
    // `transfers_` for its abort to find it.
    for (WebJob& job : jobs) StartTransfer(std::move(job));
    for (WebRequestId id : aborts) {
      auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t->id == id; });
      if (it == transfers_.end()) continue;  // already finished; the client ignores late outcomes
      curl_multi_remove_handle(multi_, (*it)->easy);
      curl_easy_cleanup((*it)->easy);
      transfers_.erase(it);
    }
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    bool finished = false;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // Handle and result are copied out now, since removing the handle below invalidates `msg`.
      CURL* easy = msg->easy_handle;
      const int result = msg->data.result;
      auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t->easy == easy; });
      if (it == transfers_.end()) continue;
      curl_multi_remove_handle(multi_, easy);
      // Finish reads the status from the handle and the error text from the Transfer, so recycling
      // and erasing come after it.
      Finish(**it, result);
      Recycle(easy);
      transfers_.erase(it);
      finished = true;
    }
    if (finished && transfers_.empty() && SpinForJob()) continue;
    // Sleeps until a socket, a curl timer or a wake-up needs the thread, for at most a second. A
    // wake-up sent before this call is not lost: it makes the poll return at once.
    curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
  }
}

}  // namespace engine::detail

// The plug-in's entry point (curl_plugin.h): the engine finds it with dlsym.
extern "C" __attribute__((visibility("default"))) engine::WebTransport* prankpose_create_web_transport(std::string*) {
  // A raw pointer crosses the C interface; the caller owns it.
  return new engine::detail::CurlWorker();
}
