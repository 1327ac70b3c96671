// A speech engine that only records what it was asked, for tests of the code that speaks.
#pragma once

#include <string>
#include <vector>

#include "platform/speech_engine.h"

namespace tarvolin {

class RecordingSpeech final : public SpeechEngine {
 public:
  void FBOpenSession(int kind) override { calls.push_back("open " + std::to_string(kind)); }
  void FBAdjustSettings(int pitch, int speed, int volume) override {
    calls.push_back("adjust " + std::to_string(pitch) + " " + std::to_string(speed) + " " +
                    std::to_string(volume));
  }
  void FBSay(const std::string& text) override {
    calls.push_back("say " + text);
    said.push_back(text);
  }
  void FBSayCardName(const std::string& text) override {
    FBSay(text);
    card_names.push_back(text);
  }
  void FBEndSession() override { calls.push_back("end"); }

  // Every call in order ("open 16", "adjust 3 9 5", "say Joker", "end"), and the texts alone.
  std::vector<std::string> calls;
  std::vector<std::string> said;
  // The texts said as card names (they are in `said` too).
  std::vector<std::string> card_names;
};

}  // namespace tarvolin
