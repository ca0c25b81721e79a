/*
 * Pulls RGBA frames from one file at a time: a successful Open comes first, then Next until it
 * returns false, with Rewind to start over.
 */
#pragma once
// Internal to the video decoder plug-in: VideoDecoder on FFmpeg. Only the plug-in module links it.
#include <memory>
#include <string>

#include "engine/video/detail/video_decoder.h"

namespace engine::detail {

class FfmpegDecoder final : public VideoDecoder {
 public:
  FfmpegDecoder();
  ~FfmpegDecoder() override;
  FfmpegDecoder(const FfmpegDecoder&) = delete;
  FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

  bool Open(const std::filesystem::path& file) override;
  bool Next(DecodedFrame& frame) override;
  bool Rewind() override;
  double Duration() const override { return duration_; }
  double FrameInterval() const override { return frameInterval_; }
  const std::string& Error() const override { return error_; }

 private:
  // Defined in the .cpp, which keeps FFmpeg's headers away from includers; the destructor is
  // defined there too, where State is complete.
  struct State;
  bool Fail(std::string message);
  bool Convert(DecodedFrame& out);

  std::unique_ptr<State> s_;
  double duration_ = 0.0;
  double frameInterval_ = 1.0 / 30.0;
  std::string error_;
};

}  // namespace engine::detail
