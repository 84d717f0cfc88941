#pragma once
// A small deterministic mutator for robustness runs over the decoders of outside input: from a
// valid sample it makes damaged variants (flipped, inserted, deleted, repeated and truncated
// bytes, and tokens that upset parsers), the same ones for the same seed.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : gen_(seed) {}

  std::string Mutate(const std::string& sample) {
    std::string s = sample;
    const int steps = 1 + Below(4);
    for (int i = 0; i < steps; ++i) Step(s);
    return s;
  }

 private:
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(gen_() % static_cast<uint64_t>(n)); }

  void Step(std::string& s) {
    static const char* const kTokens[] = {
        "[",       "]",       "{",     "}",           "\"",          ",",       ":",       "null",     "true",
        "-1",      "0",       "1e309", "99999999999", "-2147483649", "\\u0000", "\\ud800", "\xff\xfe", "\xef\xbb\xbf",
        "\"\\n\"", "[[[[[[[["};
    const size_t at = s.empty() ? 0 : static_cast<size_t>(Below(static_cast<int>(s.size())));
    switch (Below(6)) {
      case 0:  // flip a byte
        if (!s.empty()) s[at] = static_cast<char>(s[at] ^ (1 << Below(8)));
        break;
      case 1:  // insert a random byte
        s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(Below(256)));
        break;
      case 2:  // delete a run
        if (!s.empty()) s.erase(at, static_cast<size_t>(1 + Below(16)));
        break;
      case 3:  // repeat a run
        if (!s.empty()) s.insert(at, s.substr(at, static_cast<size_t>(1 + Below(32))));
        break;
      case 4:  // a token parsers dislike
        s.insert(at, kTokens[Below(static_cast<int>(std::size(kTokens)))]);
        break;
      default:  // cut the end off
        s.resize(at);
        break;
    }
  }

  std::mt19937_64 gen_;
};
