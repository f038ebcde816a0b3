/*
 * Lends canvas_ to TControl from constructor to destructor and answers WM_PAINT by running Paint
 * on it, without TControl::WndProc.
 */
#include "platform/ui/GraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) { SetOwnCanvas(&canvas_); }

TGraphicControl::~TGraphicControl() { ReleaseOwnCanvas(); }

void TGraphicControl::WndProc(TMessage& Message) {
  if (Message.Msg == WM_PAINT) {
    PaintOwnCanvas([this] { Paint(); });
    return;
  }
  TControl::WndProc(Message);
}
