// A form with a panel, a tile with a label and a flat speed button, and a button that shows a
// message box, run on the real backend for the end-to-end test. Prints one line for every
// click, message box and tick (with the form's position).
#include <cstdio>

#include "platform/ui/Form.h"
#include "platform/text/IntText.h"
#include "platform/widgets/Label.h"
#include "platform/os/Messages.h"
#include "platform/os/Os.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/text/Text1251.h"
#include "platform/os/Timer.h"
#include "tests/e2e/FormProgram.h"

namespace {

class TTestForm : public TForm {
 public:
  explicit TTestForm(TComponent* AOwner) : TForm(AOwner) {
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetCaption("Zorvik e2e");
    SetBounds(189, 170, 117, 83);

    auto* panel = new TPanel(this);
    panel->SetParent(this);
    panel->SetBounds(0, 0, 117, 83);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clSkyBlue);
    panel->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
      ReleaseCapture();
      Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    };

    auto* tile = new TPanel(this);
    tile->SetParent(panel);
    tile->SetBounds(42, 42, 37, 37);
    tile->SetBevelOuter(bvNone);
    tile->SetColor(0xE8AA73);

    label_ = new TLabel(this);
    label_->SetParent(tile);
    label_->SetBounds(4, 4, 15, 13);
    label_->Font().SetHeight(-12);
    label_->Font().SetStyle(fsBold);
    label_->Font().SetColor(clNavy);
    label_->SetCaption("00");

    auto* start = new TSpeedButton(this);
    start->SetParent(tile);
    start->SetBounds(0, 0, 37, 37);
    start->SetFlat(true);
    start->SetHint(Utf8ToAnsi("Старт"));
    start->SetShowHint(true);
    start->OnClick = [this](TObject*) {
      ++clicks_;
      label_->SetCaption(IntToStr(clicks_));
      Say("click " + IntToStr(clicks_));
    };

    auto* box = new TSpeedButton(this);
    box->SetParent(panel);
    box->SetBounds(84, 4, 29, 21);
    box->OnClick = [this](TObject*) {
      int answer = MessageBoxA(Utf8ToAnsi("Первая строка\rВторая строка"), "E2E box", MB_OK);
      Say("msgbox " + IntToStr(answer));
    };

    auto* timer = new TTimer(this);
    timer->SetInterval(1000);
    timer->OnTimer = [this](TObject*) { Say("tick " + IntToStr(Left()) + " " + IntToStr(Top())); };
  }

 private:
  static void Say(const AnsiString& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }

  TLabel* label_ = nullptr;
  int clicks_ = 0;
};

}  // namespace

int main() { return RunFormProgram<TTestForm>("form_window", "Zorvik e2e"); }
