// The main window as the timer logic sees it: a few view operations, which the real window
// binds to its controls and tests bind to a fake. The logic includes this and nothing above it;
// the handlers that call the logic are TimerHandlers.
#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Types.h"

// The controls that the logic reads or writes, by their names in the window.
enum class ViewItem {
  // minutes and seconds labels of the tiles; by slot (the buttons SpeedButton1 to 4):
  //   slot 1: Panel2, minutes Label1, seconds Label2;  slot 2: Panel4, minutes Label4, seconds Label3;
  //   slot 3: Panel3, minutes Label6, seconds Label5;  slot 4: Panel5, minutes Label8, seconds Label7.
  Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8,
  // tiles
  Panel2, Panel3, Panel4, Panel5,
  // edit boxes
  TimerMinEdit, TimerSecEdit, XPEdit1, XPEdit2, XPEdit3,
  // the beeper switch
  XPCheckBox1,
};

class TimerForm {
 public:
  virtual ~TimerForm() = default;

  // View operations.
  virtual AnsiString GetText(ViewItem item) const = 0;  // a label's Caption, an edit's Text
  virtual void SetText(ViewItem item, const AnsiString& text) = 0;
  virtual bool GetShown(ViewItem item) const = 0;  // a label's Visible
  virtual void SetShown(ViewItem item, bool shown) = 0;
  virtual void SetColor(ViewItem item, TColor color) = 0;  // a tile's Color
  virtual bool GetChecked(ViewItem item) const = 0;  // the check box's Checked
  virtual void SetChecked(ViewItem item, bool checked) = 0;
  virtual int GetLeft() const = 0;  // the window's position
  virtual int GetTop() const = 0;
  virtual void SetLeft(int left) = 0;
  virtual void SetTop(int top) = 0;
  virtual void SetPanelWidth(int width) = 0;  // XPPanel.Width
  virtual bool GetTickEnabled() const = 0;  // MainTimer.Enabled
  virtual void SetTickEnabled(bool enabled) = 0;
  // Gives the pause button the look of the tick's current state.
  virtual void UpdatePauseLook() = 0;
  // A slot (1 to 4) was started or stopped, or has just run out (before its alarm sounds): the
  // window tells a screen reader, if one listens.
  virtual void SlotToggled(int slot) { (void)slot; }
  virtual void SlotRanOut(int slot) { (void)slot; }

  // The value of an edit box; a text that is not an integer text is replaced by the fallback,
  // silently, and the fallback returned.
  std::int32_t IntegerOrRepair(ViewItem edit, std::int32_t fallback);
};

// The one main-window object; the routines of the logic reach the controls through it.
extern TimerForm* MainForm;
