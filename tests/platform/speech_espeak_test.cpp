/*
 * Speaks real texts with EspeakSpeech and judges the sound by measured length, loudness and pitch
 * instead of stored samples. In voice-only mode the samples stay in a SpeechVoice queue until a
 * test drains them, so the order is: open a session, say, wait for synthesis, drain. One test
 * reads the mix of the shared AudioEngine instead. The fixture skips its tests where espeak-ng is
 * not found; the last two tests need no engine.
 */
#include "platform/speech_espeak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio_engine.h"
#include "support/support.h"

namespace tarvolin {
namespace {

using namespace std::chrono_literals;

// Everything the voice has queued, as mono samples.
std::vector<float> Drain(SpeechVoice& voice) {
  std::vector<float> mono;
  std::vector<float> block(2 * 1024);
  // Mixing is what empties the queue. Speech still being synthesised would be missed, hence the
  // wait before draining.
  while (voice.QueuedFrames() > 0) {
    // MixInto adds to what the buffer holds, so samples of the previous round would be heard again
    // without this.
    std::fill(block.begin(), block.end(), 0.0f);
    // Taken before MixInto shrinks the queue: 1500 queued frames give 1024, then 476, and the
    // silence after them is left out.
    const int64_t n = std::min<int64_t>(voice.QueuedFrames(), 1024);
    voice.MixInto(block.data(), 1024);
    for (int64_t i = 0; i < n; ++i) mono.push_back(block[2 * i]);
  }
  return mono;
}

// Seconds from the first to the last 10-ms block that is clearly not silent.
double SpokenSeconds(const std::vector<float>& mono) {
  const size_t block = kMixRate / 100;
  long first = -1, last = -1;
  for (size_t b = 0; b * block < mono.size(); ++b) {
    double sum = 0;
    const size_t end = std::min(mono.size(), (b + 1) * block);
    for (size_t i = b * block; i < end; ++i) sum += mono[i] * mono[i];
    if (std::sqrt(sum / static_cast<double>(end - b * block)) > 0.01) {
      if (first < 0) first = static_cast<long>(b);
      last = static_cast<long>(b);
    }
  }
  // Both end blocks count, and so do pauses between them: first 3 and last 12 give 10 blocks, 0.1
  // seconds.
  return first < 0 ? 0.0 : static_cast<double>(last - first + 1) / 100.0;
}

double Rms(const std::vector<float>& mono) {
  double sum = 0;
  for (float s : mono) sum += s * s;
  return mono.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(mono.size()));
}

// The median fundamental frequency of the loudest stretches, by autocorrelation.
double MedianPitchHz(const std::vector<float>& mono) {
  const int window = kMixRate / 25;
  std::vector<std::pair<double, size_t>> frames;
  for (size_t at = 0; at + window < mono.size(); at += window) {
    double e = 0;
    for (int i = 0; i < window; ++i) e += mono[at + i] * mono[at + i];
    frames.push_back({e, at});
  }
  // Sorting through reverse iterators puts the highest energy first, so the resize keeps at most
  // the eight loudest 40-ms windows.
  std::sort(frames.rbegin(), frames.rend());
  frames.resize(std::min<size_t>(frames.size(), 8));
  std::vector<double> pitches;
  for (const auto& [energy, at] : frames) {
    double best = -1;
    int best_lag = 0;
    // A lag is one period in samples, so this searches 60 to 400 Hz; at a mix rate of 44100 the
    // lags would run from 110 to 735. Longer lags sum fewer products, which favours a single
    // period over its multiples.
    for (int lag = kMixRate / 400; lag <= kMixRate / 60; ++lag) {
      double c = 0;
      for (int i = 0; i + lag < window; ++i) c += mono[at + i] * mono[at + i + lag];
      if (c > best) best = c, best_lag = lag;
    }
    pitches.push_back(static_cast<double>(kMixRate) / best_lag);
  }
  std::sort(pitches.begin(), pitches.end());
  return pitches.empty() ? 0.0 : pitches[pitches.size() / 2];
}

class EspeakSpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (FindSpeechEngine() != kSpeechEngine16) GTEST_SKIP() << "espeak-ng cannot speak here";
  }

  // Each call opens its own session and sets all three settings, so measurements do not depend on
  // their order. The samples are drained before the speech object goes away. EXPECT is used
  // because gtest's ASSERT macros need a void function.
  std::vector<float> Say(const std::string& text, SpeechSettings s = {}) {
    EspeakSpeech speech(EspeakSpeech::Output::kVoiceOnly);
    speech.FBOpenSession(kSpeechEngine16);
    // The order here is pitch, speed, volume, whereas the tests fill SpeechSettings as volume,
    // speed, pitch: {5, 0, 3} becomes (3, 0, 5).
    speech.FBAdjustSettings(s.pitch, s.speed, s.volume);
    speech.FBSay(text);
    EXPECT_TRUE(speech.WaitUntilSynthesised(10s));
    return Drain(*speech.Voice());
  }
};

TEST_F(EspeakSpeechTest, SaysACardIntoItsVoice) {
  const std::vector<float> mono = Say("kingggggof spades");
  const double seconds = SpokenSeconds(mono);
  EXPECT_GT(seconds, 0.3);
  EXPECT_LT(seconds, 3.0);
  EXPECT_GT(Rms(mono), 0.02);
  EXPECT_LE(*std::max_element(mono.begin(), mono.end()), 1.0f);
}

TEST_F(EspeakSpeechTest, TextsAreSpokenWholeOneAfterAnother) {
  // SpokenSeconds trims the silence at either end, so the two lengths add up to speech alone and
  // any gap between the joined texts shows as the excess.
  const double long_alone = SpokenSeconds(Say("Double or Nothing from 1000 to 2000. Yes or No?"));
  const double joker_alone = SpokenSeconds(Say("Joker"));
  EspeakSpeech speech(EspeakSpeech::Output::kVoiceOnly);
  speech.FBOpenSession(kSpeechEngine16);
  speech.FBSay("Double or Nothing from 1000 to 2000. Yes or No?");
  speech.FBSayCardName("Joker");
  ASSERT_TRUE(speech.WaitUntilSynthesised(10s));
  EXPECT_EQ(speech.Voice()->QueuedTexts(), 2u);
  // Both whole, with no more than a breath between them.
  const double heard = SpokenSeconds(Drain(*speech.Voice()));
  // If the texts alone take 3.0 and 0.5 seconds, 3.45 to 3.70 passes: less means a text was cut,
  // more means too long a gap.
  EXPECT_GT(heard, long_alone + joker_alone - 0.05);
  EXPECT_LT(heard, long_alone + joker_alone + 0.2);
}

TEST_F(EspeakSpeechTest, SlowSpeechLetsTheOldestCardNamesGiveWay) {
  // Nobody plays this voice, so every text waits: at the slowest speed five card names are
  // far more than the backlog allows, and the hand's name must still be said.
  EspeakSpeech speech(EspeakSpeech::Output::kVoiceOnly);
  speech.FBOpenSession(kSpeechEngine16);
  speech.FBAdjustSettings(3, 0, 5);
  for (const char* card :
       {"aceof hearts", "kingggggof spades", "10of dimonds", "2of clubs", "queenof hearts"}) {
    speech.FBSayCardName(card);
  }
  speech.FBSay("Jacks or Better");
  ASSERT_TRUE(speech.WaitUntilSynthesised(10s));
  const size_t texts = speech.Voice()->QueuedTexts();
  EXPECT_GE(texts, 2u) << "the newest card name and the hand name";
  EXPECT_LT(texts, 6u) << "the oldest card names gave way";
  EXPECT_LE(speech.Voice()->QueuedFrames(), EspeakSpeech::kSpeechBacklogFrames);
  // The text queued last is the hand's name, whole: the voice ends with as much speech as the
  // hand's name alone makes.
  const std::vector<float> all = Drain(*speech.Voice());
  const std::vector<float> hand = Say("Jacks or Better", {5, 0, 3});
  // Must hold before the tail is cut, or the iterator would step back past the start of the
  // vector.
  ASSERT_GT(all.size(), hand.size());
  const std::vector<float> tail(all.end() - static_cast<std::ptrdiff_t>(hand.size()), all.end());
  EXPECT_NEAR(SpokenSeconds(tail), SpokenSeconds(hand), 0.02);
  EXPECT_NEAR(Rms(tail), Rms(hand), 0.1 * Rms(hand));
}

TEST_F(EspeakSpeechTest, SettingsChangeTheVoiceAudibly) {
  const std::string text = "Testing 1 2 3";
  const SpeechSettings slow{5, 0, 3}, fast{5, 9, 3};
  // Ratios need no fixed figures for the voice: fast speech of 1 second needs slow speech of more
  // than 1.6. Each pair varies one setting and holds the other two.
  EXPECT_GT(SpokenSeconds(Say(text, slow)), 1.6 * SpokenSeconds(Say(text, fast)));
  const SpeechSettings quiet{0, 5, 3}, loud{9, 5, 3};
  EXPECT_GT(Rms(Say(text, loud)), 3.0 * Rms(Say(text, quiet)));
  const SpeechSettings low{5, 5, 0}, high{5, 5, 9};
  EXPECT_GT(MedianPitchHz(Say(text, high)), 1.4 * MedianPitchHz(Say(text, low)));
}

TEST_F(EspeakSpeechTest, SaysNothingOutsideASession) {
  EspeakSpeech speech(EspeakSpeech::Output::kVoiceOnly);
  // Three ways to be without a session follow: none opened yet, one refused for its engine kind,
  // and one already ended.
  speech.FBSay("Joker");
  speech.FBOpenSession(kNoSpeechEngine);  // no engine kind: stays closed
  speech.FBSay("Joker");
  EXPECT_TRUE(speech.WaitUntilSynthesised(1s));
  EXPECT_EQ(speech.Voice()->QueuedFrames(), 0);
  speech.FBOpenSession(kSpeechEngine16);
  speech.FBEndSession();
  speech.FBSay("Joker");
  EXPECT_EQ(speech.Voice()->QueuedFrames(), 0);
}

TEST_F(EspeakSpeechTest, EndingTheSessionFinishesTheLastTextWithoutWaitingForTheMixer) {
  // A voice far too small for the text, and nobody playing it: the end must not hang.
  EspeakSpeech speech(EspeakSpeech::Output::kVoiceOnly, kMixRate / 10);
  speech.FBOpenSession(kSpeechEngine16);
  speech.FBSay("good bie!");
  // Timed because ending the session finishes the text's synthesis but must not wait for room in a
  // voice that nobody empties.
  const auto start = std::chrono::steady_clock::now();
  speech.FBEndSession();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  // The last text was synthesised whole and queued (a text alone fits whatever its length).
  EXPECT_GT(speech.Voice()->QueuedFrames(), kMixRate / 10);
}

TEST_F(EspeakSpeechTest, SpeaksThroughTheAudioEngineAndIsCapturedWithIt) {
  AudioEngine& engine = AudioEngine::Instance();
  engine.SetOfflineRendering(true);
  test::TempFolder tmp;
  const std::string wav = tmp.file("heard.wav");
  ASSERT_TRUE(engine.StartCapture(wav));
  std::vector<float> left;
  {
    EspeakSpeech speech;
    speech.FBOpenSession(kSpeechEngine16);
    speech.FBSay("aceof spades");
    ASSERT_TRUE(speech.WaitUntilSynthesised(10s));
    const std::vector<float> mix = engine.RenderNow(4 * kMixRate);
    for (size_t i = 0; i < mix.size(); i += 2) {
      EXPECT_EQ(mix[i], mix[i + 1]);  // the voice is centred
      left.push_back(mix[i]);
    }
  }
  // Once the engine object is gone its voice leaves the mix.
  const std::vector<float> after = engine.RenderNow(100);
  engine.StopCapture();
  engine.SetOfflineRendering(false);
  const double seconds = SpokenSeconds(left);
  EXPECT_GT(seconds, 0.3);
  EXPECT_LT(seconds, 3.0);
  EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float s) { return s == 0.0f; }));
  // A 44-byte header and four bytes for each stereo frame; both renders, 4 * kMixRate and 100
  // frames, are in the capture.
  EXPECT_EQ(test::ReadWholeFile(wav).size(), 44u + (4 * kMixRate + 100) * 4);
}

TEST(SpeechEngineFinding, TheSwitchForcesNoEngine) {
  setenv("TARVOLIN_NO_SPEECH", "1", 1);
  EXPECT_EQ(FindSpeechEngine(), kNoSpeechEngine);
  setenv("TARVOLIN_NO_SPEECH", "0", 1);
  const int found = FindSpeechEngine();
  unsetenv("TARVOLIN_NO_SPEECH");
  // Either answer passes, as the machine may lack the engine, but "0" must act just as the unset
  // variable does.
  EXPECT_TRUE(found == kSpeechEngine16 || found == kNoSpeechEngine);
  EXPECT_EQ(FindSpeechEngine(), found);
}

TEST(SpeechSettingsMapping, EveryStepMovesTheEngineAndNineIsFastAndHigh) {
  for (int v = 1; v <= 9; ++v) {
    const EspeakParameters below = MapSpeechSettings({v - 1, v - 1, v - 1});
    const EspeakParameters at = MapSpeechSettings({v, v, v});
    // Growth is strict at each step, so no two of the settings 0 to 9 may round to the same engine
    // value.
    EXPECT_GT(at.rate, below.rate) << v;
    EXPECT_GT(at.pitch, below.pitch) << v;
    EXPECT_GT(at.volume, below.volume) << v;
  }
  const EspeakParameters top = MapSpeechSettings({9, 9, 9});
  EXPECT_GE(top.rate, 2 * 175 - 10);  // about twice the library's normal pace
  EXPECT_GE(top.pitch, 90);
  // Out-of-range values (a hand-edited settings file) are taken as the nearest end.
  const EspeakParameters over = MapSpeechSettings({50, 12, 99});
  EXPECT_EQ(over.rate, top.rate);
  EXPECT_EQ(over.volume, top.volume);
  EXPECT_EQ(MapSpeechSettings({-3, -1, -7}).pitch, MapSpeechSettings({0, 0, 0}).pitch);
}

}  // namespace
}  // namespace tarvolin
