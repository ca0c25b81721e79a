/*
 * Keeps one record per web request in a handle pool and leaves the transfer itself to a transport.
 * Send stores a queued record and submits the job under the same id; Poll later moves the
 * transport's outcomes into the records, which the getters read. A finished transfer therefore
 * stays invisible until the next Poll. Running is never stored: State derives it from sequence
 * numbers. The views from Error, Text and Bytes point into the record, so they must not be used
 * after Release.
 */
#include "engine/web/web_client.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#if defined(__EMSCRIPTEN__)
#include "engine/web/fetch/fetch_transport.h"
#else
#include "engine/web/detail/curl_plugin.h"
#endif

namespace engine {

std::string_view WebRequestStateName(WebRequestState state) {
  switch (state) {
    case WebRequestState::Queued: return "Queued";
    case WebRequestState::Running: return "Running";
    case WebRequestState::Done: return "Done";
    case WebRequestState::Failed: return "Failed";
    case WebRequestState::Cancelled: return "Cancelled";
  }
  // Reached only by a value outside the enum; the switch has no default.
  return "Cancelled";
}

namespace {

// This platform's transport: the libcurl plug-in on the desktop, the page's fetch in a browser.
WebTransportFactory PlatformTransport() {
#if defined(__EMSCRIPTEN__)
  return []() -> Result<std::unique_ptr<WebTransport>> { return std::make_unique<FetchTransport>(); };
#else
  return &detail::CreateCurlTransport;
#endif
}

}  // namespace

WebClient::WebClient(WebClientDef def)
    : makeTransport_(def.transport ? std::move(def.transport) : PlatformTransport()) {}

WebClient::~WebClient() = default;

WebRequestId WebClient::Send(WebRequestDef def) {
  Record record;
  record.url = def.url;
  // Attempts are counted per exact address and outlive Release: a second Send of the same url is
  // traced as attempt 2.
  auto it = attempts_.find(def.url);
  if (it == attempts_.end()) it = attempts_.emplace(def.url, 0).first;
  record.attempt = ++it->second;
  record.sequence = ++sequence_;
  const WebRequestId id = requests_.Insert(std::move(record));
  // The transport (and libcurl with it) loads at the first request, not at start-up.
  if (!worker_) {
    Result<std::unique_ptr<WebTransport>> made = makeTransport_();
    if (made.HasError()) {
      // The request has already failed when Send returns, without a Poll. worker_ stays null, so
      // the next Send tries the factory again.
      Complete(*requests_.Get(id), {.id = id, .error = made.GetError()});
      return id;
    }
    worker_ = std::move(made).Get();
  }
  // sequence_ still equals the record's own sequence here, which State relies on. The def is moved
  // last, after its url was copied into the record.
  worker_->Submit({.id = id, .sequence = sequence_, .def = std::move(def)});
  return id;
}

// Only error and body are moved out of the outcome, so the trace below may still read ok and
// status from it.
void WebClient::Complete(Record& r, WebOutcome&& o) {
  r.state = o.ok ? WebRequestState::Done : WebRequestState::Failed;
  r.status = o.status;
  r.tooLarge = o.tooLarge;
  r.error = std::move(o.error);
  r.body = std::move(o.body);
  TraceEvent("web_request").Str("url", r.url).Int("attempt", r.attempt).Bool("ok", o.ok).Int("status", o.status).Emit();
}

void WebClient::Poll() {
  if (!worker_) return;
  startedThrough_ = worker_->StartedThrough();
  std::vector<WebOutcome> outcomes;
  worker_->TakeOutcomes(outcomes);
  for (WebOutcome& o : outcomes) {
    Record* r = requests_.Get(o.id);
    // Late news of an aborted or released request changes nothing.
    if (!r || r->state == WebRequestState::Cancelled) continue;
    Complete(*r, std::move(o));
  }
}

bool WebClient::WaitFor(WebRequestId id, double seconds) {
  // Sleeping until the worker reports beats spinning: a spinning caller takes the core the worker
  // needs when the machine is busy.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // Polling comes before the deadline check, so even a wait of 0 seconds picks up an outcome
    // that is already there.
    Poll();
    if (IsDone(id)) return true;
    if (!worker_) return false;  // nothing is running that could finish it
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    // The wake-up may be for another request, so the loop waits again for what remains: woken
    // after 2 of 5 seconds, it asks for 3 more.
    worker_->WaitForOutcome(std::chrono::duration<double>(deadline - now).count());
  }
}

const WebClient::Record* WebClient::Find(WebRequestId id, std::string_view call) const {
  const Record* r = requests_.Get(id);
  // A null id stays silent; only an id that once could have named a request is worth a warning.
  if (!r && !id.IsNull()) Log::Warn("WebClient::{} on a released or unknown request", call);
  return r;
}

WebRequestState WebClient::State(WebRequestId id) const {
  const Record* r = Find(id, "State");
  if (!r) return WebRequestState::Cancelled;
  // With startedThrough_ at 3, a queued record of sequence 3 reads Running and one of sequence 4
  // still Queued.
  if (r->state == WebRequestState::Queued && r->sequence <= startedThrough_) return WebRequestState::Running;
  return r->state;
}

bool WebClient::IsDone(WebRequestId id) const {
  const WebRequestState s = State(id);
  // A null or released id reads Cancelled and so counts as done, which keeps WaitFor from waiting
  // on it.
  return s != WebRequestState::Queued && s != WebRequestState::Running;
}

std::string_view WebClient::Error(WebRequestId id) const {
  const Record* r = Find(id, "Error");
  if (!r) return "released request";
  return r->error;
}

std::string_view WebClient::Text(WebRequestId id) const {
  const Record* r = Find(id, "Text");
  if (!r) return {};
  // The body carries no terminating zero, so the view's length is the only end mark.
  return {reinterpret_cast<const char*>(r->body.data()), r->body.size()};
}

std::span<const std::uint8_t> WebClient::Bytes(WebRequestId id) const {
  const Record* r = Find(id, "Bytes");
  if (!r) return {};
  return r->body;
}

long WebClient::Status(WebRequestId id) const {
  const Record* r = Find(id, "Status");
  return r ? r->status : 0;
}

bool WebClient::TooLarge(WebRequestId id) const {
  const Record* r = Find(id, "TooLarge");
  return r && r->tooLarge;
}

void WebClient::Abort(WebRequestId id) {
  Record* r = requests_.Get(id);
  if (!r) return;
  // A finished request keeps its result and state.
  if (r->state != WebRequestState::Queued && r->state != WebRequestState::Running) return;
  r->state = WebRequestState::Cancelled;
  r->error = "cancelled";
  if (worker_) worker_->Abort(id);
}

void WebClient::Release(WebRequestId id) {
  // Erasing alone would leave the transport working for a record that no longer exists.
  Abort(id);
  requests_.Erase(id);
}

}  // namespace engine
