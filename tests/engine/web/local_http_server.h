#pragma once
// An HTTP server on 127.0.0.1 with the faults a content server shows: error statuses, a body that
// trickles past a timeout, a connection closed midway, a huge body, redirects in a loop. Paths under
// /served/ answer what a test set with Serve, and count their requests.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class LocalHttpServer {
 public:
  LocalHttpServer() {
    server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello from the test server", "text/plain");
    });
    server_.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      std::string body;
      for (int i = 0; i < 256; ++i) body.push_back(static_cast<char>(i));
      res.set_content(body, "application/octet-stream");
    });
    server_.Get("/sized/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "application/octet-stream");
    });
    server_.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("error page " + std::string(req.matches[1]), "text/plain");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Ten bytes every 100 ms for at most 5 s; ends early once the client has gone.
      res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
        for (int i = 0; i < 50 && !stopping_; ++i) {
          if (!sink.write("0123456789", 10)) return false;
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        sink.done();
        return true;
      });
    });
    server_.Get("/close-midway", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;  // promised 1000 bytes, sends 100 and drops the connection
        sink.write(std::string(100, 'y').data(), 100);
        return true;
      });
    });
    server_.Get("/huge", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [this](size_t offset, httplib::DataSink& sink) {
        static const std::string chunk(64 * 1024, 'h');
        if (offset >= (size_t{256} << 20) || stopping_) {
          sink.done();
          return true;
        }
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server_.Get("/hop/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      const int n = std::stoi(req.matches[1]);
      res.set_redirect(n > 0 ? "/hop/" + std::to_string(n - 1) : "/text");
    });
    server_.Get("/served/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(servedMutex_);
      const std::string path = "/served/" + std::string(req.matches[1]);
      ++hits_[path];
      auto it = served_.find(path);
      if (it == served_.end()) {
        res.status = 404;
        res.set_content("<html><body>not found</body></html>", "text/html");
        return;
      }
      res.status = it->second.status;
      res.set_content(it->second.body, "application/octet-stream");
    });
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    // Headers and body go out in separate writes; without this, Nagle and delayed ACKs add 40 ms.
    server_.set_tcp_nodelay(true);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  ~LocalHttpServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  /// From now on GET `path` (under /served/) answers `status` with `body`; unset paths answer 404.
  void Serve(const std::string& path, int status, std::string body) {
    std::lock_guard lock(servedMutex_);
    served_[path] = {status, std::move(body)};
  }
  /// Requests that reached `path` so far.
  int Hits(const std::string& path) {
    std::lock_guard lock(servedMutex_);
    return hits_[path];
  }

 private:
  struct Answer {
    int status = 200;
    std::string body;
  };
  httplib::Server server_;
  std::mutex servedMutex_;
  std::map<std::string, Answer> served_;
  std::map<std::string, int> hits_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace engine
