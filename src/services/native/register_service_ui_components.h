#pragma once
// Adds the platform services' UI component types to the component registry, so scene and
// template files can name them: CHouseAdCard (an ad card), CNativeSpinner (the busy spinner)
// and CAdCardPreview (the ad card preview scene). Call before loading scenes; calling again is
// harmless.
void RegisterServiceUIComponents();
