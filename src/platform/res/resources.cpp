#include "platform/res/resources.h"

namespace qe {
Resources::Resources(std::vector<std::string> roots) : roots_(std::move(roots)) {}
Resources::~Resources() = default;
void Resources::addRoot(std::string dir) { roots_.push_back(std::move(dir)); }
}  // namespace qe
