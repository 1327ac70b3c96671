#include "platform/ini_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <sstream>

#include "platform/atomic_file.h"

namespace tarvolin {
namespace {

constexpr size_t kMaxValueLength = 255;

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<std::string> ReadLines(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The section name of a "[name]" line, or nothing for any other line.
bool SectionOf(const std::string& line, std::string* name) {
  std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  *name = Trim(t.substr(1, close - 1));
  return true;
}

// Splits a "key=value" line; comment lines and lines without '=' are no entries.
bool EntryOf(const std::string& line, std::string* key, std::string* value) {
  std::string t = Trim(line);
  if (t.empty() || t.front() == ';') return false;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  *key = Trim(t.substr(0, eq));
  *value = Trim(t.substr(eq + 1));
  return !key->empty();
}

// Calls fn(index, key, value) for each entry of the section, in file order.
template <typename Fn>
void ForEachEntry(const std::vector<std::string>& lines, const std::string& section, Fn fn) {
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string name, key, value;
    if (SectionOf(lines[i], &name)) {
      inside = SameName(name, section);
    } else if (inside && EntryOf(lines[i], &key, &value)) {
      if (!fn(i, key, value)) return;
    }
  }
}

bool FindValue(const std::string& section, const std::string& key, const std::string& file,
               std::string* value) {
  bool found = false;
  ForEachEntry(ReadLines(file), section, [&](size_t, const std::string& k, const std::string& v) {
    if (!SameName(k, key)) return true;
    *value = v;
    found = true;
    return false;
  });
  return found;
}

}  // namespace

std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& file) {
  std::string value;
  if (!FindValue(section, key, file, &value)) return "";
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  if (value.size() > kMaxValueLength) value.resize(kMaxValueLength);
  return value;
}

int16_t ReadIniInt(const std::string& section, const std::string& key, const std::string& file) {
  std::string value;
  if (!FindValue(section, key, file, &value)) return -999;
  size_t i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  long long n = 0;
  for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i) {
    n = std::min<long long>(n * 10 + (value[i] - '0'), LLONG_MAX / 20);
  }
  if (negative) n = -n;
  return static_cast<int16_t>(std::clamp<long long>(n, INT16_MIN, INT16_MAX));
}

std::vector<std::string> ReadIniKeys(const std::string& section, const std::string& file) {
  std::vector<std::string> keys;
  ForEachEntry(ReadLines(file), section, [&](size_t, const std::string& k, const std::string&) {
    keys.push_back(k);
    return true;
  });
  return keys;
}

bool WriteIniString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& file) {
  std::vector<std::string> lines = ReadLines(file);
  const std::string entry = key + "=" + value;
  bool done = false;
  ForEachEntry(lines, section, [&](size_t i, const std::string& k, const std::string&) {
    if (!SameName(k, key)) return true;
    lines[i] = entry;
    done = true;
    return false;
  });
  if (!done) {
    // Append to the end of the section's entries (before any blank lines that end it), or
    // start the section at the end of the file.
    bool inside = false;
    size_t insert_at = std::string::npos;
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string name;
      if (SectionOf(lines[i], &name)) {
        if (inside) break;
        inside = SameName(name, section);
        if (inside) insert_at = i + 1;
      } else if (inside && !Trim(lines[i]).empty()) {
        insert_at = i + 1;
      }
    }
    if (insert_at != std::string::npos) {
      lines.insert(lines.begin() + static_cast<long>(insert_at), entry);
    } else {
      if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
      lines.push_back("[" + section + "]");
      lines.push_back(entry);
    }
  }
  std::ostringstream out;
  for (const std::string& line : lines) out << line << "\r\n";
  return WriteFileAtomically(file, out.str());
}

}  // namespace tarvolin
