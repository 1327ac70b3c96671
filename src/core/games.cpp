#include "core/games.h"

#include <array>

namespace tarvolin {
namespace {

constexpr std::array<GameInfo, kGameCount> kGames = {{
    {kJacksOrBetter, 52, "Jacks or Better", "mnu_Jacks", "&Jacks or Better",
     "Tarvolin - Jacks or Better"},
    {kTensOrBetter, 52, "Tens or Better", "mnu_Tens", "&Tens or Better",
     "Tarvolin - Tens or Better"},
    {kTwoPairs, 52, "Two Pairs", "mnu_TwoPair", "Two &Pairs", "Tarvolin - Two Pairs"},
    {kDeucesWild, 52, "Deuces Wild", "mnu_DeucesWild", "&Deuces Wild", "Tarvolin - Deuces Wild"},
    {kJokersWild, 54, "Jokers Wild", "mnu_JokersWild", "Jo&kers Wild", "Tarvolin - Jokers Wild"},
    {kOneEyedJacks, 52, "One-Eyed Jacks", "mnu_OneEyedJacks", "&One-Eyed Jacks",
     "Tarvolin - One-Eyed Jacks"},
    {kJokerWild, 53, "Joker Wild", "mnuJokerWild", "Joke&r Wild", "Tarvolin - Joker Wild"},
    {kOneEyedKing, 52, "One-Eyed King", "mnuOneEyedKing", "One-Eyed &King",
     "Tarvolin - One-Eyed King"},
}};

}  // namespace

const GameInfo& GetGameInfo(GameId id) { return kGames[IsValidGame(id) ? id - 1 : 0]; }

}  // namespace tarvolin
