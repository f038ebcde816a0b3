// Controls that write what happens to them into a shared log, for tests of event order.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/CustomControl.h"
#include "platform/ui/GraphicControl.h"

using EventLog = std::vector<std::string>;

// Wraps a graphic or a windowed control and logs entries of the form "name.event". Messages are
// caught in WndProc and the rest in overridden event methods, which log before calling the base,
// so whatever the base sets off comes later in the log.
template <class Base>
class Recording : public Base {
 public:
  // The log is kept by reference and shared between controls; it must outlive the last event each
  // of them logs.
  Recording(TComponent* owner, EventLog& log, const AnsiString& name) : Base(owner), log_(log) {
    this->SetName(name);
  }

  // When false, enter and leave stop here instead of going on to the parent.
  bool PassEnterLeave = true;
  // When set, Paint is logged.
  bool LogPaint = false;
  // The answer to WM_GETDLGCODE.
  unsigned DialogCode = 0;
  // The accelerator this control answers in CM_DIALOGCHAR (0: none).
  char Accelerator = 0;

  void WndProc(TMessage& m) override {
    if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) {
      std::string entry = this->Name() + (m.Msg == CM_MOUSEENTER ? ".enter" : ".leave");
      // A control passed in LParam is named as well, as in "panel.enter(inner)".
      if (m.LParam) entry += "(" + reinterpret_cast<TControl*>(m.LParam)->Name() + ")";
      log_.push_back(entry);
      if (!PassEnterLeave) return;
    }
    if (m.Msg == WM_GETDLGCODE) {
      // Answered here without asking the base, so DialogCode is the complete answer, even when it
      // is 0.
      m.Result = DialogCode;
      return;
    }
    if (m.Msg == CM_DIALOGCHAR) {
      // Logged before the comparison, so the log also shows controls that were asked and did not
      // take the character.
      log_.push_back(this->Name() + ".dialogchar(" + std::string(1, static_cast<char>(m.WParam)) + ")");
      // The comparison is case-sensitive. A match sets the result to 1 and ends the handling here;
      // otherwise the base gets the message.
      if (Accelerator && static_cast<char>(m.WParam) == Accelerator) {
        m.Result = 1;
        return;
      }
    }
    if (m.Msg == CM_ENTER) log_.push_back(this->Name() + ".CM_ENTER");
    if (m.Msg == CM_EXIT) log_.push_back(this->Name() + ".CM_EXIT");
    if (m.Msg == CM_FOCUSCHANGED) log_.push_back(this->Name() + ".CM_FOCUSCHANGED");
    Base::WndProc(m);
  }

 protected:
  // Does not call the base and draws nothing, so tests see the background or what was there
  // before.
  void Paint() override {
    if (LogPaint) log_.push_back(this->Name() + ".paint");
  }
  void Click() override {
    log_.push_back(this->Name() + ".click");
    Base::Click();
  }
  void DblClick() override {
    log_.push_back(this->Name() + ".dblclick");
    Base::DblClick();
  }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    log_.push_back(this->Name() + ".down" + Describe(button, shift, x, y));
    Base::MouseDown(button, shift, x, y);
  }
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
    log_.push_back(this->Name() + ".up" + Describe(button, shift, x, y));
    Base::MouseUp(button, shift, x, y);
  }

 private:
  // A left press at 5,7 gives "(L 5,7)", a right double one "(R double 5,7)". A button that is
  // neither left nor right counts as M.
  static std::string Describe(TMouseButton button, TShiftState shift, int x, int y) {
    std::string s = button == mbLeft ? "(L" : button == mbRight ? "(R" : "(M";
    if (shift & ssDouble) s += " double";
    return s + " " + std::to_string(x) + "," + std::to_string(y) + ")";
  }

  EventLog& log_;
};

using RecordingGraphic = Recording<TGraphicControl>;
using RecordingWindowed = Recording<TCustomControl>;
