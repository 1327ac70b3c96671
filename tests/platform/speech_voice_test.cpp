#include "platform/speech_voice.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvolin {
namespace {

std::vector<float> Mix(SpeechVoice& voice, int frames, float base = 0.0f) {
  std::vector<float> out(2 * frames, base);
  voice.MixInto(out.data(), frames);
  return out;
}

TEST(SpeechVoice, PlaysQueuedSamplesOnBothChannelsOnTopOfTheMix) {
  SpeechVoice voice(16);
  const float in[3] = {0.25f, -0.5f, 0.75f};
  ASSERT_EQ(voice.Push(in, 3), 3);
  const std::vector<float> out = Mix(voice, 4, 0.125f);
  EXPECT_EQ(out,
            (std::vector<float>{0.375f, 0.375f, -0.375f, -0.375f, 0.875f, 0.875f, 0.125f, 0.125f}));
  EXPECT_EQ(voice.QueuedFrames(), 0);
}

TEST(SpeechVoice, RefusesWhatDoesNotFitAndWrapsAround) {
  SpeechVoice voice(4);
  const float in[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(voice.Push(in, 6), 4);
  EXPECT_EQ(Mix(voice, 3), (std::vector<float>{1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(voice.Push(in + 4, 2), 2);  // the freed slots are reused
  EXPECT_EQ(Mix(voice, 4), (std::vector<float>{4, 4, 5, 5, 6, 6, 0, 0}));
}

TEST(SpeechVoice, DiscardDropsWhatWasQueuedButNotWhatComesAfter) {
  SpeechVoice voice(8);
  const float old_text[4] = {1, 1, 1, 1};
  const float new_text[2] = {7, 8};
  voice.Push(old_text, 4);
  Mix(voice, 1);
  voice.DiscardQueued();
  EXPECT_EQ(voice.QueuedFrames(), 0);
  voice.Push(new_text, 2);
  EXPECT_EQ(Mix(voice, 3), (std::vector<float>{7, 7, 8, 8, 0, 0}));
}

}  // namespace
}  // namespace tarvolin
