#pragma once
// Internal to engine/video (and its tests): one open video file decoded frame by frame to RGBA.
// The decoder lives in a plug-in module that links FFmpeg, opened the first time a video is
// prepared: FFmpeg's codec and format libraries are most of the game's shared libraries, and
// loading them at start-up cost more than the rest of the start. Not thread-safe; the player's
// worker thread owns its decoder.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace engine::detail {

struct DecodedFrame {
  int width = 0;
  int height = 0;
  double seconds = 0.0;  ///< presentation time from the start of the file
  std::vector<std::uint8_t> rgba;  ///< rows top first
};

class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;
  /// Opens the file and its best video stream; false with Error() set.
  virtual bool Open(const std::filesystem::path& file) = 0;
  /// The next frame; false at the end of the file or on a decoding error (then Error() is set).
  virtual bool Next(DecodedFrame& frame) = 0;
  /// Back to the first frame.
  virtual bool Rewind() = 0;
  /// Seconds, 0 when the file does not tell.
  virtual double Duration() const = 0;
  /// Seconds between frames as the stream states it (1/30 when it does not).
  virtual double FrameInterval() const = 0;
  virtual const std::string& Error() const = 0;
};

/// The plug-in's factory, a C name so dlsym finds it.
inline constexpr const char* kCreateVideoDecoderSymbol = "prankpose_create_video_decoder";
inline constexpr const char* kVideoDecoderPluginName = "prankpose_video_ffmpeg.so";

/// Opens the plug-in (once per process; see engine/core/plugin_module.h) and makes a decoder, or
/// says why not (each file tried and why).
Result<std::unique_ptr<VideoDecoder>> CreateVideoDecoder();

}  // namespace engine::detail
