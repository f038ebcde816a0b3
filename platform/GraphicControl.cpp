/*
 * Paints a control without a window of its own: WM_PAINT prepares and locks its canvas, runs
 * Paint, and unlocks it even when Paint throws.
 */
#include "platform/GraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) { SetOwnCanvas(&canvas_); }

TGraphicControl::~TGraphicControl() {
  canvas_.Unbind();
  SetOwnCanvas(nullptr);
}

void TGraphicControl::WndProc(TMessage& Message) {
  if (Message.Msg == WM_PAINT) {
    PreparedCanvas();
    canvas_.Lock();
    try {
      Paint();
    } catch (...) {
      canvas_.Unlock();
      throw;
    }
    canvas_.Unlock();
    return;
  }
  TControl::WndProc(Message);
}
