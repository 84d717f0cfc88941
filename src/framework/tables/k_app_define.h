#pragma once
// This game's own compiled-in values (the G_ group); the framework's are in KDefine.
#include <string_view>

#include "platform/core/math.h"

struct KAppDefine {
  // The folder inside the persistent data folder that holds the framework's files.
  static constexpr std::string_view G_NAME_PROJECT_ROOT = "Quenlode";

  // 60 frames per second, or the display's refresh rate when that is lower.
  static constexpr int G_MOBILE_TARGET_FRAME_RATE = 60;
  static constexpr bool G_MULTI_TOUCH_ENABLE = false;
  static constexpr int G_DEF_QUALITY_LEVEL = 0;  // "automatic", which picks level 0

  static constexpr qe::Color G_DEF_COLOR_CAMERA_BG{0, 0, 0, 1};
  static constexpr qe::Color G_DEF_COLOR_POPUP_BG{0, 0, 0, 0.785f};
  static constexpr qe::Color G_DEF_COLOR_ACTIVITY_INDICATOR_BG{0, 0, 0, 0.785f};

  // The alert popup's layout around its texts, in canvas units.
  static constexpr float G_V_OFFSET_ALERT_P_TITLE = 70;
  static constexpr float G_V_OFFSET_ALERT_P_BTN = 45;
  static constexpr float G_H_OFFSET_ALERT_P_BTN = 45;
  static constexpr float G_V_OFFSET_ALERT_P_BG = 25;
  static constexpr float G_H_OFFSET_ALERT_P_BG = 165;
  static constexpr float G_V_EXTRA_OFFSET_ALERT_P_TITLE = 0;
  static constexpr float G_V_EXTRA_OFFSET_ALERT_P_MSG = 15;
  static constexpr float G_V_EXTRA_OFFSET_ALERT_P_BTN = 0;

  // Versions written into the app and user info records.
  static constexpr std::string_view G_VERSION_APP_INFO = "1.0.0";
  static constexpr std::string_view G_VERSION_USER_INFO = "1.0.0";
};
