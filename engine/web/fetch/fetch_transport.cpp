// The browser build's web transport: each request is the page's fetch(), with the client's size
// cap (the body is read as a stream and the read stops once it passes the cap), its timeouts (an
// AbortController: the whole request, and the connection as the time to the response's headers),
// its redirect rule (none, or the browser's following) and the same error outcomes as libcurl's.
// A browser tells a script nothing about why a request failed; when the same address answers a
// request that needs no CORS permission, the server is reachable and only withholds CORS headers
// from this page, and the outcome says so (with a warning, once per server).
#include "engine/web/fetch/fetch_transport.h"

#include <emscripten/emscripten.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// Starts request `key` of transport `owner`; its outcome comes back through prankpose_fetch_done.
EM_JS(void, prankpose_fetch_start,
      (int owner, int key, const char* urlText, int post, const char* bodyText, double timeoutMs, double connectMs,
       int maxRedirects, double maxBytes), {
  const fetches = Module.prankposeFetches || (Module.prankposeFetches = new Map());
  const url = UTF8ToString(urlText);
  const controller = new AbortController();
  const job = {controller: controller, reason: null};
  fetches.set(owner + ":" + key, job);
  const stop = (reason) => {
    if (job.reason) return;
    job.reason = reason;
    controller.abort();
  };
  const whole = setTimeout(() => stop("timed out after " + timeoutMs / 1000 + " s"), timeoutMs);
  const connect = setTimeout(() => stop("no response within " + connectMs / 1000 + " s (connect timeout)"), connectMs);
  const finish = (ok, status, error, chunks) => {
    clearTimeout(whole);
    clearTimeout(connect);
    if (!fetches.delete(owner + ":" + key)) return;  // aborted by the client: no outcome
    let length = 0;
    for (const c of chunks) length += c.length;
    const body = length ? _malloc(length) : 0;
    let at = body;
    for (const c of chunks) {
      HEAPU8.set(c, at);
      at += c.length;
    }
    const errorSize = lengthBytesUTF8(error) + 1;
    const errorText = _malloc(errorSize);
    stringToUTF8(error, errorText, errorSize);
    _prankpose_fetch_done(owner, key, ok ? 1 : 0, status, errorText, body, length);
  };
  const init = {method: post ? "POST" : "GET", signal: controller.signal, credentials: "omit", cache: "no-store",
                redirect: maxRedirects > 0 ? "follow" : "manual"};
  if (post) {
    init.body = UTF8ToString(bodyText);
    init.headers = {"Content-Type": "application/x-www-form-urlencoded"};
  }
  fetch(url, init).then(async (response) => {
    clearTimeout(connect);
    if (response.type === "opaqueredirect") return finish(false, 0, "a redirect, and none may be followed", []);
    const chunks = [];
    let total = 0;
    if (response.body) {
      const reader = response.body.getReader();
      for (;;) {
        const part = await reader.read();
        if (part.done) break;
        total += part.value.length;
        if (total > maxBytes) {
          reader.cancel();
          return finish(false, response.status, "response body larger than " + maxBytes + " bytes", []);
        }
        chunks.push(part.value);
      }
    }
    const ok = response.status < 400;
    finish(ok, response.status, ok ? "" : "HTTP " + response.status, chunks);
  }).catch(() => {
    if (job.reason) return finish(false, 0, job.reason, []);
    // A server that answers a request needing no CORS permission is there, and refuses this page.
    const probe = new AbortController();
    setTimeout(() => probe.abort(), Math.min(connectMs, 5000));
    fetch(url, {method: "GET", mode: "no-cors", signal: probe.signal, credentials: "omit", cache: "no-store"}).then(
        () => finish(false, 0, "the server sends no CORS headers (Access-Control-Allow-Origin) for this page", []),
        () => finish(false, 0, "cannot reach the server (network error)", []));
  });
});

// Aborts request `key` of `owner`; nothing is reported for it.
EM_JS(void, prankpose_fetch_abort, (int owner, int key), {
  const fetches = Module.prankposeFetches;
  const job = fetches && fetches.get(owner + ":" + key);
  if (!job) return;
  fetches.delete(owner + ":" + key);
  job.reason = "aborted";
  job.controller.abort();
});

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& form) {
  std::string out;
  auto escape = [&](std::string_view text) {
    for (unsigned char c : text) {
      if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
        out += char(c);
      else
        out += fmt::format("%{:02X}", c);
    }
  };
  for (const auto& [name, value] : form) {
    if (!out.empty()) out += '&';
    escape(name);
    out += '=';
    escape(value);
  }
  return out;
}

// The live transports by number: the page's callbacks find theirs, or none once it is gone.
std::map<int, FetchTransport*>& Live() {
  static std::map<int, FetchTransport*> live;  // process-wide: the page's callbacks outlive a run
  return live;
}

constexpr std::string_view kNoCors = "the server sends no CORS headers";

// Servers already warned about, by origin (scheme, host and port).
bool FirstCorsWarning(std::string_view url) {
  static std::set<std::string, std::less<>> warned;  // process-wide: one warning a server a page
  const size_t scheme = url.find("://");
  const size_t end = scheme == std::string_view::npos ? url.size() : url.find_first_of("/?#", scheme + 3);
  return warned.emplace(url.substr(0, end)).second;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void prankpose_fetch_done(int owner, int key, int ok, int status, char* error,
                                                          std::uint8_t* body, int length) {
  const auto it = Live().find(owner);
  if (it != Live().end()) it->second->Finish(key, ok != 0, status, error, body, size_t(length));
  std::free(error);
  std::free(body);
}

FetchTransport::FetchTransport() {
  static int next = 0;  // process-wide: numbers never repeat, so a late callback finds none
  number_ = ++next;
  Live()[number_] = this;
}

FetchTransport::~FetchTransport() {
  Live().erase(number_);
  for (const auto& [key, id] : running_) prankpose_fetch_abort(number_, key);
}

void FetchTransport::Submit(WebJob job) {
  const int key = ++nextKey_;
  running_[key] = {.id = job.id, .url = job.def.url};
  startedThrough_ = job.sequence;
  const std::string body = job.def.method == WebMethod::PostForm ? EncodeForm(job.def.form) : std::string();
  prankpose_fetch_start(number_, key, job.def.url.c_str(), job.def.method == WebMethod::PostForm ? 1 : 0, body.c_str(),
                        job.def.timeoutSeconds * 1000.0, job.def.connectTimeoutSeconds * 1000.0, job.def.maxRedirects,
                        double(job.def.maxBodyBytes));
}

void FetchTransport::Abort(WebRequestId id) {
  for (auto it = running_.begin(); it != running_.end(); ++it) {
    if (it->second.id != id) continue;
    prankpose_fetch_abort(number_, it->first);
    running_.erase(it);
    return;
  }
}

void FetchTransport::TakeOutcomes(std::vector<WebOutcome>& out) {
  for (WebOutcome& o : outcomes_) out.push_back(std::move(o));
  outcomes_.clear();
}

void FetchTransport::Finish(int key, bool ok, int status, std::string_view error, const std::uint8_t* body,
                            size_t length) {
  const auto it = running_.find(key);
  if (it == running_.end()) return;
  WebOutcome o{.id = it->second.id, .ok = ok, .status = status, .error = std::string(error)};
  if (length) o.body.assign(body, body + length);
  if (error.starts_with(kNoCors) && FirstCorsWarning(it->second.url))
    Log::Warn("web requests to '{}' fail: {}; the game goes on without them", it->second.url.substr(0, 200), error);
  running_.erase(it);
  outcomes_.push_back(std::move(o));
}

}  // namespace engine
