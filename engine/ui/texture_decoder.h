#pragma once
// Pictures decoded into textures off the frame loop, so a large download never stalls a frame:
// Submit hands over the bytes and returns a job that the main thread polls once a frame (Done,
// then Result). One interface for every platform: the desktop decodes on a worker thread; a
// browser build can hand the bytes to the browser's own decoder, or decode within a budget of
// time per frame in Pump.
//
//   std::shared_ptr<const TextureDecodeJob> job = decoder.Submit(bytes, "icon.png", {.maxPixels = 1 << 22});
//   while (!job->Done()) co_await NextFrame{};
//   if (!job->Result().HasError()) image->SetTexture(job->Result().Get());
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/texture.h"

namespace engine {

/// One picture's decode. The decoder writes the result once, then marks the job done; a job
/// whose caller let go of it before its turn is skipped.
class TextureDecodeJob {
 public:
  bool Done() const { return done_.load(std::memory_order_acquire); }
  /// Valid once Done.
  const engine::Result<TexturePtr>& Result() const { return result_; }

  /// For decoders: the result, then done (from any thread).
  void Finish(engine::Result<TexturePtr> result) {
    result_ = std::move(result);
    done_.store(true, std::memory_order_release);
  }

 private:
  engine::Result<TexturePtr> result_{nullptr};
  std::atomic<bool> done_{false};
};

class TextureDecoder {
 public:
  virtual ~TextureDecoder() = default;
  /// Queues PNG or JPEG `bytes` for decoding within `limits` (refused from the header when larger,
  /// as FailureKind::TooLarge); `nameForErrors` goes into the message. Jobs finish in submission order.
  virtual std::shared_ptr<const TextureDecodeJob> Submit(std::vector<std::uint8_t> bytes, std::string nameForErrors,
                                                         TextureDecodeDef limits) = 0;
  /// Main thread, once per frame: a decoder without a thread of its own does its share here.
  virtual void Pump() {}
};

/// This platform's decoder: on the desktop one worker thread, started with the first picture and
/// joined when the decoder goes (after the picture it is decoding, which the limits keep small).
std::unique_ptr<TextureDecoder> CreateTextureDecoder();

}  // namespace engine
