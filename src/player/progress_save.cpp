/*
 * Writes the player record at a save point and turns a run of failed saves into a single message.
 * The retries of the framework's records come first and do not affect the result returned for this
 * record.
 */
#include "player/progress_save.h"

#include "framework/storage/app_info_storage.h"
#include "framework/storage/user_info_storage.h"
#include "framework/tables/string_table.h"
#include "framework/ui/c_toast_popup_manager.h"
#include "player/user_data_file.h"

bool CProgressSave::Save(const UserData* a_pData, const std::string& a_oSavePath) {
  if (CAppInfoStorage* app = CAppInfoStorage::InstanceOrNull()) app->RetryPendingSave();
  if (CUserInfoStorage* user = CUserInfoStorage::InstanceOrNull()) user->RetryPendingSave();

  STState& state = State();
  const user_save::SaveResult saved = user_save::SaveGameData(a_pData, a_oSavePath);
  state.m_bIsFailing = !saved.ok;
  if (saved.ok) {
    // A later failure is news again.
    state.m_bIsPlayerTold = false;
    return true;
  }
  // Two failures in a row give one message; a failure, a success and another failure give two. The
  // flag is set before the message goes out, so a notifier that saves again does not call itself
  // without end.
  if (!state.m_bIsPlayerTold) {
    state.m_bIsPlayerTold = true;
    TellPlayer();
  }
  return false;
}

void CProgressSave::TellPlayer() {
  const CStringTable* table = CStringTable::InstanceOrNull();
  const std::string text = table && table->HasString(kToastKey) ? table->GetString(kToastKey) : kToastFallback;
  if (State().m_oNotifier) {
    State().m_oNotifier(text);
  } else if (CToastPopupManager* toasts = CToastPopupManager::Instance()) {
    toasts->ShowToastPopup(text);
  }
}
