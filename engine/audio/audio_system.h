#pragma once
// The audio of the running game: the device, the decoded clips and the channels that audio
// sources play on. One per Runtime, which owns it (Runtime::AddSystem); it owns its device, so
// nothing it plays outlives the device. Sources find it through their runtime.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace engine {

class AudioDevice;
class Runtime;

struct AudioSystemDef {
  /// Channels shared by all audio sources and their one-shots; default 16.
  int sourceChannels = 16;
};

/// A claim on one source channel: valid until the channel is claimed again.
struct AudioChannelTicket {
  int slot = -1;
  uint32_t generation = 0;
};

class AudioSystem {
 public:
  AudioSystem(Runtime& runtime, std::unique_ptr<AudioDevice> device, const AudioSystemDef& def = {});
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioDevice& Device() { return *device_; }
  /// Unique per system for the process, so a claim never outlives the system it came from.
  uint64_t Serial() const { return serial_; }

  /// The device's sound for `clip` at `pitch` (decoded and speed-changed once, then cached), or
  /// why the file cannot be decoded or changed in speed.
  Result<int> SoundFor(const AudioClip& clip, float pitch);

  /// A free channel (one whose sound has ended), or an invalid ticket when all play.
  AudioChannelTicket Claim();
  /// The ticket's channel number while the ticket still holds it, else -1.
  int ChannelOf(AudioChannelTicket ticket) const;

 private:
  std::unique_ptr<AudioDevice> device_;
  int firstChannel_ = -1;
  std::vector<uint32_t> generations_;
  /// Decoded sounds by file and pitch in hundredths.
  std::map<std::pair<std::filesystem::path, int>, int> sounds_;
  uint64_t serial_ = 0;
};

}  // namespace engine
