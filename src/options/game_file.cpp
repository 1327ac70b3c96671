#include "options/game_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/bounded_file.h"

namespace tarvolin {
namespace {

// A game file is two short lines; anything much larger is not one.
constexpr size_t kMaxGameFileBytes = 4096;
// The longest playing time a file may carry, in days (some centuries).
constexpr double kMaxElapsedDays = 100000;

// The values of the file in order, with whether each was written as a quoted string and whether
// something (a comma, a line break, a closing quote) ended it before the end of the file.
struct Value {
  std::string text;
  bool quoted;
  bool ended;
};

std::vector<Value> SplitValues(const std::string& text) {
  std::vector<Value> values;
  size_t i = 0;
  const size_t n = text.size();
  auto skip_blank = [&] {
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
  };
  while (true) {
    skip_blank();
    if (i >= n) break;
    Value v{"", false, false};
    if (text[i] == '"') {
      v.quoted = true;
      ++i;
      while (i < n && text[i] != '"') v.text += text[i++];
      v.ended = i < n;
      if (i < n) ++i;  // the closing quote
    } else {
      while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') v.text += text[i++];
      v.ended = i < n;
      while (!v.text.empty() && (v.text.back() == ' ' || v.text.back() == '\t')) v.text.pop_back();
    }
    values.push_back(std::move(v));
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < n && text[i] == ',') ++i;
  }
  return values;
}

std::string RealText(double days);

// Decimal digits with an optional sign, point and exponent: "-1", ".5", "3.", "1.2E-05".
bool IsDecimalReal(const std::string& t) {
  size_t i = 0;
  const size_t n = t.size();
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exponent = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == n;
}

// Why a record holds a value that the game itself can never have written, or "" when it holds
// none. The money, the counters, the game and the playing time are refused; the presentation
// options are limited when they are applied, as they are when read from the settings file.
std::string ImpossibleValue(const GameRecord& r) {
  auto say = [](const char* what, long long v) {
    return std::string("Invalid ") + what + " " + std::to_string(v);
  };
  if (r.Cash < 0) return say("cash", r.Cash);
  if (r.Bet < 0 || r.Bet > 5) return say("bet", r.Bet);
  if (!IsValidGame(r.GameId)) return say("game number", r.GameId);
  const std::pair<const char*, int16_t> counters[] = {{"hands played", r.HandsPlayed},
                                                      {"Double or Nothing offers", r.DoNOffers},
                                                      {"hands won", r.HandsWon},
                                                      {"Double or Nothing rounds", r.DoNPlayed},
                                                      {"Double or Nothing wins", r.DoNWon}};
  for (const auto& [what, v] : counters) {
    if (v < 0) return say(what, v);
  }
  if (!(r.Elapsed >= 0 && r.Elapsed <= kMaxElapsedDays)) {
    return "Invalid playing time " + RealText(r.Elapsed) + " days";
  }
  if (r.Jackpot < kJackpotStart) return say("jackpot", r.Jackpot);
  return "";
}

class Reader {
 public:
  explicit Reader(std::vector<Value> values) : values_(std::move(values)) {}

  bool Int(long long lo, long long hi, long long* out) {
    const Value* v = Next();
    if (!v) return false;
    if (v->quoted) return Fail("Type mismatch");
    const char* b = v->text.data();
    const char* e = b + v->text.size();
    if (b != e && *b == '+') ++b;
    long long x;
    auto [p, ec] = std::from_chars(b, e, x);
    if (ec == std::errc::result_out_of_range) return Fail("Overflow");
    if (ec != std::errc() || p != e) return Fail("Type mismatch");
    if (x < lo || x > hi) return Fail("Overflow");
    *out = x;
    return true;
  }
  bool I16(int16_t* out) {
    long long x;
    if (!Int(INT16_MIN, INT16_MAX, &x)) return false;
    *out = static_cast<int16_t>(x);
    return true;
  }
  bool I32(int32_t* out) {
    long long x;
    if (!Int(INT32_MIN, INT32_MAX, &x)) return false;
    *out = static_cast<int32_t>(x);
    return true;
  }
  // A flag is on exactly when it reads -1; any other number (a hand-edited 1) is off.
  bool Flag(bool* out) {
    long long x;
    if (!Int(INT16_MIN, INT16_MAX, &x)) return false;
    *out = x == -1;
    return true;
  }
  bool Real(double* out) {
    const Value* v = Next();
    if (!v) return false;
    if (v->quoted || !IsDecimalReal(v->text)) return Fail("Type mismatch");
    // Plain decimal text only ("0", ".5", "0.5", "1.2E-05"): the checked form keeps strtod's
    // other forms ("0x10", "inf", "nan") out.
    char* end = nullptr;
    errno = 0;
    const double x = std::strtod(v->text.c_str(), &end);
    if (end != v->text.c_str() + v->text.size() || !std::isfinite(x)) return Fail("Type mismatch");
    *out = x;
    return true;
  }
  bool Text(std::string* out) {
    const Value* v = Next();
    if (!v) return false;
    *out = v->text;
    return true;
  }
  // Whether the last value read was ended by a separator, a line break or its closing quote,
  // rather than by the end of the file (a file cut short inside it).
  bool LastEnded() const { return pos_ > 0 && values_[pos_ - 1].ended; }
  const std::string& error() const { return error_; }

 private:
  const Value* Next() {
    if (pos_ >= values_.size()) {
      Fail("Input past end of file");
      return nullptr;
    }
    return &values_[pos_++];
  }
  bool Fail(const char* what) {
    if (error_.empty()) error_ = what;
    return false;
  }
  std::vector<Value> values_;
  size_t pos_ = 0;
  std::string error_;
};

std::string RealText(double days) {
  if (days == 0) return "0";
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, days);
  return ec == std::errc() ? std::string(buf, p) : "0";
}

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c != '"' && c != '\r' && c != '\n') out += c;  // a quote would end the string early
  }
  return out + "\"";
}

}  // namespace

std::string FormatGameFile(const GameRecord& r) {
  auto n = [](long long v) { return std::to_string(v); };
  auto f = [](bool b) { return std::string(b ? "-1" : "0"); };
  std::string line1 = n(r.Cash) + "," + n(r.Bet) + "," + n(r.HandsPlayed) + "," + n(r.GameId) +
                      "," + f(r.DoubleOrNothing) + "," + n(r.DoNOffers) + "," + f(r.DoubleDraw) +
                      "," + n(r.Option) + "," + n(r.Volume) + "," + n(r.Speed) + "," + n(r.Pitch) +
                      "," + n(r.Cardback) + "," + RealText(r.Elapsed) + "," + n(r.HandsWon) + "," +
                      n(r.DoNPlayed) + "," + n(r.DoNWon);
  std::string line2 = n(r.Background) + "," + n(r.Text) + "," + n(r.PayoutTableText) + "," +
                      n(r.BetColour) + "," + n(r.CashColour) + "," + n(r.CreditsColour) + "," +
                      n(r.DelayFactor) + "," + n(r.SizeFactor) + "," + n(r.WipeNo) + "," +
                      Quoted(r.Font) + "," + f(r.Flip) + "," + Quoted(r.Size) + "," + n(r.Steps) +
                      "," + f(r.JackpotOn) + "," + n(r.Jackpot);
  return line1 + "\r\n" + line2 + "\r\n";
}

GameFileStatus ParseGameFile(const std::string& text, GameRecord* record, std::string* error) {
  std::vector<Value> values = SplitValues(text);
  if (values.empty()) return GameFileStatus::kEmpty;
  Reader in(std::move(values));
  GameRecord r;
  const bool ok = in.I32(&r.Cash) && in.I16(&r.Bet) && in.I16(&r.HandsPlayed) &&
                  in.I16(&r.GameId) && in.Flag(&r.DoubleOrNothing) && in.I16(&r.DoNOffers) &&
                  in.Flag(&r.DoubleDraw) && in.I16(&r.Option) && in.I16(&r.Volume) &&
                  in.I16(&r.Speed) && in.I16(&r.Pitch) && in.I16(&r.Cardback) &&
                  in.Real(&r.Elapsed) && in.I16(&r.HandsWon) && in.I16(&r.DoNPlayed) &&
                  in.I16(&r.DoNWon) && in.I32(&r.Background) && in.I32(&r.Text) &&
                  in.I32(&r.PayoutTableText) && in.I16(&r.BetColour) && in.I16(&r.CashColour) &&
                  in.I16(&r.CreditsColour) && in.I16(&r.DelayFactor) && in.I16(&r.SizeFactor) &&
                  in.I16(&r.WipeNo) && in.Text(&r.Font) && in.Flag(&r.Flip) && in.Text(&r.Size) &&
                  in.I16(&r.Steps) && in.Flag(&r.JackpotOn) && in.I32(&r.Jackpot);
  if (!ok) {
    if (error) *error = in.error();
    return GameFileStatus::kDamaged;
  }
  // The program ends its last line with a line break: a last value without one may have been
  // cut short (a jackpot of 4000 read as 40).
  if (!in.LastEnded()) {
    if (error) *error = "Input past end of file";
    return GameFileStatus::kDamaged;
  }
  if (const std::string why = ImpossibleValue(r); !why.empty()) {
    if (error) *error = why;
    return GameFileStatus::kDamaged;
  }
  *record = r;
  return GameFileStatus::kOk;
}

GameRecord RecordOfGame(const PokerMachine& game, const OptionsModel& o, const std::string& size) {
  const MachineRecord m = game.Save();
  GameRecord r;
  r.Cash = m.Cash;
  r.Bet = m.Bet;
  r.HandsPlayed = m.HandsPlayed;
  r.GameId = m.Game;
  r.DoubleOrNothing = m.DoubleOrNothing;
  r.DoNOffers = m.DoNOffers;
  r.DoubleDraw = m.DoubleDraw;
  r.Option = static_cast<int16_t>(o.reading.option);
  r.Volume = o.Volume;
  r.Speed = o.Speed;
  r.Pitch = o.Pitch;
  r.Cardback = o.Cardback;
  r.Elapsed = m.Elapsed;
  r.HandsWon = m.HandsWon;
  r.DoNPlayed = m.DoNPlayed;
  r.DoNWon = m.DoNWon;
  r.Background = o.Background;
  r.Text = o.Text;
  r.PayoutTableText = o.PayoutTableText;
  r.BetColour = o.BetColour;
  r.CashColour = o.CashColour;
  r.CreditsColour = o.CreditsColour;
  r.DelayFactor = o.DelayFactor;
  r.SizeFactor = o.SizeFactor;
  r.WipeNo = m.WipeNo;
  r.Font = o.Font;
  r.Flip = m.Flip;
  r.Size = size;
  r.Steps = o.Steps;
  r.JackpotOn = m.JackpotOn;
  r.Jackpot = m.Jackpot;
  return r;
}

bool SaveGameFile(const std::string& path, const GameRecord& r, std::string* error) {
  // A save cut off by a kill leaves its temporary file; the next save of the name clears it
  // (a minute's grace for a save of another copy that may be under way).
  RemoveStaleTemporaries(path, 60);
  return WriteFileAtomically(path, FormatGameFile(r), error);
}

GameFileStatus LoadGameFile(const std::string& path, GameRecord* record, std::string* error) {
  std::string text;
  if (ReadBoundedFile(path, kMaxGameFileBytes, &text, error) != BoundedRead::kOk) {
    return GameFileStatus::kDamaged;
  }
  return ParseGameFile(text, record, error);
}

void ApplyRecordToOptions(const GameRecord& r, OptionsModel& o) {
  const PresentationOptions defaults;
  o.Volume = LimitSpeech(r.Volume, defaults.Volume);
  o.Speed = LimitSpeech(r.Speed, defaults.Speed);
  o.Pitch = LimitSpeech(r.Pitch, defaults.Pitch);
  o.Cardback = static_cast<int16_t>(std::clamp<int>(r.Cardback, 1, kSettingsCardBacks));
  o.Background = r.Background;
  o.Text = r.Text;
  o.PayoutTableText = r.PayoutTableText;
  // A colour index below 0 becomes 0; one above 8 is taken as 8.
  o.BetColour = static_cast<int16_t>(std::clamp<int>(r.BetColour, 0, 8));
  o.CashColour = static_cast<int16_t>(std::clamp<int>(r.CashColour, 0, 8));
  o.CreditsColour = static_cast<int16_t>(std::clamp<int>(r.CreditsColour, 0, 8));
  o.DelayFactor = LimitDelayFactor(r.DelayFactor);
  o.SizeFactor = LimitSizeFactor(r.SizeFactor);
  o.Font = r.Font;
  o.game.wipe_no = static_cast<int16_t>(std::clamp<int>(r.WipeNo, 0, kLastEffect));
  o.game.flip = r.Flip;
  o.game.double_or_nothing = r.DoubleOrNothing;
  o.game.double_draw = o.DoubleDrawOn = r.DoubleDraw;
  o.game.jackpot = r.JackpotOn;
  o.Steps = LimitSteps(r.Steps);
}

MachineRecord MachineRecordOf(const GameRecord& r) {
  MachineRecord m;
  m.Cash = r.Cash;
  m.Bet = r.Bet;
  m.Game = r.GameId;
  m.HandsPlayed = r.HandsPlayed;
  m.HandsWon = r.HandsWon;
  m.DoNPlayed = r.DoNPlayed;
  m.DoNWon = r.DoNWon;
  m.DoNOffers = r.DoNOffers;
  m.Elapsed = r.Elapsed;
  m.DoubleOrNothing = r.DoubleOrNothing;
  m.DoubleDraw = r.DoubleDraw;
  m.Flip = r.Flip;
  m.WipeNo = r.WipeNo;
  m.JackpotOn = r.JackpotOn;
  m.Jackpot = r.Jackpot;
  return m;
}

void ApplyRecordToGame(const GameRecord& r, PokerMachine& game) {
  game.Restore(MachineRecordOf(r));
}

}  // namespace tarvolin
