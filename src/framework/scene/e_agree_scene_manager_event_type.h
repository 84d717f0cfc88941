#pragma once

// What the consent scene tells every object (message "OnReceiveAgreeSceneManagerEvent").
enum class EAgreeSceneManagerEventType { NONE = -1, SHOW_AGREE_POPUP = 0, LOAD_NEXT_SCENE = 1, MAX_VALUE = 2 };
