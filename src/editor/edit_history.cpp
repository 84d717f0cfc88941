/*
 * Adds and takes steps at the back, and drops the front one when a 65th is pushed.
 */
#include "editor/edit_history.h"

#include <utility>

void EditHistory::Push(Step step) {
  if (m_oSteps.size() == kMaxSteps) m_oSteps.pop_front();
  m_oSteps.push_back(std::move(step));
}

std::optional<EditHistory::Step> EditHistory::Pop() {
  if (m_oSteps.empty()) return std::nullopt;
  Step step = std::move(m_oSteps.back());
  m_oSteps.pop_back();
  return step;
}
