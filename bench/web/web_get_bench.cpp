// 200 sequential 64 KB GETs from a local server: our polled client against blocking libcurl calls.
// Goal: at most 1.2.
//
// Our client never blocks the frame loop: a worker thread runs the transfers and the caller learns
// of the outcome later. So each request here crosses threads twice (handed to the worker, the
// outcome handed back), which the blocking baseline never does. The run also times the same
// blocking calls made on a helper thread, handed over and back with a condition variable per
// request: that "handoff floor" is what any client that keeps transfers off the caller's thread
// pays, and on a loaded machine it is most of our margin over the baseline (see README.md,
// "Benchmarks").
#include <curl/curl.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "bench/common/ratio.h"
#include "engine/web/web_client.h"
#include "tests/engine/web/local_http_server.h"

namespace {

constexpr int kRequests = 200;

size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

}  // namespace

int main() {
  engine::LocalHttpServer server;
  const std::string url = server.Url("/sized/65536");
  engine::WebClient client;
  size_t oursBytes = 0, baseBytes = 0;

  auto ours = [&] {
    for (int i = 0; i < kRequests; ++i) {
      engine::WebRequestId id = client.Get(url);
      if (!client.WaitFor(id, 10)) std::fprintf(stderr, "request timed out\n");
      oursBytes += client.Bytes(id).size();
      client.Release(id);
    }
  };

  curl_global_init(CURL_GLOBAL_DEFAULT);
  CURL* easy = curl_easy_init();
  std::string body;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  auto baseline = [&] {
    for (int i = 0; i < kRequests; ++i) {
      body.clear();
      curl_easy_perform(easy);
      baseBytes += body.size();
    }
  };

  // The handoff floor: the baseline's calls on a helper thread, one request handed over at a time.
  std::mutex mutex;
  std::condition_variable wake;
  int asked = 0, answered = 0;
  bool stop = false;
  std::thread helper([&] {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stop || asked > answered; });
      if (stop) return;
      lock.unlock();
      body.clear();
      curl_easy_perform(easy);
      lock.lock();
      ++answered;
      wake.notify_all();
    }
  });
  auto handedOver = [&] {
    for (int i = 0; i < kRequests; ++i) {
      std::unique_lock lock(mutex);
      ++asked;
      wake.notify_all();
      wake.wait(lock, [&] { return answered == asked; });
    }
  };

  const std::vector<double> t = bench::MedianTimes({ours, baseline, handedOver}, 9);
  bench::PrintRatio("web_get", t[0], t[1]);
  std::printf("# web_get: the blocking calls handed to a thread and back: %.3f ms per round, %.3f of the baseline; ours %.3f of that\n",
              t[2] * 1e3, t[2] / t[1], t[0] / t[2]);
  {
    std::lock_guard lock(mutex);
    stop = true;
  }
  wake.notify_all();
  helper.join();
  curl_easy_cleanup(easy);
  if (oursBytes != baseBytes) std::fprintf(stderr, "byte counts differ: %zu vs %zu\n", oursBytes, baseBytes);
  return 0;
}
