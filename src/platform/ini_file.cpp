#include "platform/ini_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/atomic_file.h"
#include "platform/bounded_file.h"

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
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The lines of each file as last read or written, with the identity of the file they came from:
// the file is read again only when someone else has replaced or changed it, so a start-up that
// reads a hundred keys reads the file once.
struct Snapshot {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  std::vector<std::string> lines;
};

struct Files {
  std::mutex mutex;
  std::map<std::string, Snapshot> snapshots;
  std::set<std::string> held;
};

Files& files() {
  static Files f;
  return f;
}

bool SameFile(const struct stat& st, const Snapshot& s) {
  return st.st_dev == s.device && st.st_ino == s.inode && st.st_size == s.size &&
         st.st_mtim.tv_sec == s.modified.tv_sec && st.st_mtim.tv_nsec == s.modified.tv_nsec;
}

void Remember(const std::string& file, std::vector<std::string> lines) {
  struct stat st {};
  std::lock_guard lock(files().mutex);
  if (::stat(file.c_str(), &st) != 0) {
    files().snapshots.erase(file);
    return;
  }
  files().snapshots[file] =
      Snapshot{st.st_dev, st.st_ino, st.st_size, st.st_mtim, std::move(lines)};
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// A missing, unreadable or oversized file has no lines.
std::vector<std::string> ReadLines(const std::string& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return {};
  {
    std::lock_guard lock(files().mutex);
    auto it = files().snapshots.find(file);
    if (it != files().snapshots.end() && SameFile(st, it->second)) return it->second.lines;
  }
  std::string text;
  if (ReadBoundedFile(file, kMaxIniFileBytes, &text) != BoundedRead::kOk) return {};
  std::vector<std::string> lines = SplitLines(text);
  Remember(file, lines);
  return lines;
}

bool HasControlCharacter(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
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

namespace {

// The value as it is written: as it stands, unless reading would change it (blanks at either
// end are trimmed, a pair of enclosing quotes is removed); such a value gets quotes of its own.
std::string StoredValue(const std::string& v) {
  const bool blanks = !v.empty() && (std::isspace(static_cast<unsigned char>(v.front())) ||
                                     std::isspace(static_cast<unsigned char>(v.back())));
  const bool quoted = v.size() >= 2 && v.front() == '"' && v.back() == '"';
  return blanks || quoted ? "\"" + v + "\"" : v;
}

// Sets one value in `lines`, as WriteIniString describes.
void SetEntry(std::vector<std::string>& lines, const IniEntry& e) {
  const std::string entry = e.key + "=" + StoredValue(e.value);
  bool done = false;
  ForEachEntry(lines, e.section, [&](size_t i, const std::string& k, const std::string&) {
    if (!SameName(k, e.key)) return true;
    lines[i] = entry;
    done = true;
    return false;
  });
  if (done) return;
  // Append to the end of the section's entries (before any blank lines that end it), or
  // start the section at the end of the file.
  bool inside = false;
  size_t insert_at = std::string::npos;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string name;
    if (SectionOf(lines[i], &name)) {
      if (inside) break;
      inside = SameName(name, e.section);
      if (inside) insert_at = i + 1;
    } else if (inside && !Trim(lines[i]).empty()) {
      insert_at = i + 1;
    }
  }
  if (insert_at != std::string::npos) {
    lines.insert(lines.begin() + static_cast<long>(insert_at), entry);
  } else {
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
    lines.push_back("[" + e.section + "]");
    lines.push_back(entry);
  }
}

}  // namespace

IniFileState OpenIniFileForRun(const std::string& file, std::string* reason) {
  auto hold = [&](IniFileState state, std::string why) {
    std::lock_guard lock(files().mutex);
    files().held.insert(file);
    if (reason) *reason = std::move(why);
    return state;
  };
  std::string text;
  std::string why;
  switch (ReadBoundedFile(file, kMaxIniFileBytes, &text, &why)) {
    case BoundedRead::kMissing:
      if (reason) reason->clear();
      return IniFileState::kMissing;
    case BoundedRead::kRefused:
      return hold(IniFileState::kUnreadable, why);
    case BoundedRead::kOk:
      break;
  }
  Remember(file, SplitLines(text));
  // The file is replaced through its folder, so both must be writable.
  std::string folder = file.substr(0, file.find_last_of('/') + 1);
  if (folder.empty()) folder = ".";
  // A file without write permission is read-only even for a user who could override that.
  struct stat st {};
  if (::access(file.c_str(), W_OK) != 0 ||
      (::stat(file.c_str(), &st) == 0 && (st.st_mode & 0222) == 0)) {
    return hold(IniFileState::kReadOnly, "The file is read-only");
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return hold(IniFileState::kReadOnly, "Its folder is read-only");
  }
  if (reason) reason->clear();
  return IniFileState::kReadWrite;
}

bool IniFileHeld(const std::string& file) {
  std::lock_guard lock(files().mutex);
  return files().held.count(file) != 0;
}

void ReleaseIniFile(const std::string& file) {
  std::lock_guard lock(files().mutex);
  files().held.erase(file);
}

bool WriteIniStrings(const std::vector<IniEntry>& entries, const std::string& file) {
  if (IniFileHeld(file)) return false;
  std::vector<std::string> lines = ReadLines(file);
  bool all = true;
  size_t set = 0;
  for (const IniEntry& e : entries) {
    // A line break in a value would become lines (even sections) of its own.
    if (HasControlCharacter(e.section) || HasControlCharacter(e.key) ||
        HasControlCharacter(e.value) || e.key.find('=') != std::string::npos ||
        e.section.find(']') != std::string::npos || e.key.empty()) {
      all = false;
      continue;
    }
    SetEntry(lines, e);
    ++set;
  }
  if (set == 0) return false;
  std::ostringstream out;
  for (const std::string& line : lines) out << line << "\r\n";
  if (!WriteFileAtomically(file, out.str())) return false;
  Remember(file, std::move(lines));
  return all;
}

bool WriteIniString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& file) {
  return WriteIniStrings({IniEntry{section, key, value}}, file);
}

}  // namespace tarvolin
