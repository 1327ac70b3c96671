// Everything the game asks of the world outside it: time, pictures, sound, speech, dialogs.
#pragma once

#include <string>

#include "core/card.h"

namespace tarvolin {

class GameHost {
 public:
  virtual ~GameHost() = default;

  // Waits while window events keep being processed (timers fire, clicks are handled).
  virtual void Delay(double seconds) = 0;
  // The wall clock in seconds, for the playing time.
  virtual double Now() = 0;
  // True once the window is being closed: the running procedure should finish at once.
  virtual bool Hurry() { return false; }

  // Paints the face of `code` into position pos (1..5) through the transition engine.
  virtual void ShowCardFace(int pos, CardCode code) = 0;
  // Paints the selected card back straight into position pos, without an effect.
  virtual void ShowCardBack(int pos) = 0;

  virtual void PlayEventSound(const std::string& event) = 0;
  // The short speaker cue of a hold toggle; the sound settings decide whether it sounds.
  virtual void PlayHoldCue() = 0;
  virtual void JackpotFanfare() = 0;
  virtual void ReadCardAloud(CardCode code) = 0;
  virtual void Say(const std::string& text) = 0;

  virtual void CheckResources() = 0;
  // Shows the broke dialog modally and returns when it is closed.
  virtual void ShowBrokeDialog() = 0;

  // The table state changed: show it.
  virtual void StateChanged() = 0;
};

}  // namespace tarvolin
