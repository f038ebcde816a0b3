/*
 * Paints a windowed control through a canvas of its own, which stays locked while Paint runs and
 * is unlocked even when Paint throws.
 */
#include "platform/CustomControl.h"

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) { SetOwnCanvas(&canvas_); }

TCustomControl::~TCustomControl() {
  canvas_.Unbind();
  SetOwnCanvas(nullptr);
}

void TCustomControl::WndProc(TMessage& Message) {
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
  TWinControl::WndProc(Message);
}
