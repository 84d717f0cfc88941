#pragma once
// The built game started as a player starts it, headless and without sound: what it printed
// and how it ended.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

struct GameProcess {
  int status = -1;  // the exit status; -1 when it did not exit by itself
  std::string output;
};

inline std::string GameBinary() { return std::string(QUENLODE_BINARY_DIR) + "/quenlode"; }

inline GameProcess RunGameProcess(const std::string& a_oArgs) {
  const std::string command =
      "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen " + GameBinary() + " --headless " + a_oArgs + " 2>&1";
  GameProcess run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    run.output = "cannot start " + command;
    return run;
  }
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}
