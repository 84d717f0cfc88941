#pragma once
// Shared by the stage targets. A file may repeat a layer key, and the reader keeps every entry;
// the writer stores such a key once, with the cells of all its entries, so a record that repeats
// a key does not read back as itself, but what reads back from it does.
#include <set>
#include <string>

#include "board/save_data.h"

namespace fuzz {

inline bool RepeatsLayerKey(const StageSaveData& record) {
  if (!record.layerInfo) return false;
  std::set<std::string> keys;
  for (const StageSaveData::Layer& layer : *record.layerInfo) {
    if (!keys.insert(layer.key).second) return true;
  }
  return false;
}

}  // namespace fuzz
