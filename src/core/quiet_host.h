// A host that shows and sounds nothing, with a clock that moves only when waited on: for running
// the machine without a window (the command-line tool, the fuzz targets).
#pragma once

#include <string>

#include "core/game_host.h"

namespace tarvolin {

class QuietHost : public GameHost {
 public:
  void Delay(double seconds) override { now_ += seconds; }
  double Now() override { return now_; }
  void ShowCardFace(int, CardCode) override {}
  void ShowCardBack(int) override {}
  void PlayEventSound(const std::string&) override {}
  void PlayHoldCue() override {}
  void JackpotFanfare() override {}
  void ReadCardAloud(CardCode) override {}
  void Say(const std::string&) override {}
  void CheckResources() override {}
  void ShowBrokeDialog() override {}
  void StateChanged() override {}

 private:
  double now_ = 1000;
};

}  // namespace tarvolin
