// Square-wave tones through the SDL audio device, opened on demand and closed when asked, because
// an open device wakes the process many times a second even while silent.
#pragma once

#include <cstdint>

class SdlAudio {
 public:
  static constexpr int kRate = 48000;
  // Small buffers keep the lengths of tones and pauses close to what was asked; a whole number
  // of milliseconds, so that the disk driver writes at the real pace.
  static constexpr int kBufferSamples = 96;
  static constexpr int kBufferMs = kBufferSamples * 1000 / kRate;

  SdlAudio() = default;
  ~SdlAudio() { Close(); }
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Plays a tone. A frequency that cannot be played, or no device at all, gives silence for the
  // same time; a negative duration counts as 0.
  void Play(int frequency, int durationMs);
  // Waits; while the device is open, as silence played after the last tone.
  void Pause(int ms);
  // Lets what is queued finish, then closes the device.
  void Close();
  bool IsOpen() const { return device_ != 0; }

 private:
  bool Open();
  void Queue(std::size_t count, int frequency);
  void Drain(std::int64_t leftMs);

  std::uint32_t device_ = 0;
  bool subsystem_ = false;
  bool failed_ = false;  // no device could be opened: stay silent until the next Close
};
