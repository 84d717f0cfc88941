#pragma once
// The desktop's native screens, drawn in-game by the framework. InstallDesktopNativeUI() points
// the services at them; the start-up chain calls it once the screen UIs exist:
//   - CDesktopNativeLayer's toast hook   -> CToastPopupManager::ShowToastPopup(text, 2 s);
//   - its alert hook                     -> an alert popup from the framework's alert template
//     (popup_factory::CreateAlertPopup) in the screen's popup container (else the scene's); the
//     button pressed goes back as the reply ("OK" / "Cancel"); an alert closed any other way
//     (the back key) answers as its safe button would: "Cancel", or "OK" when it has only one;
//     with no container to show it in it answers that at once;
//   - its activity-indicator hook        -> the in-game busy spinner (Prefabs/Services/
//     NativeSpinner: "Images/UI/Spinner" turning on real time on an overlay above everything,
//     ad cards included), shown while on;
//   - CActivityIndicatorManager::NativeActivityIndicatorHandler() -> the device command
//     "ActivityIndicator" through CNativeMsgSender, so the busy indicator's spinner reaches the
//     native layer as on a phone (off a phone nothing is sent and no spinner shows);
//   - CHouseAdsSdk's presenter           -> a CHouseAdsCardPresenter (full-screen ad cards);
//   - RegisterServiceUIComponents(), so the templates above load.
// Calling it again installs the same again. Main thread only.
namespace qe {
class GameObject;
}

void InstallDesktopNativeUI();
// Everything above back to its default (the hooks log, no handler, no presenter) and the
// spinner away. For tests and shut-down.
void UninstallDesktopNativeUI();

// The spinner itself, as the activity-indicator hook shows it (the hook calls this).
void ShowDesktopSpinner(bool a_bIsShow);
// The spinner's object while it shows, else null.
qe::GameObject* DesktopSpinner();
