// The main window as the timer logic sees it, kept in memory: what the logic sets can be read
// back, and the reads of edit texts and of the beeper switch are recorded.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "app/TimerForm.h"
#include "app/TimerHandlers.h"

// With the handlers of the real window, which call the logic.
class FakeTimerForm : public TimerForm, public TimerHandlers {
 public:
  // The window as it is created: labels "00" and shown, tiles blue, default settings, tick on.
  FakeTimerForm() {
    for (ViewItem label : {ViewItem::Label1, ViewItem::Label2, ViewItem::Label3, ViewItem::Label4,
                           ViewItem::Label5, ViewItem::Label6, ViewItem::Label7, ViewItem::Label8}) {
      Texts[label] = "00";
      Shown[label] = true;
    }
    for (ViewItem tile : {ViewItem::Panel2, ViewItem::Panel3, ViewItem::Panel4, ViewItem::Panel5})
      Colors[tile] = 15247987;
    Texts[ViewItem::TimerMinEdit] = "10";
    Texts[ViewItem::TimerSecEdit] = "0";
    Texts[ViewItem::XPEdit1] = "3";
    Texts[ViewItem::XPEdit2] = "2600";
    Texts[ViewItem::XPEdit3] = "50";
    Checked[ViewItem::XPCheckBox1] = true;
  }

  // .at(): the logic touching an item that has no such property fails the test loudly.
  AnsiString GetText(ViewItem item) const override {
    if (IsEdit(item)) EditReads.push_back(item);
    return Texts.at(item);
  }
  void SetText(ViewItem item, const AnsiString& text) override { Texts.at(item) = text; }
  bool GetShown(ViewItem item) const override { return Shown.at(item); }
  void SetShown(ViewItem item, bool shown) override { Shown.at(item) = shown; }
  void SetColor(ViewItem item, TColor color) override { Colors.at(item) = color; }
  bool GetChecked(ViewItem item) const override {
    if (OnSwitchRead) OnSwitchRead();
    return Checked.at(item);
  }
  void SetChecked(ViewItem item, bool checked) override { Checked.at(item) = checked; }
  int GetLeft() const override { return Left; }
  int GetTop() const override { return Top; }
  void SetLeft(int left) override { Left = left; }
  void SetTop(int top) override { Top = top; }
  void SetPanelWidth(int width) override { PanelWidth = width; }
  bool GetTickEnabled() const override { return TickEnabled; }
  void SetTickEnabled(bool enabled) override { TickEnabled = enabled; }
  void UpdatePauseLook() override { PauseLooks.push_back(TickEnabled); }

  // The window timer: one tick per second while enabled.
  void RunSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i)
      if (TickEnabled) MainTimerTimer(nullptr);
  }

  static bool IsEdit(ViewItem item) {
    return item == ViewItem::TimerMinEdit || item == ViewItem::TimerSecEdit || item == ViewItem::XPEdit1 ||
           item == ViewItem::XPEdit2 || item == ViewItem::XPEdit3;
  }

  std::map<ViewItem, AnsiString> Texts;
  std::map<ViewItem, bool> Shown;
  std::map<ViewItem, TColor> Colors;
  std::map<ViewItem, bool> Checked;
  int Left = 0;
  int Top = 0;
  int PanelWidth = 0;
  bool TickEnabled = true;
  std::vector<bool> PauseLooks;  // the tick's state at each look update
  mutable std::vector<ViewItem> EditReads;
  // Called when the beeper switch is read, which is how every alarm begins.
  std::function<void()> OnSwitchRead;
};
