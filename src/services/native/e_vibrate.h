#pragma once
// Vibration patterns of the native layer; sent as their numbers.
enum class EVibrateType {
  NONE = -1,
  SELECTION = 0,
  NOTIFICATION = 1,
  IMPACT = 2,
  MAX_VALUE = 3,
};

enum class EVibrateStyle {
  NONE = -1,
  LIGHT = 0,
  MEDIUM = 1,
  HEAVY = 2,
  MAX_VALUE = 3,
};

// The framework's defaults: full intensity, and a buzz that grows with the style.
inline constexpr float B_DEF_VIBRATE_INTENSITY = 1.0f;
inline constexpr float DefaultVibrateDuration(EVibrateStyle a_eStyle) {
  switch (a_eStyle) {
    case EVibrateStyle::MEDIUM:
      return 0.1f;
    case EVibrateStyle::HEAVY:
      return 0.15f;
    default:
      return 0.05f;
  }
}
