#include "engine/ui/texture_decoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

class ThreadedTextureDecoder final : public TextureDecoder {
 public:
  ~ThreadedTextureDecoder() override {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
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
  struct Work {
    std::shared_ptr<TextureDecodeJob> job;
    std::vector<std::uint8_t> bytes;
    std::string name;
    TextureDecodeDef limits;
  };

  void Run() {
    for (;;) {
      Work work;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        work = std::move(queue_.front());
        queue_.pop_front();
      }
      // Nobody waits for a job only the queue still holds.
      if (work.job.use_count() == 1) continue;
      work.job->Finish(Texture::Decode(work.bytes, work.name, work.limits));
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Work> queue_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<TextureDecoder> CreateTextureDecoder() { return std::make_unique<ThreadedTextureDecoder>(); }

}  // namespace engine
