#include "platform/speaker_sound_driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/audio_engine.h"
#include "platform/program_folder.h"

namespace tarvolin {
namespace {

// The share of a tone that sounds in each articulation mode; it rests for the rest. Normal
// parts every note from the next by a short rest, legato holds it whole, staccato clips it.
constexpr double kSoundingShare[] = {7.0 / 8.0, 1.0, 3.0 / 4.0};
// A rest shorter than this is swallowed by the speaker's soft edges: it cannot part two notes,
// only roughen them (the jackpot sweep's tones last 4 to 10 ms), so such a tone sounds whole.
constexpr double kShortestRestMs = 1.5;
// A wait gives up this long after the queue should have played (a stalled device, or an
// offline rendering that nobody drives), so that the game never hangs on the speaker.
constexpr auto kWaitGrace = std::chrono::milliseconds(500);
// The threshold states return while this much is still to play: the mixer takes a whole device
// buffer at a time, so a caller that queues tone by tone (the jackpot sweep) must queue the
// next one before the last is taken, or every tone would be followed by a gap.
constexpr int64_t kThresholdFrames = 512;

}  // namespace

SpeakerSoundDriver::SpeakerSoundDriver(AudioEngine& engine, int max_queue_bytes)
    : engine_(engine), voice_(std::make_shared<SpeakerVoice>()), max_queue_bytes_(max_queue_bytes) {
  engine_.AddVoice(voice_);
}

SpeakerSoundDriver::~SpeakerSoundDriver() { engine_.RemoveVoice(voice_); }

SpeakerSoundDriver& SpeakerSoundDriver::Instance() {
  static SpeakerSoundDriver driver(AudioEngine::Instance());
  return driver;
}

int SpeakerSoundDriver::OpenSound() {
  if (open_) return kSoundMusicActive;
  ++session_;
  open_ = true;
  started_ = false;
  queue_bytes_ = kDefaultQueueBytes;
  tempo_ = 120;
  volume_ = 255;
  mode_ = 0;
  pitch_ = 0;
  return 1;
}

void SpeakerSoundDriver::CloseSound() {
  ++session_;
  voice_->Clear();
  open_ = false;
  started_ = false;
}

int SpeakerSoundDriver::SetVoiceQueueSize(int voice, int16_t bytes) {
  if (!open_) return kSoundNotOpen;
  if (voice != kSpeakerVoice) return kSoundBadVoice;
  if (bytes < 0) return kSoundBadCount;
  if (started_ && !voice_->Idle()) return kSoundMusicActive;
  if (bytes > max_queue_bytes_) return kSoundOutOfMemory;
  queue_bytes_ = bytes;
  return kSoundOk;
}

int SpeakerSoundDriver::SetVoiceAccent(int voice, int16_t tempo, int16_t volume, int16_t mode,
                                       int16_t pitch) {
  if (!open_) return kSoundNotOpen;
  if (voice != kSpeakerVoice) return kSoundBadVoice;
  if (tempo < 32 || tempo > 255) return kSoundBadTempo;
  if (volume < 0 || volume > 255) return kSoundBadVolume;
  if (mode < 0 || mode > 2) return kSoundBadMode;
  if (pitch < 0 || pitch > 83) return kSoundBadPitch;
  tempo_ = tempo;
  volume_ = volume;
  mode_ = mode;
  pitch_ = pitch;
  return kSoundOk;
}

int SpeakerSoundDriver::Queue(double hz, double milliseconds) {
  const int64_t queued = static_cast<int64_t>(voice_->QueuedTones());
  if ((queued + 1) * kBytesPerTone > queue_bytes_) return kSoundQueueFull;
  // The transposition moves every audible tone; rests stay rests.
  if (hz > 0 && hz <= SpeakerVoice::kHighestAudibleHz && pitch_ != 0)
    hz *= std::pow(2.0, pitch_ / 12.0);
  const double frames = milliseconds * kMixRate / 1000.0;
  const float volume = static_cast<float>(volume_) / 255.0f;
  const auto length = static_cast<int64_t>(std::llround(frames));
  auto sounding = static_cast<int64_t>(std::llround(frames * kSoundingShare[mode_]));
  if (static_cast<double>(length - sounding) < kShortestRestMs * kMixRate / 1000.0) {
    sounding = length;
  }
  voice_->Enqueue({hz, length, volume, length - sounding});
  // A started queue plays what is added to it at once (the jackpot sweep queues tone by tone).
  if (started_) engine_.Wake();
  return kSoundOk;
}

int SpeakerSoundDriver::SetVoiceNote(int voice, int16_t note, int16_t length, int16_t dots) {
  if (!open_) return kSoundNotOpen;
  if (voice != kSpeakerVoice) return kSoundBadVoice;
  if (note < 0 || note > 84) return kSoundBadNote;
  if (length < 1) return kSoundBadLength;
  if (dots < 0) return kSoundBadCount;
  // A whole note is four beats of the tempo; each dot adds half of what the last one added.
  double ms = 4.0 * 60000.0 / (static_cast<double>(tempo_) * length);
  ms *= 2.0 - std::pow(0.5, std::min<int>(dots, 8));
  // Note 37 is middle C, 46 the A of 440 Hz; the transposition is applied in Queue.
  const double hz = note == 0 ? 0.0 : 440.0 * std::pow(2.0, (note - 46) / 12.0);
  return Queue(hz, ms);
}

int SpeakerSoundDriver::SetVoiceSound(int voice, int32_t frequency, int16_t duration) {
  if (!open_) return kSoundNotOpen;
  if (voice != kSpeakerVoice) return kSoundBadVoice;
  if (frequency < 0) return kSoundBadFrequency;
  if (duration <= 0) return kSoundBadDuration;
  return Queue(frequency / 65536.0, duration * kSpeakerDurationUnitMs);
}

int SpeakerSoundDriver::StartSound() {
  if (!open_) return kSoundNotOpen;
  started_ = true;
  voice_->Start();
  engine_.Wake();
  return kSoundOk;
}

int SpeakerSoundDriver::WaitSoundState(int16_t state) {
  if (state != kQueueEmpty && state != kThreshold && state != kAllThreshold) return kSoundBadState;
  if (!open_ || voice_->Idle()) return kSoundOk;
  if (!started_) return kSoundNotStarted;
  if (InstantWaits()) {
    voice_->Clear();
    voice_->Start();
    return kSoundOk;
  }
  const auto remaining =
      std::chrono::microseconds(voice_->RemainingFrames() * 1'000'000 / kMixRate);
  const int64_t left = state == kQueueEmpty ? 0 : kThresholdFrames;
  if (!voice_->WaitUntilRemainingAtMost(
          left, std::chrono::steady_clock::now() + remaining + kWaitGrace)) {
    voice_->Clear();
    voice_->Start();
  }
  return kSoundOk;
}

}  // namespace tarvolin
