#pragma once
// What the game showed, for its ad bookkeeping.
enum class AdsType {
  DEFAULT = -1,
  ADS_REWARD = 0,
  ADS_FRONT = 1,  // interstitial
};
