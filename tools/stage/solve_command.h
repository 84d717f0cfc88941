#pragma once
// `quenlode-stage solve`, `simulate` and `report`: what the solver and the simulated players say
// about a stage, or about every stage of a chapter.
//
//   solve FILE [--seed N] [--budget NODES] [--seconds S] [--items MAX] [--json]
//       the verdict on the deal of that seed, the nodes searched, the time and the winning taps
//       (layer and cell); with --items also the least items that win (up to MAX)
//   simulate FILE --deals N [--policy NAME] [--seed N] [--threads N] [--json]
//       the win rate of a policy over N deals with its 95 % interval, without items and with the
//       items a player of that stage has been given
//   report CHAPTER_DIR [--deals N] [--solve-deals N] [--budget NODES] [--seed N] [--threads N]
//          [--png FILE] [--json]
//       a table of every stage of the chapter and a PNG plot of the curve, written into a folder
//       that is there
//
// Deal counts are 1 (--solve-deals: 0) to kMaxDeals. A command line outside that is refused
// with exit status 2 before anything is played, a file the tool cannot use with status 1.
#include <memory>

namespace CLI {
class App;
}

class SolveCommands {
 public:
  explicit SolveCommands(CLI::App& app);
  ~SolveCommands();
  // True when one of these commands was given on the command line.
  bool Parsed() const;
  int Run() const;

 private:
  struct Options;
  std::unique_ptr<Options> options_;
};
