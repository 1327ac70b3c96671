/*
 * Holds the music strings and turns an entry's text or number into the string to play.
 * TuneEntryNumber reads the number from the text, LoadTune replaces 0 by a drawn number and copies
 * the matching string into the one shared TuneString, and the caller plays that. A number outside
 * the table leaves the tune loaded before in place. The position in kTunes is the tune number
 * throughout: for the entries, for the music and for the digits in front of each name.
 */
#include "sound/tune_library.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace tarvolin {
namespace {

// Both members point to string literals, which last for the whole run, so a Tune owns no memory.
struct Tune {
  // The leading digits must equal the row's position in kTunes: TuneEntryNumber reads them back
  // and LoadTune uses them as the index. Moving a row without renumbering it would play another
  // tune than the one named.
  const char* entry;
  // Empty for row 0 alone, whose string is not played because LoadTune swaps 0 for a drawn number
  // first.
  const char* music;
};

// Entry text and music string of every tune, in list order.
const Tune kTunes[] = {
    {"0    Random Tune", ""},
    {"1    1812 Overture", "t180L8U15O3PA>DEF#EDEL4F#DD"},
    {"2    C Arpeggio", "t123o3u21l16ceg>ceg>c<gec<gec130"},
    {"3    Auld Lang Syne", "t100o4u40l4cf4.f8fag4.f8gaf4.f8a>cd2.dc4.<a8afg4.f8gaf4.d8dcf2."},
    {"4    Bach Invention in F Major", "t120o4u30l8faf>c<f>fl16edecdc<b->c<ab-agl8f>c<a>c<f4"},
    {"5    Bach Brandenburg Concerto No. 3", "t100O4U27L16GF#G8DCD8GF#G8<BAB8>GF#G8<GABP>C#PD8"},
    {"6    Bach Prelude No. 1",
     "t111o4u24l16ceg>ce<g>ce<ceg>ce<g>ce<cda>df<a>df<cda>df<a>df<<b>dg>df<g>df<<b>dg>df<g>df<ceg>"
     "ce<g>ce<c8"},
    {"7    Bill Bailey", "t160o4u32l4ga>c2<a>c<a8g2.ga>c2d8c<a2."},
    {"8    Beethoven's 5th", "t108o4u40l8pggge-2p8fffd2."},
    {"9    Beethoven's Minuet in G", "t120o4u35l4g>d8c8<b8a8b4g4g4a8b8>c8d8e4<g4g4"},
    {"10   Beethoven's Opus 13, 2nd movt.", "t60o4u45l8c4<a#4>d#4.c#cd#g#a#d#4"},
    {"11   Big Ben", "t80o4u45l4edc<g2>cdec2ecd<g2g>dec2p2o3c1p4c1"},
    {"12   Boogie", "t232o5u11l4c.e<g8>g<f8>a<e8>a#<f8>a<f#8>g<g8>e<a#8>c<c8<a#>c."},
    {"13   Boogie No. 2", "t180o3u20l8cegab-agefa>cde-dc<agb>dfedc<bcegab-agec4"},
    {"14   Camptown Races", "t120o4u22l8a16p16a16p16af#abaf#pf#e4pf#e4"},
    {"15   Carol of the Bells", "t150o4u30l8b-4ab-g4b-4ab-g4b-4ab-g4b-4ab-g4>d4cd<b-4>d4cd<b-4"},
    {"16   Charge!", "t160o4u30l8g>ceg4.e16g2"},
    {"17   Chopsticks", "t180o4u25l8fgfgfgfgfgfgegegegegegeg<b>d<b>d<b>d<b>dc4e4c4p4"},
    {"18   Circus", "t220o5u18l16g8f#g8f#ff#8e8e-8d8c#8d8<g8>c4"},
    {"19   Close Encounters of the 3rd Kind", "t80o4u45l4a>c<g>e2d1p4o3a>c<g>e2d1"},
    {"20   C Major Scale", "t90o4u30l32c8defgab>c8h28h28"},
    {"21   Daisy, Daisy", "t120o5u40l4d2.<b2.g2.d2.ef#ge2gd1p4a2.>d2.<b2.g2.ef#ga2ba1"},
    {"22   Dancers", "t160o4u25l8egfedc<b>cdefgagfedefg4.c4."},
    {"23   Dashing Through the Show", "t140o4u35l4dbagd2.d8d8dbage2.pe>c<baf#2.p>ddc<ab2."},
    {"24   Deck the Hall", "t140o5u30l4c.<b-8agfgafg8a8b-8g8a.g8fef2"},
    {"25   Descending",
     "t200o7u13l32fed#dc#c<ba#ag#gf#fed#dc#c<ba#a<g#gf#fed#dc#c<ba#ag#gf#fed#dc#c<ba#ag#gf#f16<f8"},
    {"26   Down and Up", "t180o5u15l16c<bagfedc>defgab>c4"},
    {"27   Effect 1",
     "t255O3u9L32C>C>C<<C#>C#>C#<<D>D>D<<D#>D#>D#<<E>E>E<<F>F>F<<F#>F#>F#<<G>G>G<<G#>G#>G#<<A>A>A<<"
     "A#>A#>A#<<B>B>B<C>C>C"},
    {"28   Effect 2", "t255o3u9l32cc#dd#eff#gg#aa#b>cc#dd#eff#gg#aa#b>c8"},
    {"29   Effect 3", "t150o4u45l32cd#a>cd#c<ad#cd#a>cd#"},
    {"30   Effect 4", "t255o5u10l32cecececece<g>c<g>c<g>c8"},
    {"31   Effect 5", "t2595o4u1l2ed#dc#c<ba#a"},
    {"32   Effect 6", "t200o5u13l32c>b#ge<ged>>d<af#d<af#d"},
    {"33   Effect 7", "t255o6u6l32c<c>c<c>c<c>c<c>c<c>c<c"},
    {"34   Effect 8", "t255o7u5l32c<bb-ag#gf#fee-dc#c<bb-ag#gf#fee-dc#c"},
    {"35   Effect 9", "t255u4l32h2000h1800h1600h1400h1200h1000h800h600h400h200"},
    {"36   Effect 10", "t255o5u12l16cgcgcgcgp8cgcgcgcg"},
    {"37   Ending",
     "t124o4u21l32cpc64pcpd64pe64pf8p8<f4p4>>>c4d4c4d#c<f>cd#c<f>cd#c<f>cd#c<f>cd#2"},
    {"38   Fur Elise", "t136o5u15u19l8ed#ed#e<b>dc<a4."},
    {"39   Greensleeves", "t70o4u38l8eg4ab.>c16<ba4f#d."},
    {"40   Hallelujah", "t100o5u40l8d4<a.b16a4>d4<a.b16a4p8ab>c#dc#d4"},
    {"41   Hark the Angel", "t120o4u40l4dgg.f#8gbbag>ddd.c8<bab2"},
    {"42   Jeanie With the Light Brown Hair", "t90o4u45l8a>c4<ag4f4agaf2p8ab->c4dc<a4fga2g2"},
    {"43   Jingle Bells", "t140o4u35l4eee2eee2egc.d8e1fff.f8feee8e8edded2g2"},
    {"44   For He's a Jolly Good Fella", "t160o4u30l8cf4ff4ef4gl4e.e8d8d4d8c8d8e8c4."},
    {"45   Joy to the World", "t107o5u25l4u25dc#8.<b16a.g8f#ed."},
    {"46   Little Fugue", "t100o4u35l8g4>d4<b-4.agb-agf#ad4l16gdadb-dagadgdad"},
    {"47   Love at Home", "t110o4u40l4e8f8gg>c<ag8f8e2d8e8ffagfe8d8c2"},
    {"48   Midnight", "t70o4u45l8a>ce<ba2p4o3l4cp8cp8cp8cp8cp8cp8cp8cp8cp8cp8cp8c2"},
    {"49   Sweetheart",
     "t96o4u16l4m0g4a4b4>c2.<a4b4>c4d2.e4d4c4<a2b4>c2.p4<g4a4b4>c2.<a4b4>c4d2.e4f#4g4a2.g2."
     "p4g4f4e4d2.f4e4d4c2.e4d4c4<a2b4>c2.p4<g4a4b4>c2.<a4b4>c4d2.g4f4e4d2.c2.p4o5m1v200g4a4b4>c2.<"
     "a4b4>c4d2.e4d4c4<a2b4>c2.p4<g4a4b4>c2.<a4b4>c4d2.e4f#4g4a2.g2.p4g4f4e4d2.f4e4d4c2.e4d4c4<"
     "a2b4>c2.p4<g4a4b4>c2.<a4b4>c4d2.g4f4e4d2.c2.p4o4m2v255g4a4b4>c2.<a4b4>c4d2.e4d4c4<a2b4>c2.p4<"
     "g4a4b4>c2.<a4b4>c4d2.e4f#4g4a2.g2.p4g4f4e4d2.f4e4d4c2.e4d4c4<a2b4>c2.p4<g4a4b4>c2.<ab>cd2."
     "gfed2.c2.p4m0l8o5c<gec<g>cegb>c2."},
    {"50   Deep in the Heart of Texas", "t150o3u30l8cp16g16cp16g16ep16>c16<ep16>c16d4<g4>c2"},
    {"51   God Rest Ye Merry Men", "t140o4u35l4eebbagf#edef#gab2"},
    {"52   Mendelossohn's Violin Concerto", "t100o5u40l8<b>egb2.>c<ba4.g#8ab>c<ba2"},
    {"53   Mozart's Fanstasia in C Minor", "t60o3u50l4c2e-f#ga-2p4a-gf#fe-2"},
    {"54   Mozart's Symphony in G Minor", "t160o5u30l8e-dd4e-dd4e-dd>b-4p8b-ag4gfe-4e-dc4c<b-a4"},
    {"55   Off to the Races", "t180o4u20l16gg>c8ce8ee8c8eg8eg8>c8<g8e8c8e8g4"},
    {"56   Old MacDonald", "t140o4u35l4gggdeed2bbaag2p4dgggdeed2bbaag2"},
    {"57   Phone 1", "t600u4l8o5cgcgcgcgcgcgcg"},
    {"58   Phone 2", "t255u4l16o6ecececececececececp4ececececececececec"},
    {"59   Phone 3", "t255o5u6l32ababababababababababababp8abababababababababab"},
    {"60   Phone 4",
     "t255l32h1300h1600h1300h1600h1300h1600h1300h1600h1300h1600p8h1300h1600h1300h1600h1300h1600h130"
     "0h1600"},
    {"61   Phone 5", "t255o4u5l16c>c<c>c<c>c<c>c<c>c<c>c<c>c<c>cp4c>c<c>c<c>c<c>c<c>c<c>c"},
    {"62   Phone 6", "t255o6u3l16dfdfdfdfdfdfdfdfdfdfp8dfdfdfdfdfdfdfdfdfdf"},
    {"63   Pop Goes the Weasel",
     "t160o4u30l8c4cd4degec4<g8>c4cd4de4.c4.<g8>c4cd4degec4p8a4>d8f4e8c4."},
    {"64   Rag", "t180o4u22l16eg8>c<eg8ad-8a>c8<ag8e8c4p8fa8>d<fa8b>d8<bg4."},
    {"65   Ragtime", "t160o4u30l16dd#e>c8<e>c8<e>c4.p16cdd#ecde8<b>d4c2"},
    {"66   Rift", "t200o3u20l16ee>e<eg8a8ee>e<eb-8a8g8e4"},
    {"67   Rock of Ages", "t90o4u45l4ge8g8>c<bag2ag8f8ed8e8fe2"},
    {"68   Romeo and Juliet", "t70o5u45l4f#2.e8d8c#2<b2>c#d8e8f#2e1"},
    {"69   Row, Row, Row Your Boat",
     "t120o4u35l4ccc.d8ee.d8e.f8g2>c8c8c8<g8g8g8e8e8e8c8c8c8g.f8e.d8c2"},
    {"70   Sailor's Hornpipe", "t200o5u20l16d8c<bab>cdc<bagf#gab>cd8<g8g8b8>d8g4"},
    {"71   Shortnin' Bread", "t160o4u30l8cceg4agec4dded4eg4e4d4c4"},
    {"72   Silent Night", "t90o4u40l8g4.ag4e2.g4.ag4e2.>d4d<b2.>c4c<g2.a4a>c.<b16ag.a16ge2."},
    {"73   Taps",
     "t60o3u40l8g.g16>c2.<g.>c16e2.<g16>c16e4<g16>c16e4<g16>c16e2>c.<e16g2e.c16<g4g.g16>c2."},
    {"74   Tchaikovsky - Dance of the Reed Pipes", "t120o5u30l16d8f#8a8f#ed8<a8>d8f#8a8>d4"},
    {"75   Tchaikovsky -March", "t140o5u30l8d16d16dgb>d4<b16a16gf#ga4<a16a16ab>c#d4"},
    {"76   Tocatta and Fugue", "t60o5u35l16aga2p8gfedc#d2p4o4aga2p8efc#d2p4o3aga2p8gfedc#d1"},
    {"77   Wally", "t180o4u25l8cdeg4e8g4p8a4g8e4c8d2"},
    {"78   We Three Kings of Orient Are", "t150o4u30l8b4ag4ef#gf#e4.b4ag4ef#gf#e4."},
    {"79   We Wish You a Merry Christmas",
     "t160o4u30l4dgg8a8g8f#8eeeaa8b8a8g8f#ddbb8>c8<b8a8ged8d8eaf#g2."},
    {"80   Well Tempered Clavier long",
     "t120o5u22l16c<e-de-ce-de->c<e-de-ce-de->a-<fefcfef>a-<fefcfef>g<fe-fdfe-f>g<fe-fdfe-f>>c<ge-"
     "dc<b>c<g>>c<ge-dc<b>c<g>c2"},
    {"81   When the Saints Go Marching In",
     "t140o4u35l4cefg1cefg1cefg2e2c2e2d1p4eedc.c8eggf2.p4efge2c2d2c1"},
    {"82   Whistle",
     "t400l32h1000h1200h1400h1600h1800h2000h2200h2400p16h2400h2200h2000h1800h1600h1400h1200h1500h18"
     "00h2100h2400h2700"},
};

// kTuneCount leaves out row 0, so the table has 83 rows. A tune added without raising the count
// stops the build here.
static_assert(std::size(kTunes) == kTuneCount + 1);

// Gives a number from 0 up to, but not including, 1. The generator is static and seeded at the
// first call only; seeding it at every call would make each draw depend on the clock alone instead
// of continuing one sequence.
double ClockSeededUniform() {
  static std::mt19937 generator(static_cast<std::mt19937::result_type>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}  // namespace

const std::vector<std::string>& TuneEntries() {
  // Built at the first call and not changed afterwards, so callers may keep the reference. Index
  // and tune number are the same, with the Random Tune at 0.
  static const std::vector<std::string> entries = [] {
    std::vector<std::string> e;
    for (const Tune& t : kTunes) e.emplace_back(t.entry);
    return e;
  }();
  return entries;
}

const std::string& TuneMusic(int n) {
  // Kept as std::string objects because the function returns a reference; strings made from the
  // table at each call would be gone when it returns.
  static const std::vector<std::string> music = [] {
    std::vector<std::string> m;
    for (const Tune& t : kTunes) m.emplace_back(t.music);
    return m;
  }();
  // The target for numbers without a tune: a reference to a temporary empty string would dangle.
  static const std::string none;
  // The range is tested before the cast, since a negative n would turn into a huge index.
  return n >= 1 && n <= kTuneCount ? music[static_cast<size_t>(n)] : none;
}

// One string for the whole program, changed through the returned reference. As a static inside the
// function it exists at its first use, whatever the order in which other globals are set up.
std::string& TuneString() {
  static std::string tune;
  return tune;
}

// The drawn number replaces the caller's 0, so the caller can tell which tune was chosen. Passing
// the same variable again therefore loads the same tune; a new draw needs a new 0.
void LoadTune(int16_t& number, const RandomSource& uniform) {
  if (number == 0) {
    const double u = uniform ? uniform() : ClockSeededUniform();
    // With u = 0.5 the product is 41 and the tune 42. With u = 0 the tune is 1, and with u = 0.999
    // the product 81.918 is cut to 81, giving tune 82.
    const int drawn = static_cast<int>(std::floor(u * kTuneCount)) + 1;
    // A source that returns exactly 1.0 would give 83, past the last row; the clamp makes it 82.
    number = static_cast<int16_t>(std::clamp(drawn, 1, kTuneCount));
  }
  // Tested after the draw, so a drawn number passes through here as well as one given by the
  // caller.
  if (number >= 1 && number <= kTuneCount) TuneString() = TuneMusic(number);
}

// Every character before the first blank must belong to the number: "12   Boogie" gives 12 and
// "-3" gives -3, but "12a" gives nothing.
std::optional<int16_t> TuneEntryNumber(const std::string& entry) {
  // Without a blank, find returns npos and substr takes the whole text. A text that starts with a
  // blank leaves an empty head, which ends as no number below.
  const std::string head = entry.substr(0, entry.find(' '));
  size_t i = 0;
  bool negative = false;
  // The comparison uses the sign's position and i then moves past it, so the loop below starts at
  // the first digit.
  if (i < head.size() && (head[i] == '+' || head[i] == '-')) negative = head[i++] == '-';
  // Catches an empty text and a sign with nothing after it, which would otherwise pass as 0 and
  // draw a random tune.
  if (i == head.size()) return std::nullopt;
  int32_t value = 0;
  for (; i < head.size(); ++i) {
    if (head[i] < '0' || head[i] > '9') return std::nullopt;
    // Capping at each digit keeps the sum within 32 bits however long the text is: the largest
    // value before the cap is 32768 * 10 + 9 = 327689. The cap lies one above 32767 so that -32768
    // can still be reached.
    value = std::min<int32_t>(value * 10 + (head[i] - '0'), 32768);
  }
  // 32768 fits 16 bits only when negated, so the positive side is cut once more: "40000" returns
  // 32767 and "-40000" returns -32768.
  if (negative) return static_cast<int16_t>(-value);
  return static_cast<int16_t>(std::min<int32_t>(value, 32767));
}

}  // namespace tarvolin
