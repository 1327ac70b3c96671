// The voice-queue driver that plays on the audio engine's speaker voice.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/speaker_driver.h"
#include "platform/speaker_voice.h"

namespace tarvolin {

class AudioEngine;

class SpeakerSoundDriver : public VoiceQueueDriver {
 public:
  // Bytes one queued tone takes from the queue's budget.
  static constexpr int kBytesPerTone = 6;
  // The queue's budget before any SetVoiceQueueSize.
  static constexpr int kDefaultQueueBytes = 192;

  // `max_queue_bytes` is the most the queue may be given; a larger size is refused with
  // kSoundOutOfMemory, as a driver short of memory would.
  explicit SpeakerSoundDriver(AudioEngine& engine, int max_queue_bytes = 32767);
  ~SpeakerSoundDriver() override;
  SpeakerSoundDriver(const SpeakerSoundDriver&) = delete;
  SpeakerSoundDriver& operator=(const SpeakerSoundDriver&) = delete;

  // The program's speaker, on AudioEngine::Instance().
  static SpeakerSoundDriver& Instance();

  int OpenSound() override;
  void CloseSound() override;
  int SetVoiceQueueSize(int voice, int16_t bytes) override;
  int SetVoiceAccent(int voice, int16_t tempo, int16_t volume, int16_t mode,
                     int16_t pitch) override;
  int SetVoiceNote(int voice, int16_t note, int16_t length, int16_t dots) override;
  int SetVoiceSound(int voice, int32_t frequency, int16_t duration) override;
  int StartSound() override;
  int WaitSoundState(int16_t state) override;

  const std::shared_ptr<SpeakerVoice>& voice() const { return voice_; }
  // Changes at every OpenSound and CloseSound: whoever queued tones can tell whether the
  // speaker still holds them or has been taken over since.
  uint64_t session() const { return session_; }

 private:
  int Queue(double hz, double milliseconds);

  AudioEngine& engine_;
  std::shared_ptr<SpeakerVoice> voice_;
  int max_queue_bytes_;
  bool open_ = false;
  bool started_ = false;
  int queue_bytes_ = kDefaultQueueBytes;
  int16_t tempo_ = 120, volume_ = 255, mode_ = 0, pitch_ = 0;
  uint64_t session_ = 0;
};

}  // namespace tarvolin
