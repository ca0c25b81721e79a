/*
 * A worker thread decodes a few frames ahead into a queue, and Update on the main thread takes
 * those that are due by the playback clock. That clock runs on through loops: each frame carries
 * the start of its pass, which is added to its own time. The worker lives from Prepare until
 * StopWorker joins it. Its failures and the clip's length reach the main thread through
 * TakeWorkerNews.
 */
#include "engine/video/video_playback.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/video/detail/video_decoder.h"

namespace engine {
namespace {

/// Frames decoded ahead of the one on show.
constexpr size_t kQueueDepth = 4;

// In the second pass of a 10 s clip, the frame at 1.5 s has passStart 10 and is due at 11.5.
struct QueuedFrame {
  detail::DecodedFrame frame;
  /// Start of the frame's pass on the continuous clock (0, then the clip length for each loop).
  double passStart = 0.0;
  /// Stop count when it was decoded; frames of an earlier epoch are stale.
  uint32_t epoch = 0;
};

}  // namespace

struct VideoPlayback::Shown {
  QueuedFrame current;
  bool has = false;
  uint64_t serial = 0;
};

// Everything below `mutex` is shared with the thread; the decoder belongs to the thread alone.
struct VideoPlayback::Worker {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<QueuedFrame> queue;
  bool opened = false;
  bool failed = false;
  bool atEnd = false;
  bool stop = false;
  bool rewind = false;
  bool looping = false;
  uint32_t epoch = 0;
  double duration = 0.0;
  double interval = 1.0 / 30.0;
  std::string error;
  std::thread thread;

  // Thread body. The decoder is created, used and destroyed here, so the slow opening never holds
  // up the main thread.
  void Run(std::filesystem::path file) {
    Result<std::unique_ptr<detail::VideoDecoder>> made = detail::CreateVideoDecoder();
    if (made.HasError() || !made.Get()->Open(file)) {
      std::lock_guard lock(mutex);
      failed = true;
      error = made.HasError() ? made.GetError() : made.Get()->Error();
      return;
    }
    detail::VideoDecoder& decoder = *made.Get();
    {
      std::lock_guard lock(mutex);
      opened = true;
      duration = decoder.Duration();
      interval = decoder.FrameInterval();
    }
    double passStart = 0.0;
    double lastSeconds = -1.0;
    int framesThisPass = 0;
    uint32_t myEpoch = 0;
    for (;;) {
      {
        std::unique_lock lock(mutex);
        // Sleeps while the queue is full, or at the end of a clip that does not loop. Stop and
        // rewind requests wake it in either case.
        wake.wait(lock, [&] { return stop || rewind || (queue.size() < kQueueDepth && (!atEnd || looping)); });
        if (stop) return;
        // Copied under the lock, because decoding runs without it and Stop may raise the epoch
        // meanwhile.
        myEpoch = epoch;
        if (rewind) {
          rewind = false;
          atEnd = false;
          queue.clear();
          passStart = 0.0;
          lastSeconds = -1.0;
          framesThisPass = 0;
          // The seek runs unlocked so that Update need not wait for it.
          lock.unlock();
          decoder.Rewind();
          continue;
        }
        // Loops switched on before the end come this way too.
        if (atEnd) {  // looping was switched on at the end: start the next pass
          atEnd = false;
          lock.unlock();
          // The next pass starts after the last frame's full interval, or at the stated duration
          // if that is later: a last frame at 9.96 with interval 0.04 and duration 9.9 gives 10.0.
          // Frame times thus keep rising across passes.
          passStart += std::max(lastSeconds + interval, duration);
          lastSeconds = -1.0;
          framesThisPass = 0;
          decoder.Rewind();
          continue;
        }
      }
      detail::DecodedFrame frame;
      if (decoder.Next(frame)) {
        lastSeconds = std::max(lastSeconds, frame.seconds);
        ++framesThisPass;
        std::lock_guard lock(mutex);
        // A frame decoded while Stop was called belongs to the old position and is dropped.
        if (myEpoch == epoch) queue.push_back({std::move(frame), passStart, myEpoch});
        continue;
      }
      std::lock_guard lock(mutex);
      // An error after some frames counts as the end of the pass, so a damaged file still plays up
      // to there.
      if (!decoder.Error().empty() && framesThisPass == 0 && passStart == 0.0) {
        failed = true;  // not a single frame: the file is broken
        error = decoder.Error();
        return;
      }
      // A pass without frames cannot loop; otherwise the next pass waits for room or looping.
      atEnd = true;
      if (framesThisPass == 0) looping = false;
    }
  }
};

VideoPlayback::VideoPlayback() : shown_(std::make_unique<Shown>()) {}

VideoPlayback::~VideoPlayback() { StopWorker(); }

// `stop` is set under the mutex so that the worker cannot miss it between its check and its sleep.
// The join must precede the reset, since Run uses the Worker's members until it returns.
void VideoPlayback::StopWorker() {
  if (!worker_) return;
  {
    std::lock_guard lock(worker_->mutex);
    worker_->stop = true;
  }
  worker_->wake.notify_all();
  worker_->thread.join();
  worker_.reset();
}

void VideoPlayback::SetSource(const std::filesystem::path& file) {
  ForgetSource(file);
  *shown_ = Shown{.current = {}, .has = false, .serial = shown_->serial + 1};
}

void VideoPlayback::Prepare() {
  if (source_.empty()) {
    Log::Warn("VideoPlayback::Prepare without a source: call SetSource first");
    return;
  }
  // A failed source is not tried again until SetSource clears the failure.
  if (worker_ || failed_) return;
  worker_ = std::make_unique<Worker>();
  // No lock is needed before the thread exists.
  worker_->looping = looping_;
  worker_->thread = std::thread([w = worker_.get(), file = source_] { w->Run(file); });
}

void VideoPlayback::TakeWorkerNews() {
  if (!worker_) return;
  std::lock_guard lock(worker_->mutex);
  if (worker_->failed && !failed_) {
    failed_ = true;
    playing_ = false;
    error_ = worker_->error;
    Log::Warn("video '{}' cannot be played: {}", source_.string(), error_);
  }
  if (worker_->opened) {
    length_ = worker_->duration;
    interval_ = worker_->interval;
  }
}

void VideoPlayback::Play() {
  if (PrepareToPlay()) playing_ = true;
}

void VideoPlayback::Pause() { playing_ = false; }

// Raising the epoch voids a frame still being decoded, and clearing the queue removes those that
// are ready. With `has` false, the next Update that finds a frame shows it, even while paused.
void VideoPlayback::Stop() {
  playing_ = false;
  time_ = 0.0;
  if (!worker_) return;
  {
    std::lock_guard lock(worker_->mutex);
    worker_->rewind = true;
    ++worker_->epoch;
    worker_->atEnd = false;
    worker_->queue.clear();
  }
  worker_->wake.notify_all();
  shown_->has = false;
  ++shown_->serial;
}

void VideoPlayback::SetLooping(bool loop) {
  looping_ = loop;
  if (!worker_) return;
  {
    std::lock_guard lock(worker_->mutex);
    worker_->looping = loop;
  }
  worker_->wake.notify_all();
}

void VideoPlayback::SetPlaybackSpeed(float speed) { TakeSpeed(speed); }

bool VideoPlayback::IsPrepared() const { return shown_->has && !failed_; }

// At clock 23.5 in a pass that started at 20, this gives 3.5.
double VideoPlayback::Time() const { return shown_->has ? time_ - shown_->current.passStart : time_; }

void VideoPlayback::Update(double realSeconds) {
  TakeWorkerNews();
  if (!worker_ || failed_) return;
  bool taken = false;
  bool end = false;
  {
    std::lock_guard lock(worker_->mutex);
    auto& queue = worker_->queue;
    if (!shown_->has && !queue.empty()) {
      // The first frame of a (re)start is shown as soon as it exists, even before playing.
      shown_->current = std::move(queue.front());
      queue.pop_front();
      shown_->has = true;
      taken = true;
      // A clip whose first frame lies at 0.2 s starts its clock there.
      time_ = std::max(time_, shown_->current.frame.seconds + shown_->current.passStart);
    }
    if (playing_ && shown_->has) {
      time_ += realSeconds * speed_;
      // Late frames are skipped: at 1.0, with 0.96, 1.0 and 1.04 queued, 1.0 is shown and 1.04
      // stays.
      while (!queue.empty() && queue.front().frame.seconds + queue.front().passStart <= time_) {
        shown_->current = std::move(queue.front());
        queue.pop_front();
        taken = true;
      }
      // The last frame stays on show for its interval before the end counts.
      const double currentEnd = shown_->current.frame.seconds + shown_->current.passStart + interval_;
      end = queue.empty() && worker_->atEnd && !worker_->looping && time_ >= currentEnd;
    }
  }
  if (taken) {
    ++shown_->serial;
    // Taking frames made room in the queue.
    worker_->wake.notify_all();
  }
  if (end) {
    playing_ = false;
    ++endsReached_;
  }
  // Pass starts can lie slightly past a multiple of the length, hence the rounding: 20.04 / 10 +
  // 0.5 is 2.504, so 2 passes.
  if (looping_ && playing_ && shown_->has && length_ > 0.0) {
    // Each pass of a loop that has started counts as one end reached.
    const int passes = static_cast<int>(shown_->current.passStart / length_ + 0.5);
    if (passes > endsReached_) endsReached_ = passes;
  }
}

// The view points into the shown frame's pixels, so it holds only until Update or SetSource
// replaces that frame.
VideoFrameView VideoPlayback::Frame() const {
  if (!shown_->has) return {.width = 0, .height = 0, .rgba = {}, .serial = shown_->serial};
  const detail::DecodedFrame& f = shown_->current.frame;
  return {.width = f.width, .height = f.height, .rgba = f.rgba, .serial = shown_->serial};
}

}  // namespace engine
