#pragma once
// The name of the scene at the root (the active scene), or empty when none is loaded.
#include <string>

std::string RootSceneName();
