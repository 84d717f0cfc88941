/*
 * Publishes the board's frame through GData from the back board's size: a 600 by 800 board gives a
 * zero position of (-300, 400) and a centre of (300, -400).
 */
#include "board/back_board_handler.h"

#include "board/g_data.h"

void BackBoardHandler::awake() {
  qe::GameObject* self = gameObject();
  if (!GData::isInitScene() || !self) return;
  backBoard_rect = self->findChild(kBackBoardName);
  boardPos_rect = self->findChild(kBoardPosName);
  qe::GameObject* board = backBoard_rect.get();
  if (!board) return;
  if (qe::GameObject* marker = boardPos_rect.get()) board->setAnchoredPosition(marker->anchoredPosition());
  const qe::Vec2 size = board->sizeDelta();
  GData::valid_zeroPos() = {-size.x / 2, size.y / 2};
  GData::boardCenter() = {size.x / 2, -size.y / 2};
}
