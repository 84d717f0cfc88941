#pragma once
// An event's parameters: (key, value) pairs in the order given. The game's keys are "option1" to
// "option4"; the managers add their identifying keys after them.
#include <string>
#include <utility>
#include <vector>

using LogParams = std::vector<std::pair<std::string, std::string>>;

// Adds (key, value) unless the key is already there: a caller's value is never replaced.
inline void AddLogParamIfAbsent(LogParams& a_oParams, const std::string& a_oKey, std::string a_oValue) {
  for (const auto& entry : a_oParams)
    if (entry.first == a_oKey) return;
  a_oParams.emplace_back(a_oKey, std::move(a_oValue));
}
