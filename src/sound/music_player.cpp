/*
 * Interprets a music string and queues its tones on one speaker voice. PlayMusicString resets most
 * of the state, cuts the text into single commands and hands each to ParseMusicCommand, which
 * either changes the state for later commands or queues a tone, with PlayNote working out pitch
 * and duration. Bad input raises no error: values out of range get a fallback and unknown
 * characters are passed over. The driver is opened, given a queue size and an accent before any
 * tone is queued, and started last.
 */
#include "sound/music_player.h"

#include <cctype>
#include <limits>

#include "platform/speaker_sound_driver.h"
#include "sound/note_table.h"

namespace tarvolin {
namespace {

constexpr int16_t kLargestQueue = 32767;
constexpr int16_t kPauseHz = 32767;  // a pause is a tone above hearing

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsCommandLetter(char c) {
  switch (Upper(c)) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'G':
    case 'H':
    case 'I':
    case 'L':
    case 'M':
    case 'N':
    case 'O':
    case 'P':
    case 'T':
    case 'U':
    case 'V':
      return true;
    default:
      return false;
  }
}

// Each of these characters begins a command, so it also ends the argument of the one before it.
bool IsTerminator(char c) { return IsCommandLetter(c) || c == '<' || c == '>'; }

// "(", "#", ")", the digits, and the range "+" to "." (that is "+", ",", "-", ".").
bool IsArgumentChar(char c) {
  return c == '(' || c == '#' || c == ')' || IsDigit(c) || (c >= '+' && c <= '.');
}

std::string TrimBlanks(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A plain digit string that fits 16 bits; anything else (no digits, other characters, too
// large) has no value and so counts as out of range.
bool ReadWholeNumber(const std::string& text, int32_t* value) {
  if (text.empty()) return false;
  int32_t v = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    v = v * 10 + (c - '0');
    // Testing after every digit keeps the sum small: from at most 32767 the next step reaches at
    // most 327679, far inside 32 bits however long the text is.
    if (v > std::numeric_limits<int16_t>::max()) return false;
  }
  *value = v;
  return true;
}

// A bad value is replaced, not clamped: with the tempo's limits 32 to 255 and fallback 120, "400"
// gives 120 and not 255. Empty text gives the fallback as well.
int16_t InRangeOr(const std::string& text, int lo, int hi, int fallback) {
  int32_t v = 0;
  if (ReadWholeNumber(text, &v) && v >= lo && v <= hi) return static_cast<int16_t>(v);
  return static_cast<int16_t>(fallback);
}

// Rounds a / b (both positive) to the nearest whole number, halves to the even neighbour.
int32_t DivideRoundingHalfEven(int32_t a, int32_t b) {
  const int32_t q = a / b, r = a % b;
  if (2 * r > b || (2 * r == b && q % 2 != 0)) return q + 1;
  return q;
}

// Stops at the 16-bit limits instead of wrapping. The range 1 to 7 of the O command is not applied
// here, so ">" can lead to octave 8, whose notes are missing from the note table, and "<" leads
// back again.
int16_t StepOctave(int16_t o, int step) {
  const int v = o + step;
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(v);
}

}  // namespace

MusicPlayer::MusicPlayer(VoiceQueueDriver& driver, MessageFn message)
    : driver_(driver), message_(std::move(message)) {}

// Tries ever smaller queues until the driver accepts one: 32767, 16384, 8192 and so on down to 1
// and 0. The message appears for each refusal for lack of memory, so it can show several times in
// one call.
bool MusicPlayer::SizeQueue() {
  int32_t size = kLargestQueue;
  int r = driver_.SetVoiceQueueSize(kSpeakerVoice, static_cast<int16_t>(size));
  while (r != kSoundOk) {
    if (r == kSoundOutOfMemory && message_) message_(kQueueSizeMessage);
    // Halving 0 gives 0 again: a driver that refuses even that gets nothing to play.
    if (size == 0) return false;
    size = DivideRoundingHalfEven(size, 2);
    r = driver_.SetVoiceQueueSize(kSpeakerVoice, static_cast<int16_t>(size));
  }
  return true;
}

// The driver takes the four values together, so a change to one of them sends the other three
// again.
void MusicPlayer::Accent() {
  driver_.SetVoiceAccent(kSpeakerVoice, state_.T, state_.V, state_.M, state_.I);
}

void MusicPlayer::PlayMusicString(const std::string& music) {
  driver_.CloseSound();
  driver_.OpenSound();
  if (!SizeQueue()) {
    driver_.CloseSound();
    return;
  }
  // I, D and N are not reset. Since D carries over, an H command at the very start of a string
  // sounds for the duration left by the previous play.
  state_.T = 120;
  state_.M = 0;
  state_.O = 4;
  state_.L = 4;
  state_.U = 15;
  state_.V = 255;
  Accent();

  const std::string s = TrimBlanks(music);
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '<' || c == '>') {
      ParseMusicCommand(std::string(1, c));
      ++i;
    } else if (IsCommandLetter(c)) {
      std::string command(1, c);
      size_t j = i + 1;
      // Blanks and stray characters do not end a command: "C 8 . D" yields "C8." and then "D".
      while (j < s.size() && !IsTerminator(s[j])) {
        if (IsArgumentChar(s[j])) command += s[j];
        ++j;  // anything else is skipped, and the look-ahead goes on after it
      }
      ParseMusicCommand(command);
      i = j;
    } else {
      ParseMusicCommand(std::string(1, c));
      ++i;
    }
  }
  driver_.StartSound();
}

void MusicPlayer::ParseMusicCommand(const std::string& raw) {
  const std::string command = TrimBlanks(raw);
  if (command.empty()) return;
  const char letter = Upper(command[0]);
  const std::string arg = command.substr(1);
  switch (letter) {
    case 'T':
      state_.T = InRangeOr(arg, 32, 255, 120);
      Accent();
      break;
    case 'M':
      state_.M = InRangeOr(arg, 0, 2, 0);
      Accent();
      break;
    case 'V':
      state_.V = InRangeOr(arg, 0, 255, 255);
      Accent();
      break;
    case 'I':
      state_.I = InRangeOr(arg, 0, 83, 0);
      Accent();
      break;
    case 'O':
      // A bad octave gives 1, not the 4 that a play starts with.
      state_.O = InRangeOr(arg, 1, 7, 1);
      break;
    case 'L': {
      // Values such as 3 are accepted but match no case below, so D stays as it was. The D set
      // here serves H and notes of unsupported length; a note of supported length works D out anew
      // from U.
      state_.L = InRangeOr(arg, 0, 100, 1);
      // The unit of these is always the default one, whatever U is now.
      switch (state_.L) {
        case 1:
          state_.D = 480;
          break;
        case 2:
          state_.D = 240;
          break;
        case 4:
          state_.D = 120;
          break;
        case 8:
          state_.D = 60;
          break;
        case 16:
          state_.D = 30;
          break;
        case 32:
          state_.D = 15;
          break;
        default:
          break;
      }
      break;
    }
    case 'N':
      state_.N = InRangeOr(arg, 1, 84, 1);
      // The language has no dots for N, so none are passed.
      driver_.SetVoiceNote(kSpeakerVoice, state_.N, state_.L, 0);
      break;
    case 'U':
      state_.U = InRangeOr(arg, 1, 100, 15);
      break;
    case 'H': {
      const int16_t hz = InRangeOr(arg, 1, 9999, 100);
      // H has no length of its own and takes D as the last L or note command left it.
      driver_.SetVoiceSound(kSpeakerVoice, SoundFrequency(hz), state_.D);
      break;
    }
    case '>':
      state_.O = StepOctave(state_.O, +1);
      break;
    case '<':
      state_.O = StepOctave(state_.O, -1);
      break;
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'G':
    case 'P':
      PlayNote(letter, command);
      break;
    default:
      break;
  }
}

void MusicPlayer::PlayNote(char letter, const std::string& command) {
  const bool sharp =
      command.find('#') != std::string::npos || command.find('+') != std::string::npos;
  // Sharp wins when a command holds both signs.
  const bool flat = !sharp && command.find('-') != std::string::npos;
  int16_t hz;
  if (letter == 'P') {
    hz = kPauseHz;
  } else {
    std::string name = std::to_string(state_.O) + letter;
    if (sharp) name += '#';
    if (flat) name += '-';
    // Names outside the table, such as "4E#" or "1C", come back as 0 and are queued with that
    // frequency.
    hz = NoteFrequency(name);
  }
  const bool dotted = command.find('.') != std::string::npos;
  // All digits of the command joined; a number too large for 16 bits is no supported length.
  int32_t length = state_.L;
  std::string digits;
  for (char c : command)
    if (IsDigit(c)) digits += c;
  if (!digits.empty() && !ReadWholeNumber(digits, &length)) length = 0;
  switch (length) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 32: {
      // A dot adds half the length, hence 48 units for a whole note instead of 32. With U at 15 a
      // quarter lasts 480 / 4 = 120 and a dotted one 720 / 4 = 180; a dotted 32nd is 22.5, rounded
      // to the even 22.
      const int32_t d =
          dotted ? DivideRoundingHalfEven(state_.U * 48, length) : state_.U * 32 / length;
      state_.D = static_cast<int16_t>(d);
      break;
    }
    default:
      break;  // any other length keeps the duration as it was
  }
  driver_.SetVoiceSound(kSpeakerVoice, SoundFrequency(hz), state_.D);
}

// One shared player, so I, D and N carry over between all its users. It starts without a message
// handler, and refused queue sizes go unreported until SetMessageHandler is called.
MusicPlayer& SpeakerMusicPlayer() {
  static MusicPlayer player(SpeakerSoundDriver::Instance());
  return player;
}

}  // namespace tarvolin
