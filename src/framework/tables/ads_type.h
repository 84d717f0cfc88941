#pragma once

// The ad-mediation providers the framework knows; every call of this game passes IRON_SOURCE.
enum class EAdsType { NONE = -1, IRON_SOURCE = 0, MAX_VALUE = 1 };
