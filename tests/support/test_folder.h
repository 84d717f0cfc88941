#pragma once
// A folder of the running test's own under the system's temporary folder: named by a prefix, the
// suite and the test (and the process, so two checkouts never share one), emptied, with an empty
// "assets" folder for the test's own packaged files beside its "data".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

inline std::filesystem::path FreshTestFolder(const std::string& a_oPrefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = a_oPrefix + info->test_suite_name() + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';  // parameterised tests name themselves with slashes
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ProcessOwnName(name);
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "assets");
  return root;
}
