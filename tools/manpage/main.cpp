// quenlode-manpage FILE: writes the game's manual page (section 6, games) from the same table of
// options the game's --help is made from.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "app/option_table.h"

namespace {

// Text as roff reads it: a backslash and a hyphen escaped (a plain "-" may be set as a hyphen,
// which breaks options copied from the page), and a line never starting with a control character.
std::string Roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

// "-h,--help" as "\-h, \-\-help" in bold, its value in italics. (Built by appending: GCC 12 warns
// falsely of overlapping copies where "text" + string builds it.)
std::string OptionTag(const quenlode::OptionRow& row) {
  std::string names;
  for (char c : Roff(row.names)) names.append(c == ',' ? ", " : std::string(1, c));
  std::string tag(row.value.empty() ? ".B " : ".BI \"");
  tag.append(names);
  if (!row.value.empty()) tag.append(" \" ").append(Roff(row.value));
  return tag;
}

std::string ManPage(std::string_view version) {
  std::string page;
  page += ".TH QUENLODE 6 \"\" \"quenlode " + Roff(version) + "\" \"Games\"\n";
  page += ".SH NAME\nquenlode \\- " + Roff(quenlode::kGameSummary) + "\n";
  page += ".SH SYNOPSIS\n.B quenlode\n.RI [ OPTIONS ]\n";
  page +=
      ".SH DESCRIPTION\n"
      "Quenlode is a single-player tile-matching puzzle game. Tap a tile that nothing covers; it flies into "
      "a bar of seven slots, and three equal tiles there clear. An empty board wins the stage, a full bar "
      "loses it.\n"
      ".PP\n"
      "Started without options the game opens its window. The options below run it without a window, play "
      "a script against it or stand in for the phone it was made for.\n";
  page += ".SH OPTIONS\n";
  for (const quenlode::OptionRow& row : quenlode::GameOptionTable()) {
    page.append(".TP\n").append(OptionTag(row)).append("\n").append(Roff(row.what)).append("\n");
  }
  page +=
      ".SH FILES\n"
      ".TP\n.I $XDG_DATA_HOME/quenlode\n"
      "The player's progress, settings and purchases (by default\n.IR ~/.local/share/quenlode ).\n"
      ".TP\n.I /usr/share/quenlode\n"
      "The game's pictures, sounds, scenes and stages: share/quenlode beside the folder of the program, "
      "wherever the game was installed; \\-\\-assets names another.\n";
  page +=
      ".SH EXIT STATUS\n"
      "0 when the game or its script ended, 1 when a script failed, 2 for a command line the game "
      "refuses.\n";
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quenlode-manpage FILE\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << ManPage(QUENLODE_VERSION);
  out.close();
  if (!out) {
    std::fprintf(stderr, "quenlode-manpage: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
