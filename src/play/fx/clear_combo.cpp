/*
 * Climbs one step per quick clear and holds at the top: 0, 1, 2, 2 with three steps.
 */
#include "play/fx/clear_combo.h"

size_t ClearCombo::Next(double a_dNow) {
  const bool isQuick = m_bIsRunning && a_dNow - m_dLast <= kWindowSeconds;
  m_nStep = isQuick && m_nStep + 1 < m_nSteps ? m_nStep + 1 : isQuick ? m_nStep : 0;
  m_dLast = a_dNow;
  m_bIsRunning = true;
  return m_nStep;
}
