// The browser build's audio device: each channel is a WebAudio source through a left and a right
// gain. WAV files are decoded here (WebAudio's own decoder answers only later, and a sound's length
// must be known when it loads) and handed over as AudioBuffers. A browser keeps its AudioContext
// suspended until the player touches, clicks or presses a key, so the page resumes it at the first
// such gesture; sounds started before then play from that moment.
#include "engine/audio/webaudio/webaudio_device.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "engine/audio/detail/wav_file.h"
#include "engine/core/files.h"

namespace engine {
namespace {

// 1 when the page has WebAudio; the context is made once, and resumed at the first gesture.
EM_JS(int, prankpose_audio_open, (), {
  if (Module.prankposeAudio) return 1;
  if (typeof window === "undefined") return 0;
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const ctx = new Context({latencyHint: "interactive"});
  const audio = {ctx: ctx, buffers: [null], sounds: [null], channels: []};
  Module.prankposeAudio = audio;
  // The first gesture lets the context play; one the game holds (the page in the background)
  // stays held until the game lets it go.
  const resume = () => {
    if (ctx.state === "suspended" && !audio.held) ctx.resume();
  };
  for (const name of ["pointerdown", "touchend", "mousedown", "keydown"]) window.addEventListener(name, resume, true);
  audio.start = (channel, sound, passes, offset) => {
    const ch = audio.channels[channel];
    if (ch.source) {
      ch.source.onended = null;
      ch.source.stop();
      ch.source.disconnect();
    }
    const s = audio.sounds[sound];
    const source = ctx.createBufferSource();
    source.buffer = s.buffer;
    source.playbackRate.value = s.rate;
    const pass = s.buffer.duration / s.rate;
    source.loop = passes !== 1;
    source.connect(ch.input);
    source.onended = () => {
      if (ch.source !== source) return;
      ch.source = null;
      ch.playing = false;
    };
    const now = ctx.currentTime;
    source.start(now, (offset % pass) * s.rate);
    if (passes > 0) source.stop(now + passes * pass - offset);
    Object.assign(ch, {source: source, playing: true, paused: false, sound: sound, passes: passes, startedAt: now - offset});
  };
  return 1;
});

// A buffer of `frames` interleaved float frames; its number.
EM_JS(int, prankpose_audio_buffer, (const float* samples, int frames, int channels, int rate), {
  const audio = Module.prankposeAudio;
  const buffer = audio.ctx.createBuffer(channels, frames, rate);
  const all = HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * channels);
  for (let c = 0; c < channels; ++c) {
    const out = buffer.getChannelData(c);
    for (let f = 0; f < frames; ++f) out[f] = all[f * channels + c];
  }
  audio.buffers.push(buffer);
  return audio.buffers.length - 1;
});

// A sound is a buffer and the rate it plays at; its number.
EM_JS(int, prankpose_audio_sound, (int buffer, float rate), {
  const audio = Module.prankposeAudio;
  audio.sounds.push({buffer: audio.buffers[buffer], rate: rate});
  return audio.sounds.length - 1;
});

EM_JS(void, prankpose_audio_free, (int sound), { Module.prankposeAudio.sounds[sound] = null; });

// Makes channels up to `count`: source -> splitter -> left and right gains -> merger -> output.
EM_JS(void, prankpose_audio_channels, (int count), {
  const audio = Module.prankposeAudio;
  while (audio.channels.length < count) {
    const ctx = audio.ctx;
    const splitter = ctx.createChannelSplitter(2);
    const merger = ctx.createChannelMerger(2);
    const left = ctx.createGain();
    const right = ctx.createGain();
    splitter.connect(left, 0);
    splitter.connect(right, 1);
    left.connect(merger, 0, 0);
    right.connect(merger, 0, 1);
    merger.connect(ctx.destination);
    // A mono sound reaches both sides.
    const input = ctx.createGain();
    input.channelCount = 2;
    input.channelCountMode = "explicit";
    input.channelInterpretation = "speakers";
    input.connect(splitter);
    audio.channels.push({input: input, left: left, right: right, source: null, playing: false, paused: false,
                         sound: null, passes: 0, startedAt: 0, offset: 0});
  }
});

// Starts `sound` on `channel` from `offset` seconds into its passes; `passes` 0 plays forever.
EM_JS(void, prankpose_audio_start, (int channel, int sound, int passes, double offset), {
  Module.prankposeAudio.start(channel, sound, passes, offset);
});

EM_JS(void, prankpose_audio_volume, (int channel, float left, float right), {
  const ch = Module.prankposeAudio.channels[channel];
  ch.left.gain.value = left;
  ch.right.gain.value = right;
});

// 0 stop, 1 pause (the place is kept), 2 resume from it.
EM_JS(void, prankpose_audio_control, (int channel, int what), {
  const audio = Module.prankposeAudio;
  const ch = audio.channels[channel];
  if (what === 2) {
    if (ch.playing && ch.paused) audio.start(channel, ch.sound, ch.passes, ch.offset);
    return;
  }
  if (what === 1 && (!ch.playing || ch.paused)) return;
  if (ch.source) {
    ch.source.onended = null;
    ch.source.stop();
    ch.source.disconnect();
    ch.source = null;
  }
  if (what === 0) {
    ch.playing = false;
    ch.paused = false;
  } else {
    ch.paused = true;
    ch.offset = audio.ctx.currentTime - ch.startedAt;
  }
});

// Holds the whole context where it is, or lets it go on (a gesture may still be needed).
EM_JS(void, prankpose_audio_hold, (int held), {
  const audio = Module.prankposeAudio;
  audio.held = held !== 0;
  if (audio.held) audio.ctx.suspend();
  else audio.ctx.resume();
});

// Bit i of the 32-bit words at `out` for channel first + i: playing (or paused).
EM_JS(void, prankpose_audio_playing, (int first, int count, uint32_t* out), {
  const channels = Module.prankposeAudio.channels;
  let low = 0, high = 0;
  for (let i = 0; i < count; ++i) {
    const ch = channels[first + i];
    if (!ch || !ch.playing) continue;
    if (i < 32) low |= 1 << i;
    else high |= 1 << (i - 32);
  }
  HEAPU32[out >> 2] = low >>> 0;
  HEAPU32[(out >> 2) + 1] = high >>> 0;
});

constexpr int kChannels = 64;

}  // namespace

Result<std::unique_ptr<WebAudioDevice>> WebAudioDevice::Open() {
  if (!prankpose_audio_open()) return Failure{"no WebAudio here (no page, or a browser without it)"};
  prankpose_audio_channels(kChannels);
  return std::unique_ptr<WebAudioDevice>(new WebAudioDevice());
}

int WebAudioDevice::ReserveChannels(int count) {
  if (count < 0 || reserved_ + count > kChannels) return -1;
  const int first = reserved_;
  reserved_ += count;
  return first;
}

Result<int> WebAudioDevice::LoadSound(const std::filesystem::path& file) {
  FileResult<std::vector<std::uint8_t>> bytes = Files::ReadBytes(file);
  if (!bytes.Ok()) return Failure{bytes.message};
  const Result<detail::WavSound> wav = detail::ParseWav(bytes.value);
  if (wav.HasError()) return wav.ErrorIn(file.string());
  const detail::WavSound& sound = wav.Get();
  const int frames = int(sound.samples.size() / size_t(sound.channels));
  if (frames == 0) return Failure{file.string() + ": it holds no samples"};
  const int buffer = prankpose_audio_buffer(sound.samples.data(), frames, sound.channels, sound.sampleRate);
  return AddSound(buffer, double(frames) / sound.sampleRate, 1.0f);
}

int WebAudioDevice::AddSound(int buffer, double seconds, float rate) {
  const int number = prankpose_audio_sound(buffer, rate);
  if (size_t(number) >= sounds_.size()) sounds_.resize(size_t(number) + 1);
  sounds_[size_t(number)] = {.buffer = buffer, .seconds = seconds, .rate = rate};
  return number;
}

int WebAudioDevice::ResampleSound(int sound, float rate) {
  if (!Known(sound) || !(rate > 0.0f)) return 0;
  const Sound& s = sounds_[size_t(sound)];
  // The same samples played faster: shorter and higher, as the desktop's resampled copy is.
  return AddSound(s.buffer, s.seconds / rate, s.rate * rate);
}

void WebAudioDevice::FreeSound(int sound) {
  if (!Known(sound)) return;
  prankpose_audio_free(sound);
  sounds_[size_t(sound)] = {};
}

double WebAudioDevice::SoundSeconds(int sound) const { return Known(sound) ? sounds_[size_t(sound)].seconds : 0.0; }

bool WebAudioDevice::Play(int channel, int sound, int repetitions) {
  if (!ValidChannel(channel) || !Known(sound) || repetitions < -1) return false;
  prankpose_audio_start(channel, sound, repetitions < 0 ? 0 : repetitions + 1, 0.0);
  return true;
}

void WebAudioDevice::SetVolume(int channel, float left, float right) {
  if (ValidChannel(channel)) prankpose_audio_volume(channel, left, right);
}

void WebAudioDevice::Stop(int channel) {
  if (ValidChannel(channel)) prankpose_audio_control(channel, 0);
}

void WebAudioDevice::Pause(int channel) {
  if (ValidChannel(channel)) prankpose_audio_control(channel, 1);
}

void WebAudioDevice::Resume(int channel) {
  if (ValidChannel(channel)) prankpose_audio_control(channel, 2);
}

// The context's own suspension holds every source where it is, and keeps a channel paused by the
// game paused.
void WebAudioDevice::SetSuspended(bool suspended) { prankpose_audio_hold(suspended ? 1 : 0); }

bool WebAudioDevice::IsPlaying(int channel) const {
  return ValidChannel(channel) && (PlayingMask(channel, 1) & 1u) != 0;
}

uint64_t WebAudioDevice::PlayingMask(int first, int count) const {
  if (count <= 0 || first < 0) return 0;
  uint32_t words[2] = {0, 0};
  prankpose_audio_playing(first, std::min({count, 64, kChannels - first}), words);
  return uint64_t(words[0]) | uint64_t(words[1]) << 32;
}

bool WebAudioDevice::ValidChannel(int channel) const { return channel >= 0 && channel < kChannels; }

bool WebAudioDevice::Known(int sound) const {
  return sound > 0 && size_t(sound) < sounds_.size() && sounds_[size_t(sound)].buffer != 0;
}

}  // namespace engine
