// 200 sequential 64 KB GETs from a local server: our polled client against blocking libcurl calls.
#include <curl/curl.h>

#include <cstdio>
#include <string>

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

  bench::CompareRatio("web_get", ours, baseline, 9);
  curl_easy_cleanup(easy);
  if (oursBytes != baseBytes) std::fprintf(stderr, "byte counts differ: %zu vs %zu\n", oursBytes, baseBytes);
  return 0;
}
