// VideoPlayback in the browser build: the page's <video> element decodes (the browser's own
// codecs, off the main thread; the desktop's FFmpeg plug-in has no place here) and plays on the
// page's clock, muted, as the house ads' clips are. Each new frame is copied through a small 2D
// canvas into the pixels a texture takes, rows top first as the desktop's decoder gives them.
#include "engine/video/video_playback.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A video element playing `bytes` (from a blob); its number.
EM_JS(int, prankpose_video_open, (const void* bytes, int length, int loop), {
  const videos = Module.prankposeVideos || (Module.prankposeVideos = [null]);
  const blob = new Blob([HEAPU8.slice(bytes, bytes + length)]);
  const video = document.createElement("video");
  const v = {video: video, url: URL.createObjectURL(blob), ready: false, error: "", ends: 0, fresh: false,
             canvas: document.createElement("canvas"), last: 0};
  video.muted = true;
  video.playsInline = true;
  video.preload = "auto";
  video.loop = !!loop;
  video.addEventListener("loadeddata", () => {
    v.ready = true;
    v.fresh = true;
  });
  video.addEventListener("ended", () => ++v.ends);
  video.addEventListener("error", () => {
    const names = {1: "aborted", 2: "network error", 3: "cannot be decoded", 4: "format not supported"};
    v.error = (video.error && names[video.error.code]) || "cannot be played";
  });
  const onFrame = () => {
    v.fresh = true;
    if (video.requestVideoFrameCallback) video.requestVideoFrameCallback(onFrame);
  };
  if (video.requestVideoFrameCallback) video.requestVideoFrameCallback(onFrame);
  video.src = v.url;
  videos.push(v);
  return videos.length - 1;
});

EM_JS(void, prankpose_video_close, (int id), {
  const v = Module.prankposeVideos[id];
  if (!v) return;
  v.video.pause();
  v.video.removeAttribute("src");
  v.video.load();
  URL.revokeObjectURL(v.url);
  Module.prankposeVideos[id] = null;
});

// 1 play, 2 pause, 3 stop (pause at the start), 4 looping `value`, 5 speed `value`.
EM_JS(void, prankpose_video_control, (int id, int what, double value), {
  const v = Module.prankposeVideos[id];
  if (!v) return;
  const video = v.video;
  if (what === 1) video.play().catch(() => {});
  else if (what === 2) video.pause();
  else if (what === 3) {
    video.pause();
    video.currentTime = 0;
    v.fresh = true;
  } else if (what === 4) video.loop = value !== 0;
  else if (what === 5) video.playbackRate = value;
});

// The element's state into `out`: ready, ends, seconds in, length (0 unknown); 0 or the error text.
EM_JS(char*, prankpose_video_state, (int id, double* out), {
  const v = Module.prankposeVideos[id];
  const video = v.video;
  // A loop's passes: the time going back means a pass ended.
  if (video.loop && video.currentTime + 0.05 < v.last) ++v.ends;
  v.last = video.currentTime;
  HEAPF64[out >> 3] = v.ready ? 1 : 0;
  HEAPF64[(out >> 3) + 1] = v.ends;
  HEAPF64[(out >> 3) + 2] = video.currentTime;
  HEAPF64[(out >> 3) + 3] = isFinite(video.duration) ? video.duration : 0;
  if (!v.error) return 0;
  const size = lengthBytesUTF8(v.error) + 1;
  const text = _malloc(size);
  stringToUTF8(v.error, text, size);
  return text;
});

// Copies the frame on show into `pixels` (RGBA, rows top first) when it is new since the last
// copy; its width and height go to `size`. 0 when nothing new, 1 copied, 2 when `pixels` is too
// small (`size` says how big it must be).
EM_JS(int, prankpose_video_frame, (int id, void* pixels, int capacity, int* size), {
  const v = Module.prankposeVideos[id];
  const video = v.video;
  if (!v.ready || !v.fresh || !video.videoWidth) return 0;
  const w = video.videoWidth, h = video.videoHeight;
  HEAP32[size >> 2] = w;
  HEAP32[(size >> 2) + 1] = h;
  if (w * h * 4 > capacity) return 2;
  v.fresh = false;
  if (v.canvas.width !== w || v.canvas.height !== h) {
    v.canvas.width = w;
    v.canvas.height = h;
    v.context = v.canvas.getContext("2d", {willReadFrequently: true});
  }
  v.context.drawImage(video, 0, 0, w, h);
  HEAPU8.set(v.context.getImageData(0, 0, w, h).data, pixels);
  return 1;
});

}  // namespace

// The element and the pixels of the frame on show.
struct VideoPlayback::Worker {
  int element = 0;
  double ends = 0;
};

struct VideoPlayback::Shown {
  std::vector<std::uint8_t> rgba;
  int width = 0;
  int height = 0;
  bool has = false;
  uint64_t serial = 0;
};

VideoPlayback::VideoPlayback() : shown_(std::make_unique<Shown>()) {}

VideoPlayback::~VideoPlayback() { StopWorker(); }

void VideoPlayback::StopWorker() {
  if (!worker_) return;
  prankpose_video_close(worker_->element);
  worker_.reset();
}

void VideoPlayback::SetSource(const std::filesystem::path& file) {
  ForgetSource(file);
  shown_->has = false;
  ++shown_->serial;
}

void VideoPlayback::Prepare() {
  if (source_.empty()) {
    Log::Warn("VideoPlayback::Prepare without a source: call SetSource first");
    return;
  }
  if (worker_ || failed_) return;
  FileResult<std::vector<std::uint8_t>> bytes = Files::ReadBytes(source_);
  if (!bytes.Ok()) {
    failed_ = true;
    error_ = bytes.message;
    Log::Warn("video '{}' cannot be played: {}", source_.string(), error_);
    return;
  }
  worker_ = std::make_unique<Worker>();
  worker_->element = prankpose_video_open(bytes.value.data(), int(bytes.value.size()), looping_ ? 1 : 0);
  prankpose_video_control(worker_->element, 5, speed_);
}

void VideoPlayback::TakeWorkerNews() {
  if (!worker_ || failed_) return;
  double state[4] = {};
  if (char* error = prankpose_video_state(worker_->element, state)) {
    failed_ = true;
    playing_ = false;
    error_ = error;
    std::free(error);
    Log::Warn("video '{}' cannot be played: {}", source_.string(), error_);
    return;
  }
  length_ = state[3];
  time_ = state[2];
  // Ends the element counted since the last look.
  const double ends = state[1];
  if (ends > worker_->ends) {
    endsReached_ += int(ends - worker_->ends);
    worker_->ends = ends;
    if (!looping_) playing_ = false;
  }
}

void VideoPlayback::Play() {
  if (!PrepareToPlay()) return;
  playing_ = true;
  if (speed_ > 0.0f) prankpose_video_control(worker_->element, 1, 0);
}

void VideoPlayback::Pause() {
  playing_ = false;
  if (worker_) prankpose_video_control(worker_->element, 2, 0);
}

void VideoPlayback::Stop() {
  playing_ = false;
  time_ = 0.0;
  if (worker_) prankpose_video_control(worker_->element, 3, 0);
}

void VideoPlayback::SetLooping(bool loop) {
  looping_ = loop;
  if (worker_) prankpose_video_control(worker_->element, 4, loop ? 1 : 0);
}

void VideoPlayback::SetPlaybackSpeed(float speed) {
  if (!TakeSpeed(speed) || !worker_) return;
  // A browser plays from a sixteenth of normal speed; zero holds the frame, as on the desktop.
  if (speed <= 0.0f) {
    prankpose_video_control(worker_->element, 2, 0);
    return;
  }
  prankpose_video_control(worker_->element, 5, speed < 0.0625f ? 0.0625 : double(speed));
  if (playing_) prankpose_video_control(worker_->element, 1, 0);
}

bool VideoPlayback::IsPrepared() const { return shown_->has && !failed_; }

double VideoPlayback::Time() const { return time_; }

// The page plays on its own clock; the frame's time says where it is.
void VideoPlayback::Update(double) {
  TakeWorkerNews();
  if (!worker_ || failed_) return;
  int size[2] = {0, 0};
  int copied = prankpose_video_frame(worker_->element, shown_->rgba.data(), int(shown_->rgba.size()), size);
  if (copied == 2) {
    shown_->rgba.resize(size_t(size[0]) * size_t(size[1]) * 4);
    copied = prankpose_video_frame(worker_->element, shown_->rgba.data(), int(shown_->rgba.size()), size);
  }
  if (copied == 1) {
    shown_->width = size[0];
    shown_->height = size[1];
    shown_->has = true;
    ++shown_->serial;
  }
}

VideoFrameView VideoPlayback::Frame() const {
  if (!shown_->has) return {.width = 0, .height = 0, .rgba = {}, .serial = shown_->serial};
  return {.width = shown_->width,
          .height = shown_->height,
          .rgba = std::span<const std::uint8_t>(shown_->rgba.data(), size_t(shown_->width) * size_t(shown_->height) * 4),
          .serial = shown_->serial};
}

}  // namespace engine
