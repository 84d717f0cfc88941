#include "editor/tile_ed_handler.h"

void TileEdHandler::OnLButtonDown() {}
void TileEdHandler::OnMouseEnter() {}
void TileEdHandler::OnLButtonUp() {}
void TileEdHandler::ChangeActiveTile() {}
void TileEdHandler::SetActiveTile(int, bool, bool) {}
void TileEdHandler::Awake() { CComponent::Awake(); }
unsigned TileEdHandler::pointerEvents() const { return 0; }
void TileEdHandler::onPointerEvent(qe::PointerEventKind, qe::PointerEventData&) {}
