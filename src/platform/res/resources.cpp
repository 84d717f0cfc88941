#include "platform/res/resources.h"

// Placeholder until resource loading lands: nothing is found.
namespace qe {
Resources::Resources(std::vector<std::string> roots) : roots_(std::move(roots)) {}
Resources::~Resources() = default;
void Resources::addRoot(std::string dir) { roots_.push_back(std::move(dir)); }
std::optional<std::string> Resources::resolve(std::string_view, const std::vector<std::string>&) const { return {}; }
SpritePtr Resources::loadSprite(std::string_view) { return nullptr; }
std::vector<SpritePtr> Resources::loadAllSprites(std::string_view) { return {}; }
std::optional<std::vector<uint8_t>> Resources::loadBytes(std::string_view) { return {}; }
std::optional<std::string> Resources::loadText(std::string_view) { return {}; }
AudioClipPtr Resources::loadAudio(std::string_view) { return nullptr; }
std::shared_ptr<const TemplateData> Resources::loadTemplate(std::string_view, std::string*) { return nullptr; }
void Resources::unloadUnused() {}
}  // namespace qe
