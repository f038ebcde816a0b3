#include "platform/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

// Tones and pauses go into one queue, each right after the one before, and a call returns while
// a few milliseconds of it are still queued: the samples then hold exactly the lengths asked for,
// however late the thread wakes. Close lets the rest play out.

namespace {

constexpr std::int16_t kAmplitude = 8192;
// What is left in the queue when a tone or a pause returns: more than the thread oversleeps on
// a busy machine.
constexpr std::int64_t kLeadMs = 10 * SdlAudio::kBufferMs;
// A device that stops taking samples is given up on.
constexpr std::int64_t kStallMs = 500;

std::int64_t Now() { return static_cast<std::int64_t>(SDL_GetTicks64()); }

}  // namespace

bool SdlAudio::Open() {
  if (device_) return true;
  if (failed_) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failed_ = true;
    return false;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    Close();
    failed_ = true;
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::Close() {
  if (device_) {
    Drain(0);
    SDL_Delay(kBufferMs);  // the last buffer taken from the queue still plays
    SDL_CloseAudioDevice(device_);
  }
  device_ = 0;
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
  failed_ = false;
}

void SdlAudio::Queue(std::size_t count, int frequency) {
  std::vector<std::int16_t> samples(count, 0);
  if (frequency > 0 && frequency <= kRate / 2) {
    // The phase in whole samples keeps the frequency exact over any length.
    for (std::size_t i = 0; i < count; ++i) {
      std::int64_t phase = static_cast<std::int64_t>(i) * frequency % kRate;
      samples[i] = phase * 2 < kRate ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
    }
  }
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(count * sizeof(std::int16_t)));
}

// Waits until no more than leftMs of samples are queued.
void SdlAudio::Drain(std::int64_t leftMs) {
  std::int64_t lastChange = Now();
  Uint32 last = SDL_GetQueuedAudioSize(device_);
  for (;;) {
    Uint32 bytes = SDL_GetQueuedAudioSize(device_);
    std::int64_t queuedMs = static_cast<std::int64_t>(bytes / sizeof(std::int16_t)) * 1000 / kRate;
    if (bytes == 0 || queuedMs < leftMs) return;
    std::int64_t now = Now();
    if (bytes != last) {
      last = bytes;
      lastChange = now;
    } else if (now - lastChange > kStallMs) {
      SDL_ClearQueuedAudio(device_);
      return;
    }
    SDL_Delay(static_cast<Uint32>(std::max<std::int64_t>(queuedMs - leftMs, 1)));
  }
}

void SdlAudio::Play(int frequency, int durationMs) {
  if (durationMs <= 0) return;
  if (!Open()) {
    SDL_Delay(static_cast<Uint32>(durationMs));
    return;
  }
  Queue(static_cast<std::size_t>(static_cast<std::int64_t>(kRate) * durationMs / 1000), frequency);
  Drain(kLeadMs);
}

void SdlAudio::Pause(int ms) {
  if (ms <= 0) return;
  if (!device_) {
    SDL_Delay(static_cast<Uint32>(ms));
    return;
  }
  Queue(static_cast<std::size_t>(static_cast<std::int64_t>(kRate) * ms / 1000), 0);
  Drain(kLeadMs);
}
