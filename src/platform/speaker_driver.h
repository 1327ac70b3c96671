// The sound driver's voice-queue calls for the PC speaker, as an interface with its result codes.
#pragma once

#include <cstdint>

namespace tarvolin {

// Results of the driver's calls. Only 0 and kSoundOutOfMemory carry a meaning for callers that
// negotiate a queue size; the others say why a call did nothing.
inline constexpr int kSoundOk = 0;
inline constexpr int kSoundNotOpen = -1;
inline constexpr int kSoundOutOfMemory = -2;
inline constexpr int kSoundMusicActive = -3;
inline constexpr int kSoundQueueFull = -4;
inline constexpr int kSoundBadNote = -5;
inline constexpr int kSoundBadLength = -6;
inline constexpr int kSoundBadCount = -7;
inline constexpr int kSoundBadTempo = -8;
inline constexpr int kSoundBadVolume = -9;
inline constexpr int kSoundBadMode = -10;
inline constexpr int kSoundBadPitch = -12;
inline constexpr int kSoundBadFrequency = -13;
inline constexpr int kSoundBadDuration = -14;
inline constexpr int kSoundBadState = -16;
inline constexpr int kSoundBadVoice = -17;
inline constexpr int kSoundNotStarted = -18;

// WaitSoundState's states: the queue has played, or fallen below its threshold (which is 0).
inline constexpr int16_t kQueueEmpty = 0;
inline constexpr int16_t kThreshold = 1;
inline constexpr int16_t kAllThreshold = 2;

// The speaker has one voice.
inline constexpr int kSpeakerVoice = 1;

// A SetVoiceSound frequency is hertz in the high 16 bits and a fraction in the low 16 bits.
constexpr int32_t SoundFrequency(int hz) { return static_cast<int32_t>(hz) * 65536; }

// One duration unit of SetVoiceSound, in milliseconds. It is fixed: tempo never stretches a
// SetVoiceSound tone, so the short cues stay short whatever a tune set before them.
inline constexpr double kSpeakerDurationUnitMs = 1.0;

class VoiceQueueDriver {
 public:
  virtual ~VoiceQueueDriver() = default;
  // Gains the speaker: the number of voices (1), or kSoundMusicActive when it is already held
  // (the queue is then kept as it is).
  virtual int OpenSound() = 0;
  // Releases the speaker, cutting off the sounding tone and discarding the queue.
  virtual void CloseSound() = 0;
  // Sizes the note queue in bytes: 0, or kSoundOutOfMemory when that much cannot be had.
  virtual int SetVoiceQueueSize(int voice, int16_t bytes) = 0;
  // Tempo (quarter notes a minute), volume 0..255, mode 0 normal / 1 legato / 2 staccato,
  // transposition in half steps, for the tones queued after it.
  virtual int SetVoiceAccent(int voice, int16_t tempo, int16_t volume, int16_t mode,
                             int16_t pitch) = 0;
  // Queues note 1..84 (0 a rest) as a 1/length note with `dots` dots, timed by the tempo.
  virtual int SetVoiceNote(int voice, int16_t note, int16_t length, int16_t dots) = 0;
  // Queues a tone of `frequency` (see SoundFrequency) for `duration` units.
  virtual int SetVoiceSound(int voice, int32_t frequency, int16_t duration) = 0;
  // Starts playing the queue; the call returns at once.
  virtual int StartSound() = 0;
  // Blocks until the queue reaches `state`; 0 then.
  virtual int WaitSoundState(int16_t state) = 0;
};

}  // namespace tarvolin
