// MIDI files made up by the tests, and measures of what a rendering sounds like.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "platform/audio_voice.h"

namespace tarvolin::test {

// A format-0 file at 120 beats a minute: `keys` as eighth notes (a quarter second each) on a
// piano.
inline std::string MidiScale(const std::vector<int>& keys) {
  std::string track;
  auto event = [&](int delta, std::initializer_list<int> bytes) {
    // Deltas here stay below 128 ticks per byte group of two.
    if (delta >= 128) track += static_cast<char>(0x80 | (delta >> 7));
    track += static_cast<char>(delta & 0x7F);
    for (int b : bytes) track += static_cast<char>(b);
  };
  event(0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // 500000 us a beat
  event(0, {0xC0, 0});
  for (int key : keys) {
    event(0, {0x90, key, 100});
    event(240, {0x80, key, 0});
  }
  event(0, {0xFF, 0x2F, 0x00});
  std::string file("MThd\0\0\0\x06\0\0\0\x01\x01\xE0", 14);
  file += "MTrk";
  const auto n = static_cast<uint32_t>(track.size());
  file += static_cast<char>(n >> 24);
  file += static_cast<char>(n >> 16);
  file += static_cast<char>(n >> 8);
  file += static_cast<char>(n);
  return file + track;
}

inline double Rms(const std::vector<float>& s, std::size_t from = 0,
                  std::size_t to = static_cast<std::size_t>(-1)) {
  to = std::min(to, s.size());
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// The MIDI key (36..96) whose fundamental is strongest in the left channel of `frames` frames
// of interleaved stereo starting at frame `first` (Goertzel per key).
inline int StrongestKey(const std::vector<float>& s, std::size_t first, std::size_t frames) {
  int best = -1;
  double best_power = 0;
  for (int key = 36; key <= 96; ++key) {
    const double f = 440.0 * std::pow(2.0, (key - 69) / 12.0);
    const double w = 2 * std::numbers::pi * f / kMixRate;
    const double coeff = 2 * std::cos(w);
    double q1 = 0, q2 = 0;
    for (std::size_t i = 0; i < frames && (first + i) * kMixChannels < s.size(); ++i) {
      const double q0 = coeff * q1 - q2 + s[(first + i) * kMixChannels];
      q2 = q1;
      q1 = q0;
    }
    const double power = q1 * q1 + q2 * q2 - coeff * q1 * q2;
    if (power > best_power) {
      best_power = power;
      best = key;
    }
  }
  return best;
}

// How many different strongest keys the successive `window`-frame pieces of `s` have, counting
// only pieces that are not near silence.
inline int DistinctPitches(const std::vector<float>& s, std::size_t window) {
  std::set<int> keys;
  const std::size_t frames = s.size() / kMixChannels;
  for (std::size_t at = 0; at + window <= frames; at += window) {
    if (Rms(s, at * kMixChannels, (at + window) * kMixChannels) < 0.005) continue;
    keys.insert(StrongestKey(s, at, window));
  }
  return static_cast<int>(keys.size());
}

}  // namespace tarvolin::test
