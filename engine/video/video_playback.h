#pragma once
// Video playback from a local file: decoding runs on the player's own worker thread; the main
// thread calls Update once per frame and reads the current frame's RGBA pixels for a texture.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class VideoState {
  NoSource,   ///< no file set
  Idle,       ///< a file is set, not yet prepared
  Preparing,  ///< opening the file and decoding the first frame
  Prepared,   ///< the first frame is ready; Play starts at once
  Failed,     ///< the file is missing or broken; Error() tells why
};

struct VideoFrameView {
  int width = 0;   ///< pixels
  int height = 0;  ///< pixels
  /// width * height * 4 bytes, R G B A, rows top first; empty before the first frame.
  std::span<const std::uint8_t> rgba;
  /// Changes whenever another frame is shown (a texture re-uploads then).
  uint64_t serial = 0;
};

class VideoPlayback {
 public:
  VideoPlayback();
  ~VideoPlayback();
  VideoPlayback(const VideoPlayback&) = delete;
  VideoPlayback& operator=(const VideoPlayback&) = delete;

  /// Forgets the previous file (stopping its decoding) and becomes Idle.
  void SetSource(const std::filesystem::path& file);
  const std::filesystem::path& Source() const { return source_; }

  /// Starts opening and decoding in the background; harmless when already prepared or preparing.
  void Prepare();
  bool IsPrepared() const;
  /// Plays from the current time, preparing first when needed.
  void Play();
  void Pause();
  /// Stops and goes back to the first frame.
  void Stop();
  bool IsPlaying() const { return playing_; }

  void SetLooping(bool loop);
  bool IsLooping() const { return looping_; }
  /// 0..10 times normal speed; other values are refused with a warning.
  void SetPlaybackSpeed(float speed);
  float PlaybackSpeed() const { return speed_; }

  VideoState State() const;
  /// Why the file could not be played; empty otherwise.
  std::string_view Error() const { return error_; }
  /// Seconds into the clip (within the current pass when looping).
  double Time() const;
  /// Seconds; 0 until prepared or when the file does not tell.
  double Length() const { return length_; }
  /// Times the end was reached (each pass of a loop counts).
  int EndsReached() const { return endsReached_; }

  /// Main thread, once per frame: moves playback on by `realSeconds` x speed and takes the frame
  /// that is due from the worker.
  void Update(double realSeconds);
  VideoFrameView Frame() const;

 private:
  struct Worker;
  void StopWorker();
  void TakeWorkerNews();
  /// SetSource's part that both playbacks share: the old decoding stopped, the state cleared.
  void ForgetSource(const std::filesystem::path& file);
  /// Play's checks and Prepare; true when there is something to play.
  bool PrepareToPlay();
  /// SetPlaybackSpeed's check; true when `speed` was taken.
  bool TakeSpeed(float speed);

  std::filesystem::path source_;
  std::unique_ptr<Worker> worker_;
  bool playing_ = false;
  bool looping_ = false;
  float speed_ = 1.0f;
  double time_ = 0.0;  ///< on the worker's continuous clock (passes of a loop add up)
  double length_ = 0.0;
  double interval_ = 0.0;
  int endsReached_ = 0;
  bool failed_ = false;
  std::string error_;
  struct Shown;
  std::unique_ptr<Shown> shown_;
};

}  // namespace engine
