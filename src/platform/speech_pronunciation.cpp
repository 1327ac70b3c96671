#include "platform/speech_pronunciation.h"

#include <regex>
#include <utility>
#include <vector>

namespace tarvolin {
namespace {

struct Rule {
  std::regex pattern;
  const char* replacement;
};

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = [] {
    const auto flags = std::regex::ECMAScript | std::regex::icase;
    std::vector<Rule> r;
    // The drawn-out king first, so that the rank rule below sees a plain "king".
    r.push_back({std::regex(R"(\b(kin)g{2,})", flags), "$1g"});
    // A rank word glued to the suit words: "aceof spades", "10of hearts".
    r.push_back({std::regex(R"(\b(ace|10|[2-9]|jack|queen|king)of\b)", flags), "$1 of"});
    r.push_back({std::regex(R"(\bdimonds\b)", flags), "diamonds"});
    r.push_back({std::regex(R"(\bbie\b)", flags), "bye"});
    return r;
  }();
  return rules;
}

}  // namespace

std::string SpeakableText(const std::string& text) {
  std::string out = text;
  for (const Rule& rule : Rules()) out = std::regex_replace(out, rule.pattern, rule.replacement);
  return out;
}

}  // namespace tarvolin
