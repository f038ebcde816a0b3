#include "platform/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>

#include "platform/backend/posix/DeadlineWait.h"
#include "platform/backend/posix/TerminationRequest.h"

// Tones and pauses go into one queue, each right after the one before, and a call returns while
// a few milliseconds of it are still queued: the samples then hold exactly the lengths asked for,
// however late the thread wakes. Close lets the rest play out. A tone is made and queued a piece
// at a time as the device takes it, so that a long one takes no more memory than a short one.

namespace {

constexpr std::int16_t kAmplitude = 8192;
// What is left in the queue when a tone or a pause returns: more than the thread oversleeps on
// a busy machine.
constexpr std::int64_t kLeadMs = 10 * SdlAudio::kBufferMs;
constexpr std::int64_t kPieceMs = 20;
constexpr std::int64_t kPieceSamples = SdlAudio::kRate * kPieceMs / 1000;
// A device that stops taking samples is given up on.
constexpr std::int64_t kStallMs = 500;

std::int64_t Samples(std::int64_t ms) { return SdlAudio::kRate * ms / 1000; }

}  // namespace

SdlAudio::SdlAudio(DeadlineWait& clock, const TerminationRequest& termination)
    : clock_(clock), termination_(termination) {}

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
    if (Drain(0) && !termination_.Pending()) Rest(kBufferMs);  // the last buffer taken from the queue still plays
    SDL_CloseAudioDevice(device_);
  }
  device_ = 0;
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
  failed_ = false;
  piece_ = {};
}

// Queues count samples of a tone (silence for frequency 0 or one that cannot be played), a
// piece whenever the queue runs low, and returns with no more than kLeadMs of them queued.
void SdlAudio::Stream(std::int64_t count, int frequency) {
  const bool audible = frequency > 0 && frequency <= kRate / 2;
  // The phase in whole samples keeps the frequency exact over any length.
  int phase = 0;
  while (count > 0) {
    if (!Drain(kLeadMs + kPieceMs)) {
      Rest(count * 1000 / kRate);
      return;
    }
    const auto n = static_cast<std::size_t>(std::min(count, kPieceSamples));
    piece_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      piece_[i] = !audible ? 0 : phase * 2 < kRate ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
      if (audible) phase = (phase + frequency) % kRate;
    }
    SDL_QueueAudio(device_, piece_.data(), static_cast<Uint32>(n * sizeof(std::int16_t)));
    count -= static_cast<std::int64_t>(n);
  }
  Drain(kLeadMs);
}

// Waits until fewer than leftMs of samples are queued (none, for 0). False when the device
// stopped taking them or the program is asked to end: the queue is then emptied.
bool SdlAudio::Drain(std::int64_t leftMs) {
  std::int64_t lastChange = clock_.NowMs();
  Uint32 last = SDL_GetQueuedAudioSize(device_);
  for (;;) {
    if (termination_.Pending()) {
      SDL_ClearQueuedAudio(device_);
      return false;
    }
    Uint32 bytes = SDL_GetQueuedAudioSize(device_);
    std::int64_t queuedMs = static_cast<std::int64_t>(bytes / sizeof(std::int16_t)) * 1000 / kRate;
    if (bytes == 0 || queuedMs < leftMs) return true;
    std::int64_t now = clock_.NowMs();
    if (bytes != last) {
      last = bytes;
      lastChange = now;
    } else if (now - lastChange > kStallMs) {
      SDL_ClearQueuedAudio(device_);
      return false;
    }
    Rest(std::max<std::int64_t>(queuedMs - leftMs, 1));
  }
}

void SdlAudio::Rest(std::int64_t ms) {
  if (ms <= 0 || termination_.Pending()) return;
  const std::int64_t until = clock_.NowMs() + ms;
  while (clock_.NowMs() < until && !termination_.Pending()) clock_.Wait(-1, termination_.Descriptor(), until);
}

void SdlAudio::Play(int frequency, int durationMs) {
  if (durationMs <= 0 || termination_.Pending()) return;
  if (!Open()) {
    Rest(durationMs);
    return;
  }
  Stream(Samples(durationMs), frequency);
}

void SdlAudio::Pause(int ms) {
  if (ms <= 0 || termination_.Pending()) return;
  if (!device_) {
    Rest(ms);
    return;
  }
  Stream(Samples(ms), 0);
}
