#pragma once
// The store the game sells its money offers through. On a phone this is the platform's billing
// service; the desktop stands in for it with a confirmation card of its own (CStoreCard) that
// charges nothing, answered as the store mode of the run says (--store approve|decline|fail):
//   APPROVE: a confirmed card is PURCHASED;
//   DECLINE: a confirmed card is DECLINED (the payment did not go through);
//   FAIL:    no card; the store cannot be reached and the purchase FAILED at once.
// A cancelled card (its cancel button, the back key) is CANCELLED in every mode. Off a phone
// (--platform desktop) there is no store: every purchase FAILED at once.
//
// One purchase at a time: while its card is up a second request is refused, so a double tap
// can never start two. The answer comes once, on the main thread: at once for FAILED, else when
// the player answers the card. Nothing is remembered between runs: what was bought is the
// game's to keep (its player record).
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "services/store/c_store_card.h"

enum class EPurchaseResult {
  NONE = -1,
  PURCHASED = 0,
  CANCELLED = 1,
  DECLINED = 2,
  FAILED = 3,
  MAX_VALUE = 4,
};

struct STStoreProduct {
  std::string m_oProductID;  // the store's name for it, for the log
  STStoreCardInfo m_stCard;  // what the card shows
};

class CStoreManager {
 public:
  static constexpr std::string_view kCardTemplatePath = "Prefabs/Services/StoreCard";
  using Callback = std::function<void(EPurchaseResult)>;

  // Starts a purchase. False, with no answer ever, when one is already under way; true when the
  // request was taken (its answer given already or still to come).
  static bool Purchase(const STStoreProduct& a_stProduct, Callback a_oCallback);
  static bool IsPurchasing();
  // The card of the purchase under way, or null.
  static CStoreCard* ShownCard();
  // The name of a result for the log ("PURCHASED").
  static std::string_view ResultName(EPurchaseResult a_eResult);

  struct STState {
    bool m_bIsPurchasing = false;
    qe::Handle<CStoreCard> m_oCard;
    bool operator==(const STState&) const = default;
  };

 private:
  static STState& State();
};
