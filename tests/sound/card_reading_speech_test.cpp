// A deal read aloud through the real speech engine and the mixer, listened to in the capture.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio_engine.h"
#include "platform/speech_espeak.h"
#include "platform/wave_file.h"
#include "sound/card_reader.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using namespace std::chrono_literals;

constexpr float kLoud = 1.0f / 512;
constexpr int kFramesPerMs = kMixRate / 1000;

// One text as the engine says it alone, with the settings of the deal.
std::vector<float> Alone(const std::string& text, int speed, bool card_name) {
  EspeakSpeech speech(EspeakSpeech::Output::kVoiceOnly);
  speech.FBOpenSession(kSpeechEngine16);
  speech.FBAdjustSettings(3, speed, 5);
  if (card_name) {
    speech.FBSayCardName(text);
  } else {
    speech.FBSay(text);
  }
  EXPECT_TRUE(speech.WaitUntilSynthesised(10s));
  std::vector<float> mono(static_cast<size_t>(speech.Voice()->QueuedFrames()));
  std::vector<float> block(2 * mono.size(), 0.0f);
  speech.Voice()->MixInto(block.data(), static_cast<int>(mono.size()));
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = block[2 * i];
  return mono;
}

size_t FirstLoud(const std::vector<float>& s, size_t from = 0) {
  for (size_t i = from; i < s.size(); ++i)
    if (std::fabs(s[i]) > kLoud) return i;
  return s.size();
}

// The loudness of every 5-ms block.
std::vector<double> Envelope(const std::vector<float>& s, size_t from, size_t frames) {
  constexpr size_t kBlock = 5 * kFramesPerMs;
  std::vector<double> e;
  for (size_t b = from; b + kBlock <= from + frames && b + kBlock <= s.size(); b += kBlock) {
    double sum = 0;
    for (size_t i = b; i < b + kBlock; ++i) sum += s[i] * s[i];
    e.push_back(std::sqrt(sum / kBlock));
  }
  return e;
}

double Similarity(const std::vector<double>& x, const std::vector<double>& y) {
  double dot = 0, a = 0, b = 0;
  for (size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
    dot += x[i] * y[i];
    a += x[i] * x[i];
    b += y[i] * y[i];
  }
  return a > 0 && b > 0 ? dot / std::sqrt(a * b) : 0;
}

// Where the text is heard whole in the capture, from `from` on: the start of the first stretch
// of sound whose loudness follows the text said alone over the text's whole length (the
// engine's voice varies a little from one saying to the next, so the samples themselves
// differ). -1 when nowhere.
long FindWhole(const std::vector<float>& heard, const std::vector<float>& text, size_t from) {
  const size_t lead = FirstLoud(text);
  const std::vector<double> alone = Envelope(text, 0, text.size());
  for (size_t onset = FirstLoud(heard, from); onset < heard.size();) {
    if (onset >= lead && onset - lead + text.size() <= heard.size()) {
      const size_t at = onset - lead;
      const double similarity = Similarity(Envelope(heard, at, text.size()), alone);
      if (similarity > 0.9) return static_cast<long>(at);
    }
    // The next onset: sound after at least 20 ms of quiet.
    size_t quiet = 0, i = onset;
    while (i < heard.size() && quiet < 20 * kFramesPerMs)
      quiet = std::fabs(heard[i++]) > kLoud ? 0 : quiet + 1;
    onset = FirstLoud(heard, i);
  }
  return -1;
}

struct Heard {
  std::vector<std::string> whole;  // texts heard whole, in order
  double unmatched_ms = 0;         // sound that is no whole text (a text cut short)
};

class CardReadingSpeechTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (FindSpeechEngine() != kSpeechEngine16) GTEST_SKIP() << "espeak-ng cannot speak here";
    AudioEngine::Instance().SetOfflineRendering(true);
  }
  void TearDown() override { AudioEngine::Instance().SetOfflineRendering(false); }

  void Render(double seconds) {
    AudioEngine::Instance().RenderNow(static_cast<int>(seconds * kMixRate));
  }

  // A round as the game paces it: each card is painted (a quarter second of effect), waits a
  // quarter second and is read; the dealt hand is named at once, the drawn hand after 0.25 s.
  // Returns what the capture holds, checked against every text said alone.
  Heard PlayRound(int speed, const std::vector<CardCode>& dealt, const std::vector<CardCode>& drawn,
                  const std::string& dealt_name, const std::string& drawn_name,
                  std::vector<std::pair<std::string, bool>>* said) {
    test::TempFolder tmp;
    const std::string wav = tmp.file("deal.wav");
    AudioEngine& engine = AudioEngine::Instance();
    EspeakSpeech speech;
    speech.FBOpenSession(kSpeechEngine16);
    speech.FBAdjustSettings(3, speed, 5);
    RecordingCardNames names(speech, said);
    CardReadingState state;
    state.speech_flag = true;
    CardReaderPorts ports;
    ports.speech = &names;
    EXPECT_TRUE(engine.StartCapture(wav));
    auto read = [&](CardCode card) {
      Render(0.5);
      ReadCardAloud(card, state, ports);
      EXPECT_TRUE(speech.WaitUntilSynthesised(10s));
    };
    for (CardCode c : dealt) read(c);
    names.FBSay(dealt_name);
    EXPECT_TRUE(speech.WaitUntilSynthesised(10s));
    for (CardCode c : drawn) read(c);
    Render(0.25);
    names.FBSay(drawn_name);
    EXPECT_TRUE(speech.WaitUntilSynthesised(10s));
    for (int guard = 0; guard < 600 && speech.Voice()->QueuedFrames() > 0; ++guard) Render(0.1);
    Render(0.2);
    engine.StopCapture();

    WaveData capture;
    EXPECT_TRUE(LoadWaveFile(wav, &capture));
    std::vector<float> heard;
    for (size_t i = 0; i < capture.samples.size(); i += 2) heard.push_back(capture.samples[i]);
    Heard result;
    std::vector<bool> covered(heard.size(), false);
    size_t from = 0;
    for (const auto& [text, card_name] : *said) {
      const std::vector<float> alone = Alone(text, speed, card_name);
      const long at = FindWhole(heard, alone, from);
      if (at < 0) continue;
      result.whole.push_back(text);
      from = static_cast<size_t>(at) + alone.size();
      for (size_t i = static_cast<size_t>(at); i < from; ++i) covered[i] = true;
    }
    size_t unmatched = 0;
    for (size_t i = 0; i < heard.size(); ++i)
      unmatched += !covered[i] && std::fabs(heard[i]) > kLoud;
    result.unmatched_ms = static_cast<double>(unmatched) / kFramesPerMs;
    return result;
  }

  // Passes everything on to the real engine and notes each text in the order said.
  class RecordingCardNames final : public SpeechEngine {
   public:
    RecordingCardNames(SpeechEngine& engine, std::vector<std::pair<std::string, bool>>* said)
        : engine_(engine), said_(said) {}
    void FBOpenSession(int kind) override { engine_.FBOpenSession(kind); }
    void FBAdjustSettings(int p, int s, int v) override { engine_.FBAdjustSettings(p, s, v); }
    void FBSay(const std::string& text) override {
      said_->push_back({text, false});
      engine_.FBSay(text);
    }
    void FBSayCardName(const std::string& text) override {
      said_->push_back({text, true});
      engine_.FBSayCardName(text);
    }
    void FBEndSession() override { engine_.FBEndSession(); }

   private:
    SpeechEngine& engine_;
    std::vector<std::pair<std::string, bool>>* said_;
  };
};

// Ace of hearts, king of spades, 10 of diamonds, queen of clubs, jack of hearts; then the 2 of
// clubs, the ace of spades and the ace of diamonds come for three of them.
const std::vector<CardCode> kDealt = {40, 13, 23, 38, 50};
const std::vector<CardCode> kDrawn = {28, 1, 14};

TEST_P(CardReadingSpeechTest, EveryCardOfADealIsHeardWholeOrNotAtAll) {
  const int speed = GetParam();
  std::vector<std::pair<std::string, bool>> said;
  const Heard heard = PlayRound(speed, kDealt, kDrawn, "Jacks or Better", "Three of a Kind", &said);
  ASSERT_EQ(said.size(), 10u);
  std::string list;
  for (const auto& t : heard.whole) list += "[" + t + "] ";
  RecordProperty("heard", list);
  // Nothing is cut short: all the sound is whole texts.
  EXPECT_LT(heard.unmatched_ms, 5.0) << list;
  // The hand's names are always heard, the last one last.
  ASSERT_FALSE(heard.whole.empty());
  EXPECT_EQ(heard.whole.back(), "Three of a Kind") << list;
  EXPECT_NE(std::find(heard.whole.begin(), heard.whole.end(), "Jacks or Better"), heard.whole.end())
      << list;
  if (speed == 9) {
    // At the default speed every text is heard, in the order said.
    std::vector<std::string> all;
    for (const auto& s : said) all.push_back(s.first);
    EXPECT_EQ(heard.whole, all) << list;
  } else {
    // At the slowest speed the oldest card names give way, but not all of them.
    EXPECT_LT(heard.whole.size(), said.size()) << list;
    EXPECT_GE(heard.whole.size(), 4u) << list;
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, CardReadingSpeechTest, ::testing::Values(0, 9),
                         [](const auto& info) {
                           return info.param == 0 ? "Slowest" : "DefaultSpeed";
                         });

}  // namespace
}  // namespace tarvolin
