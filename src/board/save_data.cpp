/*
 * Looks up and fills the layer entries of a stage record by a linear search on the text key, so
 * the first of two equal keys wins.
 */
#include "board/save_data.h"

const StageSaveData::Layer* StageSaveData::FindLayer(std::string_view key) const {
  if (!layerInfo) return nullptr;
  for (const Layer& layer : *layerInfo) {
    if (layer.key == key) return &layer;
  }
  return nullptr;
}

StageSaveData::Layer* StageSaveData::FindLayer(std::string_view key) {
  return const_cast<Layer*>(static_cast<const StageSaveData*>(this)->FindLayer(key));
}

void StageSaveData::AddEmptyLayer(int depth) {
  if (!layerInfo) layerInfo = LayerMap{};
  const std::string key = std::to_string(depth);
  if (!FindLayer(key)) layerInfo->push_back(Layer{key, std::nullopt});
}

void StageSaveData::AddTileList(int depth, std::vector<int> cells) {
  AddEmptyLayer(depth);
  // AddEmptyLayer has made sure the entry exists, so the lookup cannot give null; earlier cells
  // are replaced.
  FindLayer(std::to_string(depth))->cells = std::move(cells);
}
