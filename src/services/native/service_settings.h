#pragma once
// How the platform services behave in this run: which platform the game believes it is on, the
// country the desktop native layer reports, what the house-ad provider serves and what the
// stand-in store answers. The app fills this from its command line before the start-up chain
// creates the managers.
#include <string>
#include <string_view>

// The platform the services act for. PHONE runs every service as on a handset (the desktop
// stand-ins answer in place of the phone's SDKs); DESKTOP gives the plain behaviour of a platform
// that is not a phone: native commands answered at once with nothing, no ads, no social SDK.
enum class EServicePlatform {
  NONE = -1,
  PHONE = 0,
  DESKTOP = 1,
  MAX_VALUE = 2,
};

// What every ad load of the house-ad provider ends with.
enum class EHouseAdsMode {
  NONE = -1,
  FILL = 0,     // every load fills
  NO_FILL = 1,  // the provider has nothing to serve ("none")
  FAIL = 2,     // every load fails with an error, as without a network ("fail")
  MAX_VALUE = 3,
};

// What the desktop's stand-in store answers when the player confirms a purchase on its card.
enum class EStoreMode {
  NONE = -1,
  APPROVE = 0,  // the purchase goes through ("approve")
  DECLINE = 1,  // the payment is declined ("decline")
  FAIL = 2,     // the store cannot be reached: no card, the purchase fails at once ("fail")
  MAX_VALUE = 3,
};

struct STServiceSettings {
  EServicePlatform m_ePlatform = EServicePlatform::PHONE;
  // Empty: the desktop native layer takes the country from the system locale.
  std::string m_oCountryCode;
  EHouseAdsMode m_eAdsMode = EHouseAdsMode::FILL;
  // Seconds of real game time an ad load takes; long enough that a show asked for straight after
  // a load finds nothing loaded, as with a real network.
  float m_fAdsLoadLatency = 0.5f;
  // The version the desktop "store" reports; empty: the version the game asks about, so the
  // installed build counts as the newest one.
  std::string m_oStoreVersion;
  EStoreMode m_eStoreMode = EStoreMode::APPROVE;
  bool operator==(const STServiceSettings&) const = default;
};

class CServiceSettings {
 public:
  // The settings of this run (main thread; read by the managers when they start work).
  static STServiceSettings& Get();
  // True when the services act as on a phone or tablet.
  static bool IsMobilePlatform();

  // Command-line values. Each returns false and leaves the output alone on text it does not know.
  // "phone" | "desktop"
  static bool ParsePlatform(std::string_view a_oText, EServicePlatform& a_eOut);
  // "fill" | "none" | "fail"
  static bool ParseAdsMode(std::string_view a_oText, EHouseAdsMode& a_eOut);
  // "approve" | "decline" | "fail"
  static bool ParseStoreMode(std::string_view a_oText, EStoreMode& a_eOut);
  // Two letters, any case; stored upper-cased ("kr" -> "KR").
  static bool ParseCountryCode(std::string_view a_oText, std::string& a_oOut);
};
