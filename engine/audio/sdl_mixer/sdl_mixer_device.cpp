#include "engine/audio/sdl_mixer/sdl_mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

#include "engine/audio/detail/resample.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;

// SDL_mixer reports ends through one global callback, on its audio thread. A channel plays while
// its starts outnumber its ends: every start yields exactly one end (natural, halted or replaced).
// process-wide: the mixer has one output for the process
std::array<std::atomic<uint32_t>, SdlMixerDevice::kMaxChannels> gStarts{};
// process-wide: as gStarts
std::array<std::atomic<uint32_t>, SdlMixerDevice::kMaxChannels> gEnds{};
std::atomic<bool> gOpen{false};  // process-wide: as gStarts

void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < SdlMixerDevice::kMaxChannels) gEnds[static_cast<size_t>(channel)].fetch_add(1);
}

int Volume128(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

Result<std::unique_ptr<SdlMixerDevice>> SdlMixerDevice::Open(WarnFn warn) {
  // SDL_mixer's own flag covers another copy of this code (the plug-in beside a direct user).
  if (gOpen.exchange(true)) return Failure{"an SDL_mixer device is already open"};
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
    gOpen = false;
    return Failure{"an SDL_mixer device is already open"};
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    gOpen = false;
    return Fail("SDL audio: {}", SDL_GetError());
  }
  Mix_Init(MIX_INIT_OGG);
  // No allowed changes: SDL converts for the hardware, so every chunk is 16-bit stereo at 44.1 kHz.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, 512, nullptr, 0) != 0) {
    Failure failed = Fail("SDL_mixer: {}", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
    return failed;
  }
  Mix_AllocateChannels(0);
  for (size_t i = 0; i < gStarts.size(); ++i) gEnds[i] = gStarts[i].load();
  Mix_ChannelFinished(&OnChannelFinished);
  auto device = std::unique_ptr<SdlMixerDevice>(new SdlMixerDevice());
  device->warn_ = warn;
  return device;
}

SdlMixerDevice::~SdlMixerDevice() {
  Mix_HaltChannel(-1);
  Mix_ChannelFinished(nullptr);
  for (Sound& s : sounds_)
    if (s.chunk) Mix_FreeChunk(s.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
}

int SdlMixerDevice::ReserveChannels(int count) {
  if (count <= 0 || reserved_ + count > kMaxChannels) return -1;
  const int first = reserved_;
  reserved_ += count;
  Mix_AllocateChannels(reserved_);
  return first;
}

Result<int> SdlMixerDevice::LoadSound(const std::filesystem::path& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) return Fail("{}: {}", file.string(), Mix_GetError());
  sounds_.push_back({chunk, {}});
  return static_cast<int>(sounds_.size());
}

Mix_Chunk* SdlMixerDevice::Chunk(int sound) const {
  return sound >= 1 && sound <= static_cast<int>(sounds_.size()) ? sounds_[static_cast<size_t>(sound - 1)].chunk
                                                                  : nullptr;
}

int SdlMixerDevice::ResampleSound(int sound, float rate) {
  const Mix_Chunk* source = Chunk(sound);
  if (!source || !(rate > 0.0f)) return 0;
  const std::span<const std::int16_t> in(reinterpret_cast<const std::int16_t*>(source->abuf),
                                         source->alen / sizeof(std::int16_t));
  Sound s;
  s.samples = detail::ResampleInterleaved(in, kOutputChannels, rate);
  s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.samples.data()),
                              static_cast<Uint32>(s.samples.size() * sizeof(std::int16_t)));
  if (!s.chunk) return 0;
  s.chunk->volume = source->volume;
  sounds_.push_back(std::move(s));
  return static_cast<int>(sounds_.size());
}

void SdlMixerDevice::FreeSound(int sound) {
  Mix_Chunk* chunk = Chunk(sound);
  if (!chunk) return;
  // A chunk must not be freed while a channel still mixes it.
  for (int c = 0; c < reserved_; ++c)
    if (Mix_GetChunk(c) == chunk && Mix_Playing(c)) Mix_HaltChannel(c);
  Mix_FreeChunk(chunk);
  Sound& s = sounds_[static_cast<size_t>(sound - 1)];
  s.chunk = nullptr;
  s.samples = {};
}

double SdlMixerDevice::SoundSeconds(int sound) const {
  const Mix_Chunk* chunk = Chunk(sound);
  if (!chunk) return 0.0;
  return static_cast<double>(chunk->alen) / (kFrequency * kOutputChannels * sizeof(std::int16_t));
}

bool SdlMixerDevice::Play(int channel, int sound, int repetitions) {
  Mix_Chunk* chunk = Chunk(sound);
  if (!ValidChannel(channel) || !chunk) return false;
  const auto c = static_cast<size_t>(channel);
  // Only this thread counts starts, so a plain release store does (no locked add on the hot path).
  gStarts[c].store(gStarts[c].load(std::memory_order_relaxed) + 1, std::memory_order_release);
  if (Mix_PlayChannel(channel, chunk, repetitions < 0 ? -1 : repetitions) < 0) {
    gEnds[c].fetch_add(1);  // the start that did not happen ends at once
    if (warn_) warn_(fmt::format("SDL_mixer could not play on channel {}: {}", channel, Mix_GetError()));
    return false;
  }
  return true;
}

void SdlMixerDevice::SetVolume(int channel, float left, float right) {
  if (!ValidChannel(channel)) return;
  const float loudest = std::max(std::clamp(left, 0.0f, 1.0f), std::clamp(right, 0.0f, 1.0f));
  const auto c = static_cast<size_t>(channel);
  const int volume = Volume128(loudest);
  if (volume != volumes_[c]) {
    Mix_Volume(channel, volume);
    volumes_[c] = volume;
  }
  // Panning is an effect on the channel; it is registered only while the sides differ.
  if (left != right && loudest > 0.0f) {
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(std::clamp(left, 0.0f, 1.0f) / loudest * 255)),
                   static_cast<Uint8>(std::lround(std::clamp(right, 0.0f, 1.0f) / loudest * 255)));
    panned_[c] = true;
  } else if (panned_[c]) {
    Mix_SetPanning(channel, 255, 255);
    panned_[c] = false;
  }
}

void SdlMixerDevice::Stop(int channel) {
  if (ValidChannel(channel)) Mix_HaltChannel(channel);
}

void SdlMixerDevice::Pause(int channel) {
  if (ValidChannel(channel)) Mix_Pause(channel);
}

void SdlMixerDevice::Resume(int channel) {
  if (ValidChannel(channel)) Mix_Resume(channel);
}

void SdlMixerDevice::SetSuspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (!suspended) {
    for (const int channel : held_) Mix_Resume(channel);
    held_.clear();
    return;
  }
  // Only what plays now: a channel the game paused must not be resumed with the rest.
  for (int channel = 0; channel < reserved_; ++channel)
    if (Mix_Playing(channel) && !Mix_Paused(channel)) {
      Mix_Pause(channel);
      held_.push_back(channel);
    }
}

bool SdlMixerDevice::IsPlaying(int channel) const {
  if (!ValidChannel(channel)) return false;
  const auto c = static_cast<size_t>(channel);
  return gStarts[c].load(std::memory_order_relaxed) != gEnds[c].load(std::memory_order_acquire);
}

uint64_t SdlMixerDevice::PlayingMask(int first, int count) const {
  // The range checked once, not per channel: the pool asks before every shot.
  const int end = std::min({first + count, first + 64, reserved_});
  uint64_t mask = 0;
  for (int ch = std::max(first, 0); ch < end; ++ch) {
    const auto c = static_cast<size_t>(ch);
    const bool playing = gStarts[c].load(std::memory_order_relaxed) != gEnds[c].load(std::memory_order_acquire);
    mask |= uint64_t{playing} << (ch - first);
  }
  return mask;
}

}  // namespace engine
