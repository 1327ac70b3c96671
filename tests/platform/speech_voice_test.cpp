/*
 * Checks the SpeechVoice queue with tiny hand-made texts whose samples can be followed by eye.
 * Queue appends a text, MixInto plays and removes frames from the front, and DropOldestDroppable
 * shortens a backlog; the frame counts tie the three together.
 */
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

TEST(SpeechVoice, PlaysTextsInOrderOnBothChannelsOnTopOfTheMix) {
  SpeechVoice voice(16);
  ASSERT_TRUE(voice.Queue({0.25f, -0.5f}, false));
  ASSERT_TRUE(voice.Queue({0.75f}, true));
  EXPECT_EQ(voice.QueuedFrames(), 3);
  EXPECT_EQ(voice.QueuedTexts(), 2u);
  const std::vector<float> out = Mix(voice, 4, 0.125f);
  // Each sample is added to the base of 0.125 on both channels: 0.25 gives 0.375, -0.5 gives
  // -0.375. The fourth frame has no speech left and keeps the base.
  EXPECT_EQ(out,
            (std::vector<float>{0.375f, 0.375f, -0.375f, -0.375f, 0.875f, 0.875f, 0.125f, 0.125f}));
  EXPECT_EQ(voice.QueuedFrames(), 0);
  EXPECT_TRUE(voice.Silent());
}

TEST(SpeechVoice, ATextWaitsForRoomButOneAloneAlwaysFits) {
  SpeechVoice voice(4);
  std::vector<float> first = {1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(voice.Queue(std::move(first), false));  // longer than the capacity, but alone
  std::vector<float> second = {7, 8};
  EXPECT_FALSE(voice.Queue(std::move(second), false));
  EXPECT_EQ(second.size(), 2u) << "a refused text keeps its samples";
  EXPECT_EQ(Mix(voice, 5), (std::vector<float>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
  // Five of the six frames are played, so 1 + 2 fits into 4.
  EXPECT_TRUE(voice.Queue(std::move(second), false));
  EXPECT_EQ(Mix(voice, 4), (std::vector<float>{6, 6, 7, 7, 8, 8, 0, 0}));
}

TEST(SpeechVoice, ABacklogDropsTheOldestDroppableTextsNotYetBegun) {
  SpeechVoice voice(100);
  voice.Queue({1, 1, 1, 1}, true);  // a card name already sounding: it finishes
  voice.Queue({2, 2, 2}, true);
  voice.Queue({3, 3, 3}, false);  // a hand name: kept
  voice.Queue({4, 4, 4}, true);
  voice.Queue({5, 5, 5}, true);
  Mix(voice, 1);
  EXPECT_EQ(voice.QueuedFrames(), 15);
  // The 15 frames fall to 12, then to 9, where dropping stops, so the 5s stay although they are
  // droppable.
  EXPECT_EQ(voice.DropOldestDroppable(9), 2);  // the 2s, then the 4s
  EXPECT_EQ(voice.QueuedFrames(), 9);
  EXPECT_EQ(Mix(voice, 10),
            (std::vector<float>{1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 0, 0}));
  voice.Queue({6, 6}, false);
  EXPECT_EQ(voice.DropOldestDroppable(0), 0) << "nothing droppable is left";
  EXPECT_EQ(voice.QueuedFrames(), 2);
}

}  // namespace
}  // namespace tarvolin
