#pragma once
// A folder of the running test's own in the test process's folder (support/temp_dir.h): named by
// a prefix, the suite and the test, emptied, with an empty "assets" folder for the test's own
// packaged files beside its "data". It goes with the process's folder at exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

// The running test's name as a file name: suite and test (parameterised ones name themselves
// with slashes).
inline std::string RunningTestName(const std::string& a_oSeparator = "_") {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + a_oSeparator + info->name() : "no-test";
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

inline std::filesystem::path FreshTestFolder(const std::string& a_oPrefix) {
  const std::filesystem::path root = TestProcessFolder() / (a_oPrefix + RunningTestName());
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "assets");
  return root;
}
