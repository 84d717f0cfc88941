#pragma once
// The ad providers the ads manager knows (EAdsType, shared with the plug-in table). Every call
// of the game passes IRON_SOURCE: the mediation provider, served on the desktop by the house-ad
// provider (CHouseAdsSdk).
#include "framework/tables/ads_type.h"

// The ad kinds, for the load-failure records and their retries.
enum class EAdsKind {
  NONE = -1,
  BANNER = 0,
  REWARD = 1,
  NATIVE = 2,
  FULLSCREEN = 3,
  MAX_VALUE = 4,
};

// The provider's enumeration name, as the load-failure keys write it.
inline const char* AdsTypeName(EAdsType a_eType) { return a_eType == EAdsType::IRON_SOURCE ? "IRON_SOURCE" : "NONE"; }
