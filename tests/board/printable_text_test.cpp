// What the stage tool prints of a file's text: control characters and broken UTF-8 escaped.
#include "board/printable_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableText, EscapesWhatATerminalWouldActOn) {
  const struct {
    std::string in, out;
  } cases[] = {
      {R"([{"0":[1]},1,1,0,0,1])", R"([{"0":[1]},1,1,0,0,1])"},
      {"\x1b]0;owned\x07", "\\x1B]0;owned\\x07"},  // sets the terminal's title
      {"a\rb\nc\td", "a\\x0Db\\x0Ac\\x09d"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x7f", "\\x7F"},
      {"\xC2\x9B"
       "2J",
       "\\xC2\\x9B2J"},                                                  // the one-byte CSI of C1
      {"층 \xC2\xA0 \xF0\x9F\x99\x82", "층 \xC2\xA0 \xF0\x9F\x99\x82"},  // real text stays as it is
      {"\xFF"
       "a\xC3",
       "\\xFFa\\xC3"},  // broken UTF-8
      {"\xC2"
       "A",
       "\\xC2A"},
      {"back\\slash", "back\\slash"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintableText(c.in), c.out) << c.out;
}

}  // namespace
