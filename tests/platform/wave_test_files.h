// WAV files made up by the tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace tarvolin::test {

inline void Put16(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
inline void Put32(std::string& s, uint32_t v) {
  Put16(s, static_cast<uint16_t>(v & 0xFFFF));
  Put16(s, static_cast<uint16_t>(v >> 16));
}

// A WAV file of a 1 kHz sine at half scale, `frames` long, with an extra chunk before the data
// so that chunk walking is exercised.
inline std::string SineWave(int rate, int channels, int bits, int frames) {
  std::string data;
  for (int i = 0; i < frames; ++i) {
    const double s = 0.5 * std::sin(2 * std::numbers::pi * 1000.0 * i / rate);
    for (int c = 0; c < channels; ++c) {
      const double v = c == 0 ? s : -s;  // right channel inverted: stereo must stay apart
      if (bits == 8) {
        data += static_cast<char>(static_cast<uint8_t>(std::lround(128 + v * 127)));
      } else {
        Put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
      }
    }
  }
  std::string fmt;
  Put16(fmt, 1);
  Put16(fmt, static_cast<uint16_t>(channels));
  Put32(fmt, static_cast<uint32_t>(rate));
  Put32(fmt, static_cast<uint32_t>(rate * channels * bits / 8));
  Put16(fmt, static_cast<uint16_t>(channels * bits / 8));
  Put16(fmt, static_cast<uint16_t>(bits));
  std::string body = "WAVE";
  body += "fmt ";
  Put32(body, static_cast<uint32_t>(fmt.size()));
  body += fmt;
  body += "LIST";
  Put32(body, 3);
  body += "abc";
  body += '\0';  // pad byte of the odd-sized chunk
  body += "data";
  Put32(body, static_cast<uint32_t>(data.size()));
  body += data;
  std::string file = "RIFF";
  Put32(file, static_cast<uint32_t>(body.size()));
  return file + body;
}

}  // namespace tarvolin::test
