#include "framework/core/c_event_dispatchers.h"

void CTouchDispatcher::onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData& a_oData) {
  // Taking the drag keeps the moves coming to this object instead of to a scroll view below.
  if (a_eKind == qe::kPointerDown && BeganCallback) BeganCallback(this, a_oData);
  if (a_eKind == qe::kDrag && MovedCallback) MovedCallback(this, a_oData);
  if (a_eKind == qe::kPointerUp && EndedCallback) EndedCallback(this, a_oData);
}

void CDragDispatcher::onPointerEvent(qe::PointerEventKind a_eKind, qe::PointerEventData& a_oData) {
  if (a_eKind == qe::kBeginDrag && BeganCallback) BeganCallback(this, a_oData);
  if (a_eKind == qe::kDrag && DragCallback) DragCallback(this, a_oData);
  if (a_eKind == qe::kEndDrag && EndedCallback) EndedCallback(this, a_oData);
}
