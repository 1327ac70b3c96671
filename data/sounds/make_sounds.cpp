// Writes the game's default event sounds: short Standard MIDI Files and the welcome chime.
//
// Usage: make_sounds OUTPUT_FOLDER
//
// Every phrase here is our own, or a melody long in the public domain (Beethoven's "Ode to Joy",
// the Scottish "Auld Lang Syne"), arranged for General MIDI instruments.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kTicksPerBeat = 480;
// MIDI channel 10 counted from zero, which General MIDI gives to percussion: on it a key picks an
// instrument from Drum, not a pitch.
constexpr int kDrums = 9;

// General MIDI programs (0-based) and drum keys used below.
enum Program {
  kPiano = 0,
  kGlockenspiel = 9,
  kVibraphone = 11,
  kMarimba = 12,
  kXylophone = 13,
  kStrings = 48,
  kPizzicato = 45,
  kHarp = 46,
  kTimpani = 47,
  kTrumpet = 56,
  kTrombone = 57,
  kTuba = 58,
  kBrass = 61,
  kFlute = 73,
  kFingerBass = 33,
};
enum Drum {
  kKick = 36,
  kSnare = 38,
  kClosedHat = 42,
  kLowTom = 45,
  kMidTom = 47,
  kHighTom = 50,
  kCrash = 49,
  kRide = 51,
};

struct Event {
  int tick;
  int order;  // at the same tick: note-offs (0) before controls (1) before note-ons (2)
  std::string bytes;
};

// Collects one channel's events in whatever order the calls come; Chunk sorts them, so a song may
// go back to an earlier beat.
class Track {
 public:
  // Controllers 7 (volume), 10 (pan, centred at 64) and 91 go in at tick 0 with order 1, so they
  // take effect before a note that starts on beat 0.
  Track(int channel, int program, int volume = 100, int pan = 64) : channel_(channel) {
    Add(0, 1, {0xB0 | channel, 7, volume});
    Add(0, 1, {0xB0 | channel, 10, pan});
    Add(0, 1, {0xB0 | channel, 91, 40});  // some reverb
    // The percussion channel gets no program change, so the 0 that songs pass with kDrums has no
    // effect.
    if (channel != kDrums) Add(0, 1, {0xC0 | channel, program});
  }

  // One note: start and length in beats.
  Track& Note(double beat, double length, int key, int velocity = 100) {
    const int on = Ticks(beat);
    // Stopping 8 ticks early separates repeated keys: half a beat from 0 is on at 0 and off at
    // 232, before the next note at 240. The max keeps the off of a very short note after its on.
    const int off = std::max(on + 1, Ticks(beat + length) - 8);
    Add(on, 2, {0x90 | channel_, key, velocity});
    Add(off, 0, {0x80 | channel_, key, 0});
    return *this;
  }
  // Notes one after another; returns the beat after the last.
  double Line(double beat, std::initializer_list<std::pair<int, double>> notes,
              int velocity = 100) {
    for (const auto& [key, length] : notes) {
      // A key of 0 is a rest: nothing is added, but the beat still moves on.
      if (key > 0) Note(beat, length, key, velocity);
      beat += length;
    }
    return beat;
  }
  Track& Chord(double beat, double length, std::initializer_list<int> keys, int velocity = 100) {
    for (int key : keys) Note(beat, length, key, velocity);
    return *this;
  }
  // A slow vibrato by pitch bend over [beat, beat + length).
  Track& Vibrato(double beat, double length, double depth) {
    // A bend every 30 ticks traces a sine of 2.5 cycles per beat, starting from the centre. Bend
    // acts on the whole channel, so other notes sounding in this track waver too.
    for (double b = beat; b < beat + length; b += 1.0 / 16) {
      const double v = std::sin((b - beat) * 2 * std::numbers::pi * 2.5) * depth;
      // 8192 is the centre of the 14-bit range. A depth of 0.25 swings it by up to 2047 steps
      // either way, and the clamp holds larger depths within 0 to 16383.
      const int bend = std::clamp(8192 + static_cast<int>(v * 8191), 0, 16383);
      Add(Ticks(b), 1, {0xE0 | channel_, bend & 0x7F, bend >> 7});
    }
    // Back to the centre (64 * 128 = 8192); without this, later notes on the channel would stay
    // detuned.
    Add(Ticks(beat + length), 1, {0xE0 | channel_, 0, 64});
    return *this;
  }

  std::string Chunk() const {
    std::vector<Event> sorted = events_;
    // At one tick, ending the old note before starting the new one keeps a repeated key from being
    // silenced at once. The sort is stable, so events that tie completely stay in the order they
    // were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string data;
    int now = 0;
    for (const Event& e : sorted) {
      data += VarLen(e.tick - now) + e.bytes;
      now = e.tick;
    }
    // End of track, which must close the chunk. The explicit length 3 is needed because the last
    // byte is zero, where a plain literal would end.
    data += VarLen(0) + std::string("\xFF\x2F\x00", 3);
    return "MTrk" + Be32(static_cast<uint32_t>(data.size())) + data;
  }

  // Seven bits per byte, highest group first, with the top bit set on all but the last byte: 480
  // is 3 * 128 + 96 and becomes 0x83 0x60.
  static std::string VarLen(uint32_t v) {
    std::string out(1, static_cast<char>(v & 0x7F));
    while ((v >>= 7) != 0) out.insert(out.begin(), static_cast<char>(0x80 | (v & 0x7F)));
    return out;
  }
  static std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
  }

 private:
  // Rounding absolute beats keeps errors from adding up: lengths of 0.33, 0.33 and 0.34 start at
  // ticks 0, 158 and 317, and the next note at 480.
  static int Ticks(double beat) { return static_cast<int>(std::lround(beat * kTicksPerBeat)); }
  void Add(int tick, int order, std::initializer_list<int> bytes) {
    std::string b;
    for (int x : bytes) b += static_cast<char>(x);
    events_.push_back({tick, order, b});
  }

  int channel_;
  std::vector<Event> events_;
};

struct Song {
  std::string file;
  double bpm;
  std::vector<Track> tracks;

  // Builds a format 1 file: the header, a conductor track with tempo and metre, then one chunk per
  // Track. The header's count includes the conductor, so four instrument tracks give 5.
  std::string Smf() const {
    // 120 beats a minute gives 500000, or 0x07A120. The tempo event holds three bytes, so
    // substr(1) drops the top byte of Be32, which is zero at these speeds.
    const auto us_per_beat = static_cast<uint32_t>(60'000'000 / bpm);
    // Tempo, then 4/4 time (the lower 4 is stored as the power 2), then end of track, all at tick
    // 0.
    std::string conductor = Track::VarLen(0) + std::string("\xFF\x51\x03", 3) +
                            Track::Be32(us_per_beat).substr(1) + Track::VarLen(0) +
                            std::string("\xFF\x58\x04\x04\x02\x18\x08", 7) + Track::VarLen(0) +
                            std::string("\xFF\x2F\x00", 3);
    std::string out = "MThd" + Track::Be32(6);
    const auto count = static_cast<uint16_t>(tracks.size() + 1);
    out += std::string{0,
                       1,
                       static_cast<char>(count >> 8),
                       static_cast<char>(count & 0xFF),
                       static_cast<char>(kTicksPerBeat >> 8),
                       static_cast<char>(kTicksPerBeat & 0xFF)};
    out += "MTrk" + Track::Be32(static_cast<uint32_t>(conductor.size())) + conductor;
    for (const Track& t : tracks) out += t.Chunk();
    return out;
  }
};

// Notes: C4 is 60.
enum Key {
  C3 = 48,
  D3 = 50,
  E3 = 52,
  F3 = 53,
  G3 = 55,
  A3 = 57,
  B3 = 59,
  C4 = 60,
  D4 = 62,
  E4 = 64,
  F4 = 65,
  Fs4 = 66,
  G4 = 67,
  A4 = 69,
  B4 = 71,
  C5 = 72,
  D5 = 74,
  E5 = 76,
  F5 = 77,
  G5 = 79,
  A5 = 81,
  B5 = 83,
  C6 = 84,
  D6 = 86,
  E6 = 88,
  G6 = 91,
  C7 = 96,
};
constexpr int R = 0;  // a rest in a Line

Song GameStart() {
  Track trumpet(0, kTrumpet, 110);
  double b = trumpet.Line(0, {{G4, 0.5}, {C5, 0.5}, {E5, 0.5}, {G5, 1.0}, {E5, 0.5}, {G5, 2.5}});
  Track strings(1, kStrings, 80);
  strings.Chord(2.0, b - 2.0, {C4, E4, G4, C5}, 80);
  Track timpani(2, kTimpani, 90);
  timpani.Note(0, 1, C3, 90).Note(2.0, 1, G3 - 12, 90).Note(3.5, 2, C3, 110);
  Track drums(kDrums, 0, 90);
  drums.Note(3.5, 2, kCrash, 100).Note(3.5, 0.5, kKick, 110);
  return {"welcome.mid", 132, {trumpet, strings, timpani, drums}};
}

Song GameExit() {
  // The opening of "Auld Lang Syne", closing on the tonic.
  Track flute(0, kFlute, 127);
  // The first G4 is an upbeat, so the piano's chords start on beats 1, 4 and 7. The line ends on
  // beat 10, which gives the last chord 3 beats too.
  double b = flute.Line(
      0, {{G4, 1}, {C5, 1.5}, {C5, 0.5}, {C5, 1}, {E5, 1}, {D5, 1.5}, {C5, 0.5}, {D5, 1}, {C5, 2}},
      120);
  Track piano(1, kPiano, 90);
  piano.Chord(1, 3, {C3, G3, E4}, 80)
      .Chord(4, 3, {G3 - 12, G3, D4}, 80)
      .Chord(7, b - 7, {C3, G3, C4, E4}, 80);
  return {"exit.mid", 126, {flute, piano}};
}

Song OnePair() {
  Track marimba(0, kMarimba, 127);
  marimba.Line(0, {{E5, 0.5}, {G5, 0.5}, {C6, 1.5}}, 127);
  Track bass(1, kPizzicato, 90);
  bass.Note(1, 1.5, C4, 90);
  return {"onepair.mid", 150, {marimba, bass}};
}

Song TwoPair() {
  Track xylo(0, kXylophone, 127);
  xylo.Line(0, {{C5, 0.5}, {E5, 0.5}, {C5, 0.5}, {E5, 0.5}, {G5, 0.5}, {C6, 1.5}}, 127);
  Track bass(1, kPizzicato, 90);
  bass.Note(0, 1, C4, 90).Note(1, 1, G3, 90).Note(2, 1.5, C4, 90);
  return {"twopair.mid", 160, {xylo, bass}};
}

Song Three() {
  Track vib(0, kVibraphone, 110);
  vib.Line(0, {{C5, 0.5}, {E5, 0.5}, {G5, 0.5}});
  // The 1.5 repeats the length of the line above, as does the ride cymbal's start below; a change
  // to those lengths must be carried to both.
  vib.Chord(1.5, 2, {C5, E5, G5, C6}, 100);
  Track drums(kDrums, 0, 80);
  drums.Note(0, 0.5, kClosedHat, 70)
      .Note(0.5, 0.5, kClosedHat, 70)
      .Note(1, 0.5, kClosedHat, 70)
      .Note(1.5, 1, kRide, 90);
  return {"three.mid", 150, {vib, drums}};
}

Song Straight() {
  Track piano(0, kPiano, 110);
  // Five half-beat steps end on 2.5, where the chord enters. The bass reaches its last C3 there
  // through its own lengths (1 + 1 + 0.5), and the crash and kick have the beat written out.
  double b = piano.Line(0, {{C5, 0.5}, {D5, 0.5}, {E5, 0.5}, {F5, 0.5}, {G5, 0.5}});
  piano.Chord(b, 2, {C5, E5, G5, C6}, 105);
  Track bass(1, kFingerBass, 100);
  bass.Line(0, {{C3, 1}, {E3, 1}, {G3, 0.5}, {C3, 2}});
  Track drums(kDrums, 0, 90);
  drums.Note(0, 0.5, kKick, 100)
      .Note(1, 0.5, kSnare, 90)
      .Note(2, 0.25, kSnare, 80)
      .Note(2.25, 0.25, kSnare, 90)
      .Note(2.5, 1.5, kCrash, 100)
      .Note(2.5, 0.5, kKick, 110);
  return {"straight.mid", 140, {piano, bass, drums}};
}

Song Flush() {
  Track harp(0, kHarp, 115);
  double b = harp.Line(0, {{C4, 0.25},
                           {E4, 0.25},
                           {G4, 0.25},
                           {C5, 0.25},
                           {E5, 0.25},
                           {G5, 0.25},
                           {C6, 0.25},
                           {E6, 0.25},
                           {G6, 0.25}});
  harp.Chord(b, 2.5, {C4, G4, C5, E5, G5}, 105);
  Track strings(1, kStrings, 70);
  strings.Chord(b, 2.5, {C4, E4, G4}, 75);
  return {"flush.mid", 120, {harp, strings}};
}

Song FullHouse() {
  Track brass(0, kBrass, 110);
  brass.Chord(0, 0.33, {G4, B4, D5}, 100)
      .Chord(0.5, 0.33, {G4, B4, D5}, 100)
      .Chord(1, 2.5, {G4, C5, E5}, 115);
  Track tuba(1, kTuba, 100);
  tuba.Line(0, {{G3 - 12, 0.5}, {G3 - 12, 0.5}, {C3, 2.5}});
  Track drums(kDrums, 0, 95);
  drums.Note(0, 0.5, kSnare, 90)
      .Note(0.5, 0.5, kSnare, 90)
      .Note(1, 2, kCrash, 110)
      .Note(1, 0.5, kKick, 115);
  return {"fullhous.mid", 120, {brass, tuba, drums}};
}

Song FourOfAKind() {
  Track brass(0, kBrass, 110);
  for (int i = 0; i < 4; ++i) brass.Chord(i * 0.5, 0.3, {C5 - 5 + i, E5 - 5 + i, G5 - 5 + i}, 105);
  brass.Chord(2.5, 2, {C5, E5, G5, C6}, 115);
  Track drums(kDrums, 0, 95);
  drums.Note(0, 0.5, kHighTom, 100)
      .Note(0.5, 0.5, kHighTom, 100)
      .Note(1, 0.5, kMidTom, 100)
      .Note(1.5, 0.5, kLowTom, 105)
      .Note(2, 0.25, kSnare, 90)
      .Note(2.25, 0.25, kSnare, 95)
      .Note(2.5, 2, kCrash, 115)
      .Note(2.5, 0.5, kKick, 115);
  Track bass(1, kTuba, 95);
  bass.Note(2.5, 2, C3, 100);
  return {"fourkind.mid", 130, {brass, drums, bass}};
}

Song StraightFlush() {
  Track strings(0, kStrings, 80);
  double b = strings.Line(0, {{C4, 0.25},
                              {D4, 0.25},
                              {E4, 0.25},
                              {F4, 0.25},
                              {G4, 0.25},
                              {A4, 0.25},
                              {B4, 0.25},
                              {C5, 0.25},
                              {D5, 0.25},
                              {E5, 0.25},
                              {F5, 0.25},
                              {G5, 0.25}});
  strings.Chord(b, 3, {C5, E5, G5, C6}, 105);
  Track brass(1, kBrass, 85);
  brass.Chord(b, 0.5, {E4, G4, C5}, 110).Chord(b + 0.75, 2.25, {G4, C5, E5}, 115);
  Track drums(kDrums, 0, 90);
  // These strokes are counted back from b, which is 3 after twelve quarter-beat notes, so they
  // fill the last beat of the run and lead into the crash.
  drums.Note(b - 1, 0.25, kSnare, 80)
      .Note(b - 0.75, 0.25, kSnare, 85)
      .Note(b - 0.5, 0.25, kSnare, 90)
      .Note(b - 0.25, 0.25, kSnare, 100)
      .Note(b, 2, kCrash, 115)
      .Note(b, 0.5, kKick, 115);
  return {"strflush.mid", 132, {strings, brass, drums}};
}

Song FiveOfAKind() {
  // Five rising calls of the trumpet, one for each card, then the resolution.
  Track trumpet(0, kTrumpet, 110);
  const int calls[] = {C5, D5, E5, F5, G5};
  for (int i = 0; i < 5; ++i) {
    // Each call takes 0.75 beat: a short note 7 semitones below, then the call itself. Five of
    // them end on 3.75, the beat written out for the resolution in the parts below.
    trumpet.Note(i * 0.75, 0.25, calls[i] - 7, 100).Note(i * 0.75 + 0.25, 0.5, calls[i], 110);
  }
  trumpet.Note(3.75, 2.5, C6, 115);
  Track brass(1, kBrass, 95);
  brass.Chord(3.75, 2.5, {C4, E4, G4, C5}, 105);
  Track drums(kDrums, 0, 95);
  for (int i = 0; i < 5; ++i) drums.Note(i * 0.75, 0.25, kSnare, 80 + 5 * i);
  drums.Note(3.75, 2.5, kCrash, 115).Note(3.75, 0.5, kKick, 115);
  Track timpani(2, kTimpani, 95);
  timpani.Note(3.75, 2, C3, 115);
  return {"fivekind.mid", 132, {trumpet, brass, drums, timpani}};
}

Song RoyalFlush() {
  Track trumpet(0, kTrumpet, 115);
  double b = trumpet.Line(0, {{G4, 0.33},
                              {G4, 0.33},
                              {G4, 0.34},
                              {C5, 1},
                              {G4, 0.5},
                              {C5, 0.5},
                              {E5, 1},
                              {C5, 0.5},
                              {E5, 0.5},
                              {G5, 2}});
  trumpet.Line(b, {{E5, 0.5}, {G5, 0.5}, {C6, 3}});
  Track brass(1, kBrass, 100);
  brass.Chord(1, 2, {C4, E4, G4}, 95)
      .Chord(3, 2, {C4, G4, C5}, 100)
      .Chord(b, 1, {C4, E4, G4}, 105)
      .Chord(b + 1, 3, {C4, E4, G4, C5}, 115);
  Track strings(2, kStrings, 85);
  strings.Chord(b + 1, 3, {C5, E5, G5, C6}, 100);
  Track timpani(3, kTimpani, 100);
  timpani.Line(0, {{G3 - 12, 1}, {C3, 2}, {C3, 1}, {G3 - 12, 1}});
  timpani.Note(b + 1, 2.5, C3, 120);
  Track drums(kDrums, 0, 95);
  drums.Note(1, 1, kCrash, 95).Note(b + 1, 3, kCrash, 120).Note(b + 1, 0.5, kKick, 120);
  // Eight strokes fill the beat before the final crash, their velocity rising by 5 each time from
  // 70 to 105.
  for (double r = b; r < b + 1; r += 0.125)
    drums.Note(r, 0.125, kSnare, static_cast<int>(70 + (r - b) * 40));
  return {"royalflu.mid", 120, {trumpet, brass, strings, timpani, drums}};
}

Song YouWin() {
  // The first phrase of Beethoven's "Ode to Joy".
  Track glock(0, kGlockenspiel, 105);
  Track piano(1, kPiano, 100);
  // Pointers let the loop add the melody to the two tracks themselves rather than to copies.
  for (Track* t : {&glock, &piano}) {
    t->Line(0,
            {{E5, 1},
             {E5, 1},
             {F5, 1},
             {G5, 1},
             {G5, 1},
             {F5, 1},
             {E5, 1},
             {D5, 1},
             {C5, 1},
             {C5, 1},
             {D5, 1},
             {E5, 1},
             {E5, 1.5},
             {D5, 0.5},
             {D5, 2}},
            t == &glock ? 95 : 100);
  }
  Track bass(2, kPizzicato, 95);
  bass.Line(0, {{C4, 2}, {E3, 2}, {G3, 2}, {G3, 2}, {C4, 2}, {A3, 2}, {G3, 2}, {G3, 2}});
  Track drums(kDrums, 0, 70);
  for (int beat = 0; beat < 16; ++beat) drums.Note(beat, 0.5, beat % 2 ? kSnare : kKick, 70);
  drums.Note(14, 2, kCrash, 90);
  return {"won.mid", 200, {glock, piano, bass, drums}};
}

Song YouLose() {
  // The sinking trombone of a lost bet.
  Track trombone(0, kTrombone, 127);
  trombone.Line(0, {{G4 - 12, 0.9}, {Fs4 - 12, 0.9}, {F4 - 12, 0.9}});
  // The three notes before add up to 2.7 beats. The vibrato, from 3.0 to 5.0, lies within this
  // note, which lasts until 5.2, so its pitch is steady at first.
  trombone.Note(2.7, 2.5, E4 - 12, 110).Vibrato(3.0, 2.0, 0.25);
  return {"lost.mid", 100, {trombone}};
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed through the write, so this one test reports it too.
  return static_cast<bool>(out);
}

// A bright three-note chime rising to the octave: bell-like partials, each decaying.
std::string WelcomeChime() {
  constexpr int kRate = 44100;
  constexpr double kSeconds = 1.8;
  const struct {
    double start, freq, pan;
  } strikes[] = {
      {0.00, 1046.50, 0.3}, {0.14, 1318.51, 0.5}, {0.28, 1567.98, 0.7}, {0.42, 2093.00, 0.5}};
  // Each partial sounds at ratio times the strike's frequency and fades by exp(-decay * t): after
  // a second the first is down to about 5%, while the higher ones die sooner. The highest, 2093 *
  // 5.4, is about 11300 Hz, below half the sample rate.
  const struct {
    double ratio, level, decay;
  } partials[] = {{1.0, 1.0, 3.0}, {2.0, 0.35, 5.0}, {2.76, 0.25, 7.0}, {5.4, 0.10, 11.0}};
  const int frames = static_cast<int>(kRate * kSeconds);
  std::vector<double> left(frames), right(frames);
  for (const auto& s : strikes) {
    for (int i = static_cast<int>(s.start * kRate); i < frames; ++i) {
      const double t = i / static_cast<double>(kRate) - s.start;
      double v = 0;
      for (const auto& p : partials) {
        v += p.level * std::exp(-t * p.decay) *
             std::sin(2 * std::numbers::pi * s.freq * p.ratio * t);
      }
      // A 2 ms rise from silence avoids a click at the strike; 0.22 leaves headroom for strikes
      // that overlap.
      v *= std::min(1.0, t / 0.002) * 0.22;
      // Pan runs from 0 (left) to 1 (right): 0.5 gives 0.7 on both sides, 0.3 gives 0.98 left and
      // 0.42 right.
      left[i] += v * (1 - s.pan) * 2 * 0.7;
      right[i] += v * s.pan * 2 * 0.7;
    }
  }
  auto le16 = [](int v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
  };
  auto le32 = [&](uint32_t v) {
    return le16(static_cast<int>(v & 0xFFFF)) + le16(static_cast<int>(v >> 16));
  };
  std::string data;
  for (int i = 0; i < frames; ++i) {
    // The last 0.05 second, 2205 frames, fades linearly so that the sound does not break off with
    // a click.
    const double fade = std::min(1.0, (frames - i) / (0.05 * kRate));
    for (double v : {left[i], right[i]}) {
      data += le16(static_cast<int>(std::lround(std::clamp(v * fade, -1.0, 1.0) * 32767)));
    }
  }
  // PCM, two channels, the rate, bytes per second, 4 bytes per frame and 16 bits per sample: the
  // 16 bytes announced below.
  std::string fmt = le16(1) + le16(2) + le32(kRate) + le32(kRate * 4) + le16(4) + le16(16);
  std::string body =
      "WAVEfmt " + le32(16) + fmt + "data" + le32(static_cast<uint32_t>(data.size())) + data;
  // The RIFF size leaves out its own eight-byte header: 36 bytes of headers plus 79380 frames of 4
  // bytes make 317556.
  return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  // The songs are all built before the first is written. The folder must already exist, since
  // opening a file does not create it, and the first failure ends the run with the files written
  // so far left in place.
  const Song songs[] = {GameStart(),   GameExit(),   OnePair(),   TwoPair(),     Three(),
                        Straight(),    Flush(),      FullHouse(), FourOfAKind(), StraightFlush(),
                        FiveOfAKind(), RoyalFlush(), YouWin(),    YouLose()};
  for (const Song& song : songs) {
    if (!WriteFile(folder + "/" + song.file, song.Smf())) {
      std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), song.file.c_str());
      return 1;
    }
  }
  if (!WriteFile(folder + "/welcom8.wav", WelcomeChime())) {
    std::fprintf(stderr, "cannot write %s/welcom8.wav\n", folder.c_str());
    return 1;
  }
  return 0;
}
