#pragma once
// Internal to engine/video (and its tests): one open video file decoded frame by frame to RGBA
// with FFmpeg. Not thread-safe; the player's worker thread owns it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

struct DecodedFrame {
  int width = 0;
  int height = 0;
  double seconds = 0.0;  ///< presentation time from the start of the file
  std::vector<std::uint8_t> rgba;  ///< rows top first
};

class FfmpegDecoder {
 public:
  FfmpegDecoder();
  ~FfmpegDecoder();
  FfmpegDecoder(const FfmpegDecoder&) = delete;
  FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

  /// Opens the file and its best video stream; false with Error() set.
  bool Open(const std::filesystem::path& file);
  /// The next frame; false at the end of the file or on a decoding error (then Error() is set).
  bool Next(DecodedFrame& frame);
  /// Back to the first frame.
  bool Rewind();

  /// Seconds, 0 when the file does not tell.
  double Duration() const { return duration_; }
  /// Seconds between frames as the stream states it (1/30 when it does not).
  double FrameInterval() const { return frameInterval_; }
  const std::string& Error() const { return error_; }

 private:
  struct State;
  bool Fail(std::string message);
  bool Convert(DecodedFrame& out);

  std::unique_ptr<State> s_;
  double duration_ = 0.0;
  double frameInterval_ = 1.0 / 30.0;
  std::string error_;
};

}  // namespace engine::detail
