/*
 * Decides whether a text is spoken and hands it back for the caller to say; nothing is stored
 * here. Most texts pass through IfMonolog, which asks for the Monologue tick, while a game's name
 * asks for speech_flag instead. None silences both.
 */
#include "sound/speech_texts.h"

#include "core/games.h"

namespace tarvolin {
namespace {

std::optional<std::string> IfMonolog(const std::string& text, const SpeakingState& s) {
  // An empty text gives nothing, not an empty string, so the caller has one case for silence.
  if (s.none_ticked || !s.monolog_ticked || text.empty()) return std::nullopt;
  return text;
}

}  // namespace

std::string SpokenGameName(int game_id) {
  // The number is checked before the cast, so GetGameInfo is asked about valid games only.
  return IsValidGame(game_id) ? std::string(GetGameInfo(static_cast<GameId>(game_id)).name) : "";
}

std::optional<std::string> TextOnGameSelected(int game_id, const SpeakingState& s) {
  // The game's name follows the reading choice, not the tick: unticking Monologue keeps it.
  const std::string name = SpokenGameName(game_id);
  if (s.none_ticked || !s.speech_flag || name.empty()) return std::nullopt;
  return name;
}

std::optional<std::string> TextOnDoubleOffer(const std::string& message, const SpeakingState& s) {
  return IfMonolog(message, s);
}

std::optional<std::string> TextOnDoubleResult(const std::string& message, const SpeakingState& s) {
  return IfMonolog(message, s);
}

std::optional<std::string> TextOnHandName(const std::string& row_name, const SpeakingState& s) {
  return IfMonolog(row_name, s);
}

std::optional<std::string> TextOnRoundResult(const std::string& message, const SpeakingState& s) {
  return IfMonolog(message, s);
}

std::optional<std::string> TextOnExit(const SpeakingState& s) { return IfMonolog(kGoodbyeText, s); }

}  // namespace tarvolin
