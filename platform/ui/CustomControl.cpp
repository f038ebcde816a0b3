/*
 * Paints a windowed control from WM_PAINT through its own canvas and passes other messages to the
 * base.
 */
#include "platform/ui/CustomControl.h"

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) { SetOwnCanvas(&canvas_); }

TCustomControl::~TCustomControl() { ReleaseOwnCanvas(); }

void TCustomControl::WndProc(TMessage& Message) {
  if (Message.Msg == WM_PAINT) {
    PaintOwnCanvas([this] { Paint(); });
    return;
  }
  TWinControl::WndProc(Message);
}
