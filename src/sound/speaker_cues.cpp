/*
 * Plays fixed tone sequences directly on the speaker voice, in two ways. The hold cue is queued
 * and left sounding, while the card-back cue and the fanfare poll the driver and close the speaker
 * before they return.
 */
#include "sound/speaker_cues.h"

namespace tarvolin {
namespace {

// The real driver's waits end by themselves; this only keeps a driver that keeps answering
// "not yet" from holding the game for ever.
constexpr int kMaxWaitPolls = 1000;

struct CueTone {
  int hz;
  int16_t duration;
};

void WaitUntil(VoiceQueueDriver& driver, int16_t state) {
  for (int i = 0; i < kMaxWaitPolls && driver.WaitSoundState(state) != 0; ++i) {
  }
}

// The first close drops whatever was still sounding; the last one must follow the wait, or it
// would cut the cue.
void PlayCue(VoiceQueueDriver& driver, const CueTone (&tones)[3]) {
  driver.CloseSound();
  driver.OpenSound();
  for (const CueTone& t : tones)
    driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(t.hz), t.duration);
  driver.StartSound();
  WaitUntil(driver, kQueueEmpty);
  driver.CloseSound();
}

constexpr CueTone kHoldCueTones[3] = {{200, 150}, {100, 100}, {80, 90}};
// Ties the published length to the tones, so changing a duration without kHoldCueMs stops the
// build.
static_assert((150 + 100 + 90) * kSpeakerDurationUnitMs == kHoldCueMs);

bool HoldCueSounds(const HoldCueSwitches& s) {
  return s.speaker_sounds_enabled && !s.event_sounds_enabled && !s.none_ticked;
}

}  // namespace

int StartHoldCue(VoiceQueueDriver& driver, const HoldCueSwitches& switches, bool follow) {
  if (!HoldCueSounds(switches)) return 0;
  // Reopening would discard the previous cue, so a following one just adds its tones to the open
  // queue.
  if (!follow) {
    driver.CloseSound();
    driver.OpenSound();
  }
  int length = 0;
  for (const CueTone& t : kHoldCueTones) {
    driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(t.hz), t.duration);
    length += t.duration;
  }
  driver.StartSound();
  return static_cast<int>(length * kSpeakerDurationUnitMs);
}

void PlayCardBackCue(VoiceQueueDriver& driver) {
  static constexpr CueTone kTones[3] = {{1500, 50}, {1000, 50}, {800, 40}};
  PlayCue(driver, kTones);
}

void JackpotFanfare(VoiceQueueDriver& driver) {
  auto tone = [&driver](int f) {
    // f / 100 to the nearest whole number, halves to the even neighbour (4.5 gives 4).
    const int q = f / 100, r = f % 100;
    // Higher tones last longer: 440 Hz gives 4 units, 550 Hz gives 6 and 1000 Hz gives 10.
    const int duration = (r > 50 || (r == 50 && q % 2 != 0)) ? q + 1 : q;
    driver.SetVoiceSound(kSpeakerVoice, SoundFrequency(f), static_cast<int16_t>(duration));
    driver.StartSound();
    WaitUntil(driver, kThreshold);
  };
  driver.OpenSound();
  for (int f = 440; f <= 1000; f += 5) tone(f);
  for (int f = 1000; f >= 440; f -= 5) tone(f);
  driver.CloseSound();
}

}  // namespace tarvolin
