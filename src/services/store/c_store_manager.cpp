/*
 * Takes one purchase from request to result. Purchase either fails at once or puts up a card, and
 * the card's yes or no comes back through a callback that clears the shared state and picks the
 * result. That state, a busy flag and a handle to the card, is set before the card is initialised
 * and reset before the caller hears the result.
 */
#include "services/store/c_store_manager.h"

#include <fmt/format.h>

#include "framework/core/static_state.h"
#include "platform/engine.h"
#include "platform/scene/scene_file.h"
#include "services/native/service_log.h"
#include "services/native/service_settings.h"

namespace {

constexpr const char* kLogSource = "Store";

void Answer(const std::string& a_oProductID, EPurchaseResult a_eResult, const CStoreManager::Callback& a_oCallback) {
  CServiceLog::Info(kLogSource, fmt::format("purchase of {}: {}", a_oProductID, CStoreManager::ResultName(a_eResult)));
  // An empty callback is allowed: the result is then only logged.
  if (a_oCallback) a_oCallback(a_eResult);
}

// The card over everything, surviving scene changes, or null (logged).
CStoreCard* MakeCard() {
  std::string error;
  qe::GameObject* obj = qe::instantiate(CStoreManager::kCardTemplatePath, nullptr, &error);
  if (!obj) {
    CServiceLog::Error(kLogSource, fmt::format("cannot show {}: {}", CStoreManager::kCardTemplatePath, error));
    return nullptr;
  }
  auto* card = obj->getComponent<CStoreCard>();
  if (!card) {
    CServiceLog::Error(kLogSource, fmt::format("{} holds no CStoreCard", CStoreManager::kCardTemplatePath));
    // The object was already created, so without this it would stay behind with nothing to answer
    // it.
    qe::Engine::get().destroy(obj);
    return nullptr;
  }
  qe::Engine::get().dontDestroyOnLoad(obj);
  return card;
}

}  // namespace

CStoreManager::STState& CStoreManager::State() { return CStaticState<STState>::Get(); }

bool CStoreManager::IsPurchasing() { return State().m_bIsPurchasing; }

CStoreCard* CStoreManager::ShownCard() {
  CStoreCard* card = State().m_oCard.get();
  // An answered card may still exist until its destruction is carried out, so it is filtered out
  // here.
  return card && !card->IsAnswered() ? card : nullptr;
}

bool CStoreManager::Purchase(const STStoreProduct& a_stProduct, Callback a_oCallback) {
  STState& state = State();
  if (state.m_bIsPurchasing) {
    CServiceLog::Warning(kLogSource, fmt::format("purchase of {} refused: one is under way", a_stProduct.m_oProductID));
    return false;
  }
  // These failures never set the busy flag, and the caller's callback runs before Purchase
  // returns.
  if (!CServiceSettings::IsMobilePlatform() || CServiceSettings::Get().m_eStoreMode == EStoreMode::FAIL) {
    Answer(a_stProduct.m_oProductID, EPurchaseResult::FAILED, a_oCallback);
    return true;
  }
  CStoreCard* card = MakeCard();
  if (!card) {
    Answer(a_stProduct.m_oProductID, EPurchaseResult::FAILED, a_oCallback);
    return true;
  }
  state.m_bIsPurchasing = true;
  state.m_oCard = card;
  // The lambda owns the ID and the callback, because the product reference may be gone by the time
  // the player answers.
  card->Init(a_stProduct.m_stCard, [id = a_stProduct.m_oProductID, callback = std::move(a_oCallback)](bool a_bIsOK) {
    // Reset before the callback, which may start the next purchase: a later reset would wipe that
    // one's flag and card.
    State() = STState{};
    // The mode in force when the player confirms decides, as a real payment is decided then.
    const bool approved = CServiceSettings::Get().m_eStoreMode == EStoreMode::APPROVE;
    // A cancel counts in any mode. On a confirm only APPROVE gives PURCHASED, so a mode switched
    // to FAIL while the card is up gives DECLINED.
    const EPurchaseResult result =
        !a_bIsOK ? EPurchaseResult::CANCELLED : (approved ? EPurchaseResult::PURCHASED : EPurchaseResult::DECLINED);
    Answer(id, result, callback);
  });
  return true;
}

std::string_view CStoreManager::ResultName(EPurchaseResult a_eResult) {
  switch (a_eResult) {
    case EPurchaseResult::PURCHASED:
      return "PURCHASED";
    case EPurchaseResult::CANCELLED:
      return "CANCELLED";
    case EPurchaseResult::DECLINED:
      return "DECLINED";
    case EPurchaseResult::FAILED:
      return "FAILED";
    default:
      return "NONE";
  }
}
