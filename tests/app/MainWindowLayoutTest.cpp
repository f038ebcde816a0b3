// The main window as its form description builds it: every control's class, owner, parent,
// place, colours and fonts, in creation order.
#include <functional>
#include <string>
#include <vector>

#include "controls/ButtonComps.h"
#include "controls/XPCheckBox.h"
#include "controls/XPEdit.h"
#include "controls/XPPanel.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/text/Text1251.h"
#include "platform/os/Timer.h"
#include "tests/app/MainWindowTest.h"

namespace {

// Builds the main window and compares what came out with literal values. Get looks a component up
// by name and checks its class, ExpectFont compares a whole font, and tables of rows cover groups
// of similar controls. The tests only read: none clicks, lets time pass or changes a control, so
// the values are those the window has right after creation. Positions are relative to the parent,
// so a label's place is counted from its tile and a tile's from the panel.
class MainWindowLayout : public MainWindowTest {
 protected:
  MainWindowLayout() { Create(); }

  // Returns a reference, so it can't report a failure through null, and GoogleTest's ASSERT macros
  // don't work in a function that returns a value. It throws instead, which fails the test with
  // the component's name. A missing component and one of another class both end as null after the
  // cast; a class derived from T passes.
  template <class T>
  T& Get(const char* name) {
    auto* component = dynamic_cast<T*>(form->FindComponent(name));
    if (!component) throw std::runtime_error(std::string(name) + " is missing or of another class");
    return *component;
  }
};

// Uses EXPECT throughout, so one run reports each property that differs. The argument who goes
// into the messages, because the same lines serve many controls. A style of 0 means that no style
// flag is set, and the whole set is compared, so an extra flag fails too.
void ExpectFont(const TFont& font, const char* name, int height, TFontStyles style, TColor color, int charset,
                const std::string& who) {
  EXPECT_EQ(font.Name(), name) << who;
  EXPECT_EQ(font.Height(), height) << who;
  EXPECT_EQ(font.Style(), style) << who;
  EXPECT_EQ(font.Color(), color) << who;
  EXPECT_EQ(font.Charset(), charset) << who;
}

TEST_F(MainWindowLayout, TheFormOwnsEveryComponentInCreationOrder) {
  // Comparing the complete list catches a missing, an added and a moved component alike. A parent
  // stands before its children: Panel2 is followed by Label1, Label2 and SpeedButton1.
  std::vector<std::string> names;
  for (int i = 0; i < form->ComponentCount(); ++i) names.push_back(form->Components(i)->Name());
  EXPECT_EQ(names, (std::vector<std::string>{
                       "MainTimer",    "XPPanel",      "SelButton1",   "SetupButton",  "PauseButton",  "Label18",
                       "Label19",      "Label20",      "Label21",      "Label22",      "Label23",      "Label24",
                       "Panel2",       "Label1",       "Label2",       "SpeedButton1", "Panel3",       "Label5",
                       "Label6",       "SpeedButton3", "Panel4",       "Label3",       "Label4",       "SpeedButton2",
                       "Panel5",       "Label7",       "Label8",       "SpeedButton4", "TimerMinEdit", "TimerSecEdit",
                       "Panel6",       "Panel7",       "XPEdit1",      "XPEdit2",      "XPEdit3",      "XPCheckBox1"}));
  for (int i = 0; i < form->ComponentCount(); ++i) {
    TComponent* c = form->Components(i);
    // Owner and parent differ here: Label1 sits on Panel2, yet the form owns it like all the
    // others.
    EXPECT_EQ(c->Owner(), form) << c->Name();
    EXPECT_EQ(c->ComponentState() & csLoading, 0u) << c->Name() << " has been told that loading ended";
  }
  // The published fields point at the components of their names.
  EXPECT_EQ(form->MainTimer, form->FindComponent("MainTimer"));
  // Two null pointers would compare equal too, but the name list above already requires these
  // components to exist.
  EXPECT_EQ(form->XPCheckBox1, form->FindComponent("XPCheckBox1"));
  EXPECT_EQ(form->Label5, form->FindComponent("Label5"));
  EXPECT_EQ(form->SpeedButton3, form->FindComponent("SpeedButton3"));
}

TEST_F(MainWindowLayout, TheWindowIsABorderlessTopmostAutoSizedForm) {
  EXPECT_EQ(form->Name(), "MainForm");
  EXPECT_EQ(form->Caption(), "Zorvik");
  EXPECT_EQ(form->BorderStyle(), bsNone);
  EXPECT_EQ(form->FormStyle(), fsStayOnTop);
  EXPECT_TRUE(form->AutoSize());
  EXPECT_EQ(form->Position(), poMainFormCenter);
  EXPECT_EQ(form->Color(), clBtnFace);
  ExpectFont(form->Font(), "MS Sans Serif", -11, 0, clWindowText, DEFAULT_CHARSET, "form");
  // The size is exactly that of XPPanel, 117 by 83, which is checked below.
  EXPECT_EQ(form->BoundsRect(), (TRect{189, 170, 189 + 117, 170 + 83}));
  EXPECT_FALSE(form->ShowHint());
  // These checks show that a handler is attached, not which one it is or what it does.
  EXPECT_TRUE(form->OnCreate);
  EXPECT_TRUE(form->OnClose);

  auto& timer = Get<TTimer>("MainTimer");
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000u);
  EXPECT_TRUE(timer.OnTimer);

  auto& panel = Get<TXPPanel>("XPPanel");
  EXPECT_EQ(panel.Parent(), form);
  EXPECT_EQ(panel.BoundsRect(), (TRect{0, 0, 117, 83}));
  EXPECT_EQ(panel.BorderColor(), clBlack);
  EXPECT_EQ(panel.BorderWidth(), 3);
  EXPECT_EQ(panel.CaptionOffset(), 1);
  EXPECT_EQ(panel.CornersOffset(), 1);
  EXPECT_EQ(panel.Color(), clSkyBlue);
  EXPECT_EQ(panel.Caption(), "");
  // The colour 13652736 returns in TheSettingsArea, where the labels without a font of their own
  // must show it.
  ExpectFont(panel.Font(), "MS Sans Serif", -11, 0, 13652736, DEFAULT_CHARSET, "XPPanel");
  EXPECT_TRUE(panel.OnMouseDown);
  // The timer is a component but not a control, and the other controls lie inside the panel, so
  // the count is 1.
  EXPECT_EQ(form->ControlCount(), 1) << "the panel is the form's one control";
}

TEST_F(MainWindowLayout, TheThreeButtons) {
  // Holds only what differs between the buttons; values common to all three are written in the
  // loop.
  struct Row {
    const char* Name;
    TRect Bounds;
    const char* Caption;
    const char* HintUtf8;
    const char* FontName;
    int FontHeight;
    TFontStyles Style;
    TColor FontColor;
    int Charset;
    TColor ColorDown;
  };
  // All three buttons end at x = 113, 4 pixels short of the panel's right edge at 117. The caption
  // of SelButton1 is one space, not an empty string.
  const Row rows[] = {
      {"SelButton1", {99, 4, 113, 18}, " ", "Закрыть", "Arial", -1, 0, clGray, DEFAULT_CHARSET, clWhite},
      {"SetupButton", {84, 32, 113, 53}, "1", "Настройки", "Wingdings 3", -24, 0, clWhite, SYMBOL_CHARSET, clSkyBlue},
      {"PauseButton", {84, 56, 113, 78}, "II", "Пауза", "Arial", -16, fsBold, clWhite, DEFAULT_CHARSET, clSkyBlue},
  };
  for (const Row& row : rows) {
    auto& b = Get<TSelButton>(row.Name);
    EXPECT_EQ(b.Parent(), form->XPPanel) << row.Name;
    EXPECT_EQ(b.BoundsRect(), row.Bounds) << row.Name;
    EXPECT_EQ(b.Caption(), row.Caption) << row.Name << ": the stored caption replaced the name";
    // The table keeps its Russian text in UTF-8 while the control holds it in the ANSI code page,
    // so it is converted before comparing.
    EXPECT_EQ(b.Hint(), Utf8ToAnsi(row.HintUtf8)) << row.Name;
    EXPECT_TRUE(b.ShowHint()) << row.Name;
    // The form's own ShowHint is false, so the buttons must carry their own setting instead of
    // following a parent.
    EXPECT_FALSE(b.ParentShowHint()) << row.Name;
    EXPECT_EQ(b.Color(), kTileBlue) << row.Name;
    EXPECT_EQ(b.ColorOver(), kTileBlue) << row.Name;
    EXPECT_EQ(b.ColorDown(), row.ColorDown) << row.Name;
    EXPECT_EQ(b.ColorBorder(), clNavy) << row.Name;
    EXPECT_EQ(b.ColorOverCaption(), 16711686) << row.Name;
    EXPECT_EQ(b.BorderWidth(), 2) << row.Name;
    EXPECT_EQ(b.Alignment(), taCenter) << row.Name;
    EXPECT_TRUE(b.Enabled()) << row.Name;
    EXPECT_TRUE(b.OnClick) << row.Name;
    ExpectFont(b.Font(), row.FontName, row.FontHeight, row.Style, row.FontColor, row.Charset, row.Name);
  }
}

// Pinned to the measures and pixels of the Linux fonts: the suffix keeps them off the Windows runs.
using MainWindowLayoutLinuxFonts = MainWindowLayout;

TEST_F(MainWindowLayoutLinuxFonts, TheFourTilesWithTheirLabelsAndSpeedButtons) {
  struct Row {
    const char* Tile;
    int Left;
    int Top;
    int TabOrder;
    const char* Minutes;
    const char* Seconds;
    const char* Button;
  };
  // The tiles are 37 pixels wide with a gap of one: 4 + 37 = 41, and the next starts at 42.
  // Numbers run down the columns, and the names don't follow one pattern: Panel3 holds
  // SpeedButton3 but Panel4 holds SpeedButton2, and only in Panel2 does the minutes label have the
  // lower number.
  const Row rows[] = {
      {"Panel2", 4, 4, 0, "Label1", "Label2", "SpeedButton1"},
      {"Panel3", 4, 42, 1, "Label6", "Label5", "SpeedButton3"},
      {"Panel4", 42, 4, 2, "Label4", "Label3", "SpeedButton2"},
      {"Panel5", 42, 42, 3, "Label8", "Label7", "SpeedButton4"},
  };
  for (const Row& row : rows) {
    auto& tile = Get<TPanel>(row.Tile);
    EXPECT_EQ(tile.Parent(), form->XPPanel) << row.Tile;
    EXPECT_EQ(tile.BoundsRect(), (TRect{row.Left, row.Top, row.Left + 37, row.Top + 37})) << row.Tile;
    EXPECT_EQ(tile.BevelOuter(), bvNone) << row.Tile;
    EXPECT_EQ(tile.Caption(), "") << row.Tile;
    EXPECT_EQ(tile.Color(), kTileBlue) << row.Tile;
    EXPECT_EQ(tile.TabOrder(), row.TabOrder) << row.Tile;

    auto& minutes = Get<TLabel>(row.Minutes);
    auto& seconds = Get<TLabel>(row.Seconds);
    for (TLabel* label : {&minutes, &seconds}) {
      EXPECT_EQ(label->Parent(), &tile) << label->Name();
      EXPECT_EQ(label->Caption(), "00") << label->Name();
      EXPECT_TRUE(label->Visible()) << label->Name();
      EXPECT_FALSE(label->ParentFont()) << label->Name();
      EXPECT_TRUE(label->ParentColor()) << label->Name() << " follows its tile's colour";
      EXPECT_EQ(label->Color(), kTileBlue) << label->Name();
      EXPECT_TRUE(label->AutoSize()) << label->Name();
      EXPECT_EQ(label->Height(), 13) << label->Name() << ": the 8-point size of the bitmap font";
      ExpectFont(label->Font(), "MS Sans Serif", -12, fsBold, clNavy, DEFAULT_CHARSET, label->Name());
    }
    EXPECT_EQ(minutes.Alignment(), taLeftJustify) << row.Minutes;
    EXPECT_EQ(minutes.Left(), 4) << row.Minutes;
    EXPECT_EQ(minutes.Top(), 4) << row.Minutes;
    EXPECT_EQ(seconds.Alignment(), taRightJustify) << row.Seconds;
    // An auto-sized label's width depends on the measured text, so the right edge is pinned rather
    // than Left. 33 is 37 - 4, the same margin that the minutes have on the left.
    EXPECT_EQ(seconds.Left() + seconds.Width(), 33) << row.Seconds << " keeps its right edge";
    EXPECT_EQ(seconds.Top(), 20) << row.Seconds;

    auto& button = Get<TSpeedButton>(row.Button);
    EXPECT_EQ(button.Parent(), &tile) << row.Button;
    // The button covers the whole tile, so it must be flat and transparent for the labels beneath
    // it to stay visible.
    EXPECT_EQ(button.BoundsRect(), (TRect{0, 0, 37, 37})) << row.Button;
    EXPECT_TRUE(button.Flat()) << row.Button;
    EXPECT_TRUE(button.Transparent()) << row.Button;
    EXPECT_EQ(button.Caption(), "") << row.Button;
    EXPECT_TRUE(button.OnClick) << row.Button;
    // The speed button lies on top of the two labels.
    EXPECT_EQ(tile.GraphicControls().back(), &button) << row.Tile;
    // Two labels and the button, and nothing else that could lie over them.
    EXPECT_EQ(tile.GraphicControls().size(), 3u) << row.Tile;
  }
}

TEST_F(MainWindowLayoutLinuxFonts, TheSettingsArea) {
  struct LabelRow {
    const char* Name;
    int Left;
    int Top;
    const char* CaptionUtf8;
    // Chooses the expected font: bold black for the two headings, the panel's font for the rest.
    bool Heading;
  };
  const LabelRow labels[] = {
      {"Label18", 328, 8, "Таймер", true},   {"Label19", 326, 40, "Минуты", false},
      {"Label20", 386, 40, "Секунды", false}, {"Label21", 156, 8, "Пищалка", true},
      {"Label22", 138, 40, "Повторов", false}, {"Label23", 198, 40, "Частота", false},
      {"Label24", 256, 40, "Задержка", false},
  };
  for (const LabelRow& row : labels) {
    auto& label = Get<TLabel>(row.Name);
    EXPECT_EQ(label.Parent(), form->XPPanel) << row.Name;
    EXPECT_EQ(label.Left(), row.Left) << row.Name;
    EXPECT_EQ(label.Top(), row.Top) << row.Name;
    EXPECT_EQ(label.Height(), 13) << row.Name;
    EXPECT_EQ(label.Caption(), Utf8ToAnsi(row.CaptionUtf8)) << row.Name;
    // With this handler a press on the label can drag the window, as on the free panel.
    EXPECT_TRUE(label.OnMouseDown) << row.Name;
    EXPECT_EQ(label.Color(), clSkyBlue) << row.Name << " shows the panel's colour";
    if (row.Heading)
      ExpectFont(label.Font(), "MS Sans Serif", -11, fsBold, clBlack, DEFAULT_CHARSET, row.Name);
    else
      ExpectFont(label.Font(), "MS Sans Serif", -11, 0, 13652736, DEFAULT_CHARSET, row.Name + std::string(" (panel font)"));
  }

  struct EditRow {
    const char* Name;
    int Left;
  };
  for (EditRow row : {EditRow{"TimerMinEdit", 326}, EditRow{"TimerSecEdit", 386}, EditRow{"XPEdit1", 138},
                      EditRow{"XPEdit2", 198}, EditRow{"XPEdit3", 258}}) {
    auto& edit = Get<TXPEdit>(row.Name);
    EXPECT_EQ(edit.Parent(), form->XPPanel) << row.Name;
    EXPECT_EQ(edit.BoundsRect(), (TRect{row.Left, 56, row.Left + 50, 56 + 21}))
        << row.Name << ": the height follows the font, not the stored 19";
    // SetMainWindowEditLook in MainWindowEditLook.h repeats this fill, the borders, the font and
    // the maximum length for boxes built by hand. When the description changes, both places must
    // change with it.
    EXPECT_EQ(edit.Color(), 16311507) << row.Name;
    EXPECT_EQ(edit.EnabledBorderColor(), clWhite) << row.Name;
    EXPECT_EQ(edit.DisabledBorderColor(), clNavy) << row.Name;
    EXPECT_EQ(edit.EnabledBorderWidth(), 3) << row.Name;
    EXPECT_EQ(edit.DisabledBorderWidth(), 3) << row.Name;
    EXPECT_EQ(edit.MaxLength(), 5) << row.Name;
    EXPECT_EQ(edit.Cursor(), crIBeam) << row.Name;
    EXPECT_FALSE(edit.OnMouseDown) << row.Name << " is no drag handle";
    ExpectFont(edit.Font(), "MS Sans Serif", -11, fsBold, clBlack, DEFAULT_CHARSET, row.Name);
  }

  // The two separator lines are panels only 3 pixels high (24 to 27). They share everything but
  // place and tab order, which are checked after the loop.
  for (const char* name : {"Panel6", "Panel7"}) {
    auto& line = Get<TPanel>(name);
    EXPECT_EQ(line.Parent(), form->XPPanel) << name;
    EXPECT_EQ(line.BevelOuter(), bvLowered) << name;
    EXPECT_EQ(line.Color(), 15448201) << name;
    EXPECT_EQ(line.Caption(), "") << name;
    EXPECT_TRUE(line.OnMouseDown) << name;
  }
  EXPECT_EQ(form->Panel6->BoundsRect(), (TRect{326, 24, 421, 27}));
  EXPECT_EQ(form->Panel6->TabOrder(), 6);
  // The line spans the three boxes below it: XPEdit1 starts at 138 and XPEdit3 ends at 258 + 50 =
  // 308.
  EXPECT_EQ(form->Panel7->BoundsRect(), (TRect{138, 24, 309, 27}));
  EXPECT_EQ(form->Panel7->TabOrder(), 7);

  auto& box = Get<TXPCheckBox>("XPCheckBox1");
  EXPECT_EQ(box.Parent(), form->XPPanel);
  EXPECT_EQ(box.BoundsRect(), (TRect{140, 6, 155, 22}));
  EXPECT_EQ(box.Alignment(), taLeft);
  EXPECT_EQ(box.Caption(), "");
  // Like the edit boxes, the check box has no mouse-down handler and so is no drag handle.
  EXPECT_FALSE(box.OnMouseDown);
}

// The compact view hides everything right of 117 pixels: every settings control lies there.
TEST_F(MainWindowLayout, EverySettingsControlLiesOutsideTheCompactView) {
  // The left edge alone is enough, since the rest of a control lies further right. 138 is the
  // smallest value in the list, shared by Label22, XPEdit1 and Panel7, and leaves 21 pixels beyond
  // the compact width. A new settings control has to be added here by hand.
  for (TControl* c : std::vector<TControl*>{form->Label18, form->Label19, form->Label20, form->Label21, form->Label22,
                                            form->Label23, form->Label24, form->TimerMinEdit, form->TimerSecEdit,
                                            form->Panel6, form->Panel7, form->XPEdit1, form->XPEdit2, form->XPEdit3,
                                            form->XPCheckBox1})
    EXPECT_GE(c->Left(), 138) << c->Name();
}

}  // namespace
