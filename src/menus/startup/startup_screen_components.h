#pragma once
// Adds the game's start-up screen components to the component registry, so scene and template
// files can name them: AgreePopupCs (the consent popup of "01.AgreeScene"), CAgreePopup (the
// framework's two-part consent popup), UiSafeArea and MyLoadingSceneManager (the controller of
// "04.GameLoadingScene"). Call once before loading scenes; calling again is harmless.
void RegisterStartupScreenComponents();
