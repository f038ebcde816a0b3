// Square-wave tones through the SDL audio device, opened on demand and closed when asked, because
// an open device wakes the process many times a second even while silent.
#pragma once

#include <cstdint>
#include <vector>

class DeadlineWait;
class TerminationRequest;

class SdlAudio {
 public:
  static constexpr int kRate = 48000;
  // Small buffers keep the lengths of tones and pauses close to what was asked; a whole number
  // of milliseconds, so that the disk driver writes at the real pace.
  static constexpr int kBufferSamples = 96;
  static constexpr int kBufferMs = kBufferSamples * 1000 / kRate;

  // Waits on the backend's clock; a termination request ends every wait at once.
  SdlAudio(DeadlineWait& clock, const TerminationRequest& termination);
  ~SdlAudio() { Close(); }
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Plays a tone. A frequency that cannot be played, or no device at all, gives silence for the
  // same time; a negative duration counts as 0. A termination request cuts it short.
  void Play(int frequency, int durationMs);
  // Waits; while the device is open, as silence played after the last tone.
  void Pause(int ms);
  // Lets what is queued finish (unless the program is asked to end), then closes the device.
  void Close();

 private:
  bool Open();
  void Stream(std::int64_t count, int frequency);
  bool Drain(std::int64_t leftMs);
  void Rest(std::int64_t ms);

  DeadlineWait& clock_;
  const TerminationRequest& termination_;
  std::vector<std::int16_t> piece_;
  std::uint32_t device_ = 0;
  bool subsystem_ = false;
  bool failed_ = false;  // no device could be opened: stay silent until the next Close
};
