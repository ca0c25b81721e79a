/*
 * Decodes queued pictures one at a time, oldest first, outside the call to Submit. Submit stores
 * the bytes beside a shared job and returns that job; a consumer later takes the entry and
 * delivers the outcome through the job's Finish. The consumer is Pump in the browser build and a
 * single worker thread elsewhere, where Pump keeps its empty base version.
 */
#include "engine/ui/texture_decoder.h"

#include <chrono>
#include <deque>
#include <utility>
#if !defined(__EMSCRIPTEN__)
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace engine {
namespace {

struct Work {
  std::shared_ptr<TextureDecodeJob> job;
  std::vector<std::uint8_t> bytes;
  std::string name;
  TextureDecodeDef limits;
};

// Nobody waits for a job only the queue still holds.
void DecodeUnlessDropped(Work& work) {
  // A count of 1 means this Work is the last holder. The job is then never marked done, which no
  // caller is left to see.
  if (work.job.use_count() == 1) return;
  work.job->Finish(Texture::Decode(work.bytes, work.name, work.limits));
}

#if defined(__EMSCRIPTEN__)
// The browser build has no threads: the frame loop's Pump decodes, a few milliseconds a frame (at
// least one picture, which the limits keep small), the rest waiting for the next frames.
class PumpedTextureDecoder final : public TextureDecoder {
 public:
  std::shared_ptr<const TextureDecodeJob> Submit(std::vector<std::uint8_t> bytes, std::string nameForErrors,
                                                 TextureDecodeDef limits) override {
    auto job = std::make_shared<TextureDecodeJob>();
    queue_.push_back({job, std::move(bytes), std::move(nameForErrors), limits});
    return job;
  }

  void Pump() override {
    constexpr auto kBudget = std::chrono::milliseconds(4);
    const auto start = std::chrono::steady_clock::now();
    while (!queue_.empty()) {
      Work work = std::move(queue_.front());
      queue_.pop_front();
      DecodeUnlessDropped(work);
      // Checked after a decode, so a frame can overrun: with three pictures of 3 ms each, the
      // first two run (6 ms) and the third waits.
      if (std::chrono::steady_clock::now() - start >= kBudget) break;
    }
  }

 private:
  std::deque<Work> queue_;
};
#else
class ThreadedTextureDecoder final : public TextureDecoder {
 public:
  ~ThreadedTextureDecoder() override {
    {
      std::lock_guard lock(mutex_);
      // Set under the mutex, or the worker could test stop_, miss the change and then sleep
      // through the notification.
      stop_ = true;
    }
    wake_.notify_all();
    // Joined with the mutex released, because the worker needs it to see stop_. Without any Submit
    // there is no thread to join.
    if (thread_.joinable()) thread_.join();
  }

  std::shared_ptr<const TextureDecodeJob> Submit(std::vector<std::uint8_t> bytes, std::string nameForErrors,
                                                 TextureDecodeDef limits) override {
    auto job = std::make_shared<TextureDecodeJob>();
    {
      std::lock_guard lock(mutex_);
      queue_.push_back({job, std::move(bytes), std::move(nameForErrors), limits});
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return job;
  }

 private:
  void Run() {
    for (;;) {
      Work work;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // Stop wins over waiting work: jobs still queued are dropped and never report Done.
        if (stop_) return;
        work = std::move(queue_.front());
        queue_.pop_front();
      }
      // Runs without the mutex, so Submit need not wait for a decode.
      DecodeUnlessDropped(work);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Work> queue_;
  bool stop_ = false;
  std::thread thread_;
};
#endif

}  // namespace

std::unique_ptr<TextureDecoder> CreateTextureDecoder() {
#if defined(__EMSCRIPTEN__)
  return std::make_unique<PumpedTextureDecoder>();
#else
  return std::make_unique<ThreadedTextureDecoder>();
#endif
}

}  // namespace engine
