#include "editor/oz_tile_count.h"

void OzTileCount::UpdateTileCount(int) {}
void OzTileCount::Awake() { CComponent::Awake(); }
