// Starting 1,000 one-shots: our sound pool (stream choice, stealing, volumes) against bare
// Mix_PlayChannel calls on the same open mixer. Goal: at most 1.5.
//
// Not met with room on the development machine (1.5-1.6 under load): a profile (perf, 3,000
// rounds) puts a third of all time in the clock read of SDL_GetTicks inside Mix_PlayChannel (37 ns
// a call on this VM) and shows our device's own start, without the pool, at 0.99-1.03 of the
// baseline. The pool's part, about 25 ns a shot, is spread over its checks (pool, file id, rate,
// volume), the playing state of its six streams, the scan for a free or the oldest least
// important stream and the stream's bookkeeping, with no single hot spot; a bare start costs
// 52-55 ns here, so the goal with room leaves under 20 ns for all of that. See README.md,
// "Benchmarks".
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/common/ratio.h"
#include "engine/audio/sdl_mixer/sdl_mixer_device.h"
#include "engine/audio/sound_pool.h"
#include "tests/engine/audio/wav_fixture.h"

int main() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path wav = std::filesystem::temp_directory_path() / "prankpose-bench-shot.wav";
  engine::WriteSineWav(wav, 0.2);
  engine::Result<std::unique_ptr<engine::SdlMixerDevice>> opened = engine::SdlMixerDevice::Open();
  if (opened.HasError()) {
    std::fprintf(stderr, "no audio output: %s\n", opened.GetError().c_str());
    return 1;
  }
  const std::unique_ptr<engine::SdlMixerDevice> device = std::move(opened).Get();
  constexpr int kStreams = 6;
  constexpr int kShots = 1000;
  engine::SoundPool pool(*device, {.streams = kStreams});
  const engine::SoundFileId file = pool.Load(wav);
  const int baseFirst = device->ReserveChannels(kStreams);
  Mix_Chunk* chunk = Mix_LoadWAV(wav.c_str());

  auto ours = [&] {
    for (int i = 0; i < kShots; ++i) pool.Play(file, {.left = 1.0f, .priority = 1});
  };
  auto baseline = [&] {
    for (int i = 0; i < kShots; ++i) {
      Mix_Volume(baseFirst + i % kStreams, MIX_MAX_VOLUME);
      Mix_PlayChannel(baseFirst + i % kStreams, chunk, 0);
    }
  };
  bench::CompareRatio("sound_play", ours, baseline, 15);
  Mix_HaltChannel(-1);
  Mix_FreeChunk(chunk);
  std::filesystem::remove(wav);
  return 0;
}
