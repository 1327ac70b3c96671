/*
 * Checks how ReadCardAloud turns a card and a CardReadingState into spoken text or phrase files.
 * Both outputs go through CardReaderPorts, so RecordingSpeech and FakeWavePlayer can note the
 * calls without making a sound. The state picks speech or waves, and the game id and the Double or
 * Nothing flag decide whether a card is read in full, by rank alone or as a wild card. The last
 * test uses the real phrase files and their search order.
 */
#include "sound/card_reader.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/program_folder.h"
#include "platform/speech_recording.h"
#include "support/support.h"

namespace tarvolin {
namespace {

constexpr unsigned kSync = PhraseFlags::SND_SYNC;
constexpr unsigned kAsync = PhraseFlags::SND_ASYNC;
// The suit phrase carries SND_NOSTOP so that it does not cut off the rank phrase before it; the
// rank's plain kSync may interrupt an older sound.
constexpr unsigned kSyncNoStop = PhraseFlags::SND_SYNC | PhraseFlags::SND_NOSTOP;

struct Played {
  std::string file;
  unsigned flags;
  friend bool operator==(const Played&, const Played&) = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a failed comparison as, for
// example, KING.WAV followed by its flags.
void PrintTo(const Played& p, std::ostream* os) { *os << p.file << "/" << p.flags; }

// Records what it is asked to play; answers from `answers` (then true).
struct FakeWavePlayer {
  std::vector<Played> played;
  // One answer is used up per call, from the front; once the queue is empty each call succeeds
  // unless always_fail is set.
  std::deque<bool> answers;
  bool always_fail = false;
  std::vector<double> pauses;

  // The callbacks capture this, so the fake must outlive the ports made from it. The wave-only
  // tests pass a null speech.
  CardReaderPorts Ports(SpeechEngine* speech) {
    CardReaderPorts ports;
    ports.speech = speech;
    ports.play_wave = [this](const std::string& path, unsigned flags) {
      // Only the file name is kept, so the expectations do not depend on the folder the phrase was
      // found in. The call is noted before the answer is chosen, so refused tries are counted too.
      played.push_back({std::filesystem::path(path).filename().string(), flags});
      if (always_fail) return false;
      if (answers.empty()) return true;
      const bool ok = answers.front();
      answers.pop_front();
      return ok;
    };
    ports.pause = [this](double s) { pauses.push_back(s); };
    return ports;
  }
};

constexpr int kJacks = 1, kDeuces = 4, kOneEyedJacks = 6, kOneEyedKing = 8;

TEST(ReadCardAloud, SaysOrPlaysEachCardsPhrases) {
  const CardCode king_spades = MakeCard(13, kSpades), two_clubs = MakeCard(2, kClubs),
                 ace_hearts = MakeCard(1, kHearts), ten_diamonds = MakeCard(10, kDiamonds),
                 two_hearts = MakeCard(2, kHearts), jack_spades = MakeCard(11, kSpades),
                 jack_hearts = MakeCard(11, kHearts), jack_diamonds = MakeCard(11, kDiamonds),
                 jack_clubs = MakeCard(11, kClubs), queen_diamonds = MakeCard(12, kDiamonds),
                 king_diamonds = MakeCard(13, kDiamonds);
  // Each row gives both readings of one card: the text for speech and the files with their flags
  // for waves. The odd spellings are expected as they are, since SpeakableText mends them in a
  // later step.
  const struct Case {
    const char* what;
    CardCode card;
    int game;
    bool double_or_nothing;
    std::vector<std::string> said;
    std::vector<Played> played;
  } cases[] = {
      // clang-format off
      {"king of spades", king_spades, kJacks, false, {"kingggggof spades"},
       {{"KING.WAV", kSync}, {"SPADES.WAV", kSyncNoStop}}},
      {"two of clubs", two_clubs, kJacks, false, {"2of clubs"},
       {{"TWO.WAV", kSync}, {"CLUBS.WAV", kSyncNoStop}}},
      {"ace of hearts", ace_hearts, kJacks, false, {"aceof hearts"},
       {{"ACE.WAV", kSync}, {"HEARTS.WAV", kSyncNoStop}}},
      {"ten of diamonds", ten_diamonds, kJacks, false, {"10of dimonds"},
       {{"TEN.WAV", kSync}, {"DIAMONDS.WAV", kSyncNoStop}}},
      {"queen of diamonds", queen_diamonds, kJacks, false, {"queenof dimonds"},
       {{"QUEEN.WAV", kSync}, {"DIAMONDS.WAV", kSyncNoStop}}},
      {"joker", kJoker1, kJacks, false, {"Joker"}, {{"JOKER.WAV", kAsync}}},
      {"other joker, Double or Nothing", kJoker2, 5, true, {"Joker"}, {{"JOKER.WAV", kAsync}}},
      {"wild deuce", two_hearts, kDeuces, false, {"Wild Card!"}, {{"WILDCARD.WAV", kSync}}},
      {"deuce of clubs, Deuces Wild", two_clubs, kDeuces, false, {"Wild Card!"},
       {{"WILDCARD.WAV", kSync}}},
      {"one-eyed jack of spades", jack_spades, kOneEyedJacks, false, {"Wild Card!"},
       {{"WILDCARD.WAV", kSync}}},
      {"one-eyed jack of hearts", jack_hearts, kOneEyedJacks, false, {"Wild Card!"},
       {{"WILDCARD.WAV", kSync}}},
      {"jack of diamonds, One-Eyed Jacks", jack_diamonds, kOneEyedJacks, false,
       {"jackof dimonds"}, {{"JACK.WAV", kSync}, {"DIAMONDS.WAV", kSyncNoStop}}},
      {"jack of clubs, One-Eyed Jacks", jack_clubs, kOneEyedJacks, false, {"jackof clubs"},
       {{"JACK.WAV", kSync}, {"CLUBS.WAV", kSyncNoStop}}},
      {"deuce, One-Eyed Jacks", two_hearts, kOneEyedJacks, false, {"2of hearts"},
       {{"TWO.WAV", kSync}, {"HEARTS.WAV", kSyncNoStop}}},
      {"king of spades, One-Eyed King", king_spades, kOneEyedKing, false, {"kingggggof spades"},
       {{"KING.WAV", kSync}, {"SPADES.WAV", kSyncNoStop}}},
      {"jack of spades, One-Eyed King", jack_spades, kOneEyedKing, false, {"jackof spades"},
       {{"JACK.WAV", kSync}, {"SPADES.WAV", kSyncNoStop}}},
      // The one-eyed king is wild on the table but read by its name.
      {"king of diamonds, One-Eyed King", king_diamonds, kOneEyedKing, false, {"kingggggof dimonds"},
       {{"KING.WAV", kSync}, {"DIAMONDS.WAV", kSyncNoStop}}},
      // Double or Nothing reads the rank alone, and no card is wild in it.
      {"king of spades, Double or Nothing", king_spades, kJacks, true, {"kinggggg"},
       {{"KING.WAV", kSync}}},
      {"two of clubs, Double or Nothing", two_clubs, kJacks, true, {"2"}, {{"TWO.WAV", kSync}}},
      {"deuce, Deuces Wild, Double or Nothing", two_hearts, kDeuces, true, {"2"},
       {{"TWO.WAV", kSync}}},
      {"one-eyed jack, Double or Nothing", jack_spades, kOneEyedJacks, true, {"jack"},
       {{"JACK.WAV", kSync}}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CardReadingState state;
    state.game_id = c.game;
    state.double_or_nothing = c.double_or_nothing;

    RecordingSpeech speech;
    FakeWavePlayer waves;
    state.speech_flag = true;
    // The same state is read twice, first with only the speech flag and then with only the wave
    // flag, and the output not chosen must stay untouched each time.
    ReadCardAloud(c.card, state, waves.Ports(&speech));
    EXPECT_EQ(speech.said, c.said);
    EXPECT_EQ(speech.card_names, c.said) << "a card's name may give way to a backlog";
    EXPECT_TRUE(waves.played.empty());

    RecordingSpeech unused;
    state.speech_flag = false;
    state.wave_flag = true;
    ReadCardAloud(c.card, state, waves.Ports(&unused));
    EXPECT_EQ(waves.played, c.played);
    EXPECT_TRUE(unused.calls.empty());
    EXPECT_TRUE(waves.pauses.empty());
  }
}

TEST(ReadCardAloud, StaysSilentWithNoneTickedOrNoReadingChosen) {
  // One variable covers two cases. When true, both readings are chosen but none_ticked overrules
  // them; when false, nothing overrules but neither reading is chosen.
  for (bool none : {true, false}) {
    for (CardCode card : {CardCode{13}, CardCode{2}, kJoker1}) {
      CardReadingState state;
      state.none_ticked = none;
      state.game_id = kDeuces;
      state.speech_flag = none;
      state.wave_flag = none;
      RecordingSpeech speech;
      FakeWavePlayer waves;
      ReadCardAloud(card, state, waves.Ports(&speech));
      EXPECT_TRUE(speech.calls.empty());
      EXPECT_TRUE(waves.played.empty());
    }
  }
}

TEST(ReadCardAloud, TriesARefusedPhraseAgainUntilItPlays) {
  FakeWavePlayer waves;
  waves.answers = {false, false, true,  // the rank plays at the third try
                   false, true};        // the suit waits once for a sound still playing
  CardReadingState state;
  state.wave_flag = true;
  ReadCardAloud(MakeCard(7, kHearts), state, waves.Ports(nullptr));
  const std::vector<Played> expected = {{"SEVEN.WAV", kSync},
                                        {"SEVEN.WAV", kSync},
                                        {"SEVEN.WAV", kSync},
                                        {"HEARTS.WAV", kSyncNoStop},
                                        {"HEARTS.WAV", kSyncNoStop}};
  EXPECT_EQ(waves.played, expected);
  // One pause for each refusal: two for the rank and one for the suit. A phrase that plays is not
  // followed by a pause.
  EXPECT_EQ(waves.pauses, (std::vector<double>(3, kPhrasePause)));
}

TEST(ReadCardAloud, GivesUpOnAPhraseThatNeverPlays) {
  FakeWavePlayer waves;
  waves.always_fail = true;
  CardReadingState state;
  state.wave_flag = true;
  ReadCardAloud(MakeCard(7, kHearts), state, waves.Ports(nullptr));
  ASSERT_EQ(waves.played.size(), 2u * kPhraseTries);
  EXPECT_EQ(waves.played.front().file, "SEVEN.WAV");
  EXPECT_EQ(waves.played.back().file, "HEARTS.WAV");
  // No pause follows the last try, as nothing comes after it: with 5 tries a phrase would take 4
  // pauses, so 8 for rank and suit. Giving up on the rank does not keep the suit from being tried.
  EXPECT_EQ(waves.pauses.size(), 2u * (kPhraseTries - 1));

  FakeWavePlayer wild;
  wild.always_fail = true;
  state.game_id = kDeuces;
  ReadCardAloud(MakeCard(2, kSpades), state, wild.Ports(nullptr));
  // A wild card has a single phrase, so the tries are not doubled as they are for rank and suit.
  EXPECT_EQ(wild.played.size(), static_cast<size_t>(kPhraseTries));

  // The joker is started once and never waited for.
  FakeWavePlayer joker;
  joker.always_fail = true;
  ReadCardAloud(kJoker2, state, joker.Ports(nullptr));
  EXPECT_EQ(joker.played.size(), 1u);
}

TEST(ReadCardAloud, FindsEveryPhraseFileTheBuildShips) {
  test::TempFolder folder;
  // The new folder is empty, so whatever is found below must come from the shipped files and not
  // from a copy in the program folder.
  SetProgramFolder(folder.path().string());
  std::vector<std::string> names = {kJokerPhraseFile, kWildCardPhraseFile};
  // Ranks run from 1 for the ace to 13 for the king, suits from 0 to 3; with the joker and the
  // wild card that makes 19 files.
  for (int r = 1; r <= 13; ++r) names.push_back(RankPhraseFile(r));
  for (int s = 0; s < 4; ++s) names.push_back(SuitPhraseFile(s));
  for (const std::string& name : names) {
    const auto found = FindShippedFile(name);
    ASSERT_TRUE(found.has_value()) << name;
    const std::string wav = test::ReadWholeFile(*found);
    EXPECT_EQ(wav.substr(0, 4), "RIFF") << name;
    EXPECT_GT(wav.size(), 4000u) << name;  // a spoken word, not an empty file
  }

  // The shipped phrase plays until the program folder holds one of its own.
  std::vector<std::string> paths;
  // Speech and pause are left unset: only waves are chosen, and play_wave accepts at once, so
  // there is no retry to pause for.
  CardReaderPorts ports;
  ports.play_wave = [&](const std::string& path, unsigned) {
    paths.push_back(path);
    return true;
  };
  CardReadingState state;
  state.wave_flag = true;
  ReadCardAloud(kJoker1, state, ports);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0], *FindShippedFile("JOKER.WAV"));
  EXPECT_NE(std::filesystem::path(paths[0]).parent_path(), folder.path());
  // Written between two readings of the same card, so the file must be looked up afresh on each
  // call; a remembered path would still give the shipped one.
  test::WriteWholeFile(folder.file("JOKER.WAV"), "RIFF");
  ReadCardAloud(kJoker1, state, ports);
  EXPECT_EQ(paths.back(), folder.file("JOKER.WAV"));  // the program folder comes first
}

}  // namespace
}  // namespace tarvolin
