// The fixed speaker sounds: the hold cue, the card-back chirp and the jackpot fanfare.
#pragma once

#include "platform/speaker_driver.h"

namespace tarvolin {

// What decides whether the hold cue sounds.
struct HoldCueSwitches {
  bool speaker_sounds_enabled = false;  // PCSoundsEnabled
  bool event_sounds_enabled = false;    // EventsEnabled (MIDI/WAV event sounds)
  bool none_ticked = false;             // the None item of the Sound menu
};

// Three falling tones when a card is held or let go; only with speaker sounds on, MIDI/WAV
// event sounds off and None not ticked. The call returns as soon as the tones are queued and
// started, so that the table keeps taking keys while the cue sounds, and leaves the speaker
// open as a tune does (the next play, cue or the exit closes it). With `follow`, the speaker is
// still sounding the previous hold cue, and the tones are queued behind it instead of cutting
// it off, so quick holds each get their whole cue, in order. Returns the cue's length in
// milliseconds, 0 when the switches keep it silent.
int StartHoldCue(VoiceQueueDriver& driver, const HoldCueSwitches& switches, bool follow);
inline constexpr int kHoldCueMs = 340;

// Three falling tones when a card back is clicked (the caller checks that speaker sounds are
// on). Returns once it has sounded.
void PlayCardBackCue(VoiceQueueDriver& driver);

// The sweep from 440 Hz up to 1000 Hz and back for a settled natural royal flush, one tone
// at a time. Returns once the last tone has played.
void JackpotFanfare(VoiceQueueDriver& driver);

}  // namespace tarvolin
