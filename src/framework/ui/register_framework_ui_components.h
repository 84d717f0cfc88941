#pragma once
// Adds the framework's UI component types to the component registry, so scene and template
// files can name them: CPopup, CAlertPopup, CToastPopup, CScrollView, CPageScrollView,
// CTouchFader, CTouchScaler, CTouchSndPlayer, and (unless the engine or another module has
// already added them) Button, CTouchDispatcher and CDragDispatcher, which the framework's
// templates use. Call once before loading scenes; calling again is harmless.
void RegisterFrameworkUIComponents();
