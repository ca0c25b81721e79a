/*
 * Decodes a video file with FFmpeg, one RGBA frame per call. Open finds the video stream and
 * readies its decoder, Next feeds packets until a frame comes out and passes it to Convert, and
 * Rewind seeks back and resets the decoder. All FFmpeg objects sit in one State, which the next
 * Open replaces as a whole. Failures go through Fail, which keeps the text for Error().
 */
#include "engine/video/detail/ffmpeg_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <mutex>

namespace engine::detail {
namespace {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

/// Largest frame accepted, in pixels per side (a corrupt header must not ask for gigabytes).
constexpr int kMaxSide = 8192;

}  // namespace

// Owns the FFmpeg objects of one open file. `drained` means that the file has been read to its end
// and the decoder told so; `decoded` counts frames since the start or the last Rewind.
struct FfmpegDecoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  SwsContext* sws = nullptr;
  int stream = -1;
  double timeBase = 0.0;
  int64_t decoded = 0;
  bool drained = false;

  // Open can fail halfway and leave some pointers null; these free functions all accept that.
  ~State() {
    sws_freeContext(sws);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
};

FfmpegDecoder::FfmpegDecoder() {
  // Failures come back as our own error texts; FFmpeg's console lines would only repeat them.
  static std::once_flag quiet;  // process-wide: FFmpeg's log level is the process's
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
}
FfmpegDecoder::~FfmpegDecoder() = default;

bool FfmpegDecoder::Fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool FfmpegDecoder::Open(const std::filesystem::path& file) {
  s_ = std::make_unique<State>();
  error_.clear();
  const std::string name = file.string();
  int rc = avformat_open_input(&s_->format, name.c_str(), nullptr, nullptr);
  if (rc < 0) return Fail(fmt::format("{}: {}", name, AvError(rc)));
  rc = avformat_find_stream_info(s_->format, nullptr);
  if (rc < 0) return Fail(fmt::format("{}: {}", name, AvError(rc)));
  const AVCodec* decoder = nullptr;
  // Gives the stream's index, or a negative code when there is none, and picks the matching
  // decoder as well.
  s_->stream = av_find_best_stream(s_->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (s_->stream < 0 || !decoder) return Fail(fmt::format("{}: no video stream that can be decoded", name));
  const AVStream* stream = s_->format->streams[s_->stream];
  s_->codec = avcodec_alloc_context3(decoder);
  if (!s_->codec || avcodec_parameters_to_context(s_->codec, stream->codecpar) < 0)
    return Fail(fmt::format("{}: cannot set up the decoder", name));
  rc = avcodec_open2(s_->codec, decoder, nullptr);
  if (rc < 0) return Fail(fmt::format("{}: {}", name, AvError(rc)));
  // At the limit of 8192 by 8192 one RGBA frame already takes 256 MiB.
  if (s_->codec->width <= 0 || s_->codec->height <= 0 || s_->codec->width > kMaxSide || s_->codec->height > kMaxSide)
    return Fail(fmt::format("{}: unusable frame size {}x{}", name, s_->codec->width, s_->codec->height));
  s_->packet = av_packet_alloc();
  s_->frame = av_frame_alloc();
  s_->timeBase = av_q2d(stream->time_base);
  const AVRational rate = av_guess_frame_rate(s_->format, const_cast<AVStream*>(stream), nullptr);
  // The interval is the inverse of the rate: 25/1 gives 0.04 s. An unknown rate leaves the
  // interval as it was.
  if (rate.num > 0 && rate.den > 0) frameInterval_ = av_q2d(av_inv_q(rate));
  // The stream counts in its own time base, the container in AV_TIME_BASE units. With a time base
  // of 1/90000, a stream duration of 900000 is 10 s, as is 10000000 in the container.
  if (stream->duration != AV_NOPTS_VALUE)
    duration_ = static_cast<double>(stream->duration) * s_->timeBase;
  else if (s_->format->duration != AV_NOPTS_VALUE)
    duration_ = static_cast<double>(s_->format->duration) / AV_TIME_BASE;
  return true;
}

// Expects a decoded picture in `frame`, put there by Next. The size is checked again because it
// can change in the middle of a stream.
bool FfmpegDecoder::Convert(DecodedFrame& out) {
  AVFrame* f = s_->frame;
  if (f->width <= 0 || f->height <= 0 || f->width > kMaxSide || f->height > kMaxSide)
    return Fail(fmt::format("frame of {}x{} pixels", f->width, f->height));
  // Reuses the scaler while size and pixel format stay the same and replaces it otherwise. Source
  // and target sizes are equal, so only the format changes.
  s_->sws = sws_getCachedContext(s_->sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), f->width,
                                 f->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!s_->sws) return Fail("cannot convert the frame's pixel format");
  out.width = f->width;
  out.height = f->height;
  out.rgba.resize(static_cast<size_t>(f->width) * static_cast<size_t>(f->height) * 4);
  // RGBA is packed into a single plane, so the other three stay unused. Rows follow each other
  // without padding: 1920 pixels make a stride of 7680 bytes.
  uint8_t* dst[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
  int dstStride[4] = {f->width * 4, 0, 0, 0};
  sws_scale(s_->sws, f->data, f->linesize, 0, f->height, dst, dstStride);
  // A frame without a timestamp gets its time from its number: after 12 frames at 0.04 s it is
  // placed at 0.48 s.
  const int64_t pts = f->best_effort_timestamp;
  out.seconds = pts != AV_NOPTS_VALUE ? static_cast<double>(pts) * s_->timeBase
                                      : static_cast<double>(s_->decoded) * frameInterval_;
  ++s_->decoded;
  return true;
}

// Asks the decoder for a frame first and reads a packet only when it wants more input, since one
// packet can yield no frame or several.
bool FfmpegDecoder::Next(DecodedFrame& out) {
  if (!s_ || !s_->codec) return Fail("no file is open");
  for (;;) {
    int rc = avcodec_receive_frame(s_->codec, s_->frame);
    if (rc == 0) {
      const bool ok = Convert(out);
      // Convert has copied the pixels, so the decoder's buffer can go back whether or not that
      // worked.
      av_frame_unref(s_->frame);
      return ok;
    }
    // The regular end: false, with the error text left untouched.
    if (rc == AVERROR_EOF) return false;
    if (rc != AVERROR(EAGAIN)) return Fail(fmt::format("decoding failed: {}", AvError(rc)));
    // Nothing is left to feed, so asking again would loop forever.
    if (s_->drained) return false;
    rc = av_read_frame(s_->format, s_->packet);
    if (rc == AVERROR_EOF) {
      s_->drained = true;
      // A null packet starts draining: the decoder hands out the frames it still held back for
      // reordering.
      avcodec_send_packet(s_->codec, nullptr);
      continue;
    }
    if (rc < 0) return Fail(fmt::format("reading failed: {}", AvError(rc)));
    // Packets of other streams, such as sound, are only released.
    if (s_->packet->stream_index == s_->stream) {
      rc = avcodec_send_packet(s_->codec, s_->packet);
      // A damaged packet is skipped; the decoder recovers at the next key frame.
      if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_INVALIDDATA) {
        av_packet_unref(s_->packet);
        return Fail(fmt::format("decoding failed: {}", AvError(rc)));
      }
    }
    av_packet_unref(s_->packet);
  }
}

// Seeks to the key frame at or before time 0. The flush drops frames from the old position and
// lets a drained decoder take packets again. A failed seek leaves the flags and the frame count as
// they were.
bool FfmpegDecoder::Rewind() {
  if (!s_ || !s_->codec) return Fail("no file is open");
  const int rc = av_seek_frame(s_->format, s_->stream, 0, AVSEEK_FLAG_BACKWARD);
  if (rc < 0) return Fail(fmt::format("cannot go back to the start: {}", AvError(rc)));
  avcodec_flush_buffers(s_->codec);
  s_->drained = false;
  s_->decoded = 0;
  return true;
}

}  // namespace engine::detail

// The plug-in's entry point (video_decoder.h): the engine finds it with dlsym.
extern "C" __attribute__((visibility("default"))) engine::detail::VideoDecoder* prankpose_create_video_decoder(std::string*) {
  // Ownership passes to the caller. No file is opened yet, so there is no error to report through
  // the string.
  return new engine::detail::FfmpegDecoder();
}
