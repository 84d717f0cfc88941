#include "play/item_manager.h"

// Placeholder until the item stock lands.
void ItemManager::SetAddItems(int, int, int, int) {}
void ItemManager::AddItems(bool) {}
void ItemManager::UseItems() {}
void ItemManager::ClearAddItems() {}
void ItemManager::OnAddItems(int, int, int, int, bool) {}
void ItemManager::OnAddItem(int, int, int) {}
