#pragma once
#include <string>

// A rewarded ad's reward as the SDK reports it.
struct STAdsRewardInfo {
  std::string m_oName;   // the reward's name from the SDK
  std::string m_oValue;  // the amount, written in decimal
};
