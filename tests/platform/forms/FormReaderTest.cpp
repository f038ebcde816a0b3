/*
 * Checks how a textual form description becomes a live form: the text is parsed, its class,
 * property and handler names are looked up in registration tables, and the values go in through
 * the objects' setters. The fixture fills those tables. Read then applies a description to the
 * fixture's own form, while ErrorOf applies one to a throwaway form and hands back the error text.
 * The probe control and the probe form write into one shared journal, so a test can compare the
 * order of naming, parenting, setting and the end of loading as a plain list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/forms/FormReader.h"
#include "platform/text/IntText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/text/Text1251.h"
#include "platform/os/Timer.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace {

// Shared by the probes because the reader constructs them itself and a test cannot hand them a
// place to write to. The fixture's constructor empties it, so entries do not carry over between
// tests.
std::vector<std::string> journal;

// Writes every step that the reader takes into the journal, with whether it was loading then.
class TProbe : public TWinControl {
 public:
  using TWinControl::TWinControl;
  void SetName(const AnsiString& value) override {
    // Logged before the base class stores the value, so the entry carries the old name: the first
    // naming of Outer reads "?: name Outer".
    Log("name " + value);
    TWinControl::SetName(value);
  }
  void SetParent(TWinControl* AParent) override {
    // The parent is logged by name, so it must have been named before its children are attached; a
    // null parent is logged as "none".
    Log("parent " + (AParent ? AParent->Name() : std::string("none")));
    TWinControl::SetParent(AParent);
  }
  void SetDepth(int value) {
    Log("Depth " + IntToStr(value));
    depth_ = value;
  }
  int Depth() const { return depth_; }
  void Loaded() override {
    // The base class runs first here, unlike in the setters above, so that the entry shows the
    // state after loading has ended: "Outer: loaded" without "(loading)".
    TWinControl::Loaded();
    Log("loaded");
  }

 private:
  void Log(const std::string& step) {
    journal.push_back((Name().empty() ? "?" : Name()) + ": " + step +
                      ((ComponentState() & csLoading) ? " (loading)" : ""));
  }
  int depth_ = 0;
};

class TProbeForm : public TForm {
 public:
  using TForm::TForm;
  void Clicked(TObject*) { ++clicks; }
  // The longer parameter list matters: it fits OnMouseDown but not OnClick, which the fault cases
  // rely on.
  void Pressed(TObject*, TMouseButton, TShiftState, int, int) { ++presses; }
  void Loaded() override {
    TForm::Loaded();
    // Written without the loading flag, so the first test checks the form's csLoading separately.
    journal.push_back(Name() + ": loaded");
  }
  int clicks = 0;
  int presses = 0;
};

class FormReader : public ::testing::Test {
 protected:
  FormReader() {
    journal.clear();
    // Comes first because the two registrations below name TForm and TWinControl as their bases.
    RegisterPlatformClasses(classes);
    // The form is registered without being creatable, since the reader is given an existing form
    // as the root; TProbe has to be constructed by the reader and is therefore Creatable.
    classes.Class<TProbeForm>("TProbeForm", "TForm");
    classes.Creatable<TProbe>("TProbe", "TWinControl").Int("Depth", &TProbe::SetDepth);
    // The handlers are bound to the fixture's form, even when ErrorOf reads a description into
    // another one.
    handlers.Add("Clicked", &form, &TProbeForm::Clicked);
    handlers.Add("Pressed", &form, &TProbeForm::Pressed);
  }

  void Read(const std::string& text) { ReadForm(form, ParseFormDescription(text), classes, handlers); }

  // The message of the exception that reading raises, or "" when it raises none.
  std::string ErrorOf(const std::string& text) {
    // A new form for each call, so that what a failing description had already set does not leak
    // into the next case.
    TProbeForm other(nullptr);
    try {
      ReadForm(other, ParseFormDescription(text), classes, handlers);
    } catch (const Exception& e) {
      return e.Message();
    }
    return "";
  }

  // Declared before the form, so it is constructed earlier and destroyed later than the form.
  HeadlessBackend backend;
  FormClasses classes;
  FormHandlers handlers;
  TProbeForm form{nullptr};
};

TEST_F(FormReader, CreatesNamesPlacesSetsThenEndsLoadingInCreationOrder) {
  Read(R"(Form1: TProbeForm {
  Outer: TProbe {
    Depth = 1
    Inner: TProbe { Depth = 2 }
  }
  Second: TProbe { Depth = 3 }
})");
  // Each component is named, parented and given its properties in the order of the text, so Outer
  // has its depth before Inner exists. The loaded calls form a second pass that starts only after
  // Second, the last component, has been set; it follows creation order and ends with the form.
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "?: name Outer (loading)",
                         "Outer: parent Form1 (loading)",
                         "Outer: Depth 1 (loading)",
                         "?: name Inner (loading)",
                         "Inner: parent Outer (loading)",
                         "Inner: Depth 2 (loading)",
                         "?: name Second (loading)",
                         "Second: parent Form1 (loading)",
                         "Second: Depth 3 (loading)",
                         "Outer: loaded",
                         "Inner: loaded",
                         "Second: loaded",
                         "Form1: loaded",
                     }));
  EXPECT_EQ(form.Name(), "Form1");
  // Inner counts too, although it sits inside Outer: the form is the owner of nested components,
  // while the parent follows the nesting.
  ASSERT_EQ(form.ComponentCount(), 3) << "the form owns every component";
  auto* inner = dynamic_cast<TProbe*>(form.FindComponent("Inner"));
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->Owner(), &form);
  EXPECT_EQ(inner->Parent(), form.FindComponent("Outer"));
  EXPECT_EQ(inner->Depth(), 2);
  EXPECT_EQ(form.ComponentState() & csLoading, 0u);
}

TEST_F(FormReader, AppliesEveryKindOfValueThroughTheSetters) {
  Read(R"(Form1: TProbeForm {
  Left = -5
  Top = 170
  Caption = "Таймер"
  BorderStyle = bsNone
  FormStyle = fsStayOnTop
  Color = 15247987
  Font.Color = clNavy
  Font.Charset = SYMBOL_CHARSET
  Font.Height = -24
  Font.Name = "Wingdings 3"
  Font.Style = [fsBold, fsItalic]
  OnClick = Clicked
  PixelsPerInch = 96
  TextHeight = 13
  Tick: TTimer {
    Interval = 250
    Enabled = False
    OnTimer = Clicked
  }
  Box: TProbe {
    Color = clBtnFace
    Cursor = crIBeam
    Visible = False
    OnMouseDown = Pressed
  }
})");
  EXPECT_EQ(form.Left(), -5);
  EXPECT_EQ(form.Top(), 170);
  // The description is UTF-8 but the caption is an AnsiString, so the expected text needs the same
  // conversion.
  EXPECT_EQ(form.Caption(), Utf8ToAnsi("Таймер"));
  EXPECT_EQ(form.BorderStyle(), bsNone);
  EXPECT_EQ(form.FormStyle(), fsStayOnTop);
  EXPECT_EQ(form.Color(), 15247987);
  EXPECT_EQ(form.Font().Color(), clNavy);
  EXPECT_EQ(form.Font().Charset(), SYMBOL_CHARSET);
  EXPECT_EQ(form.Font().Height(), -24);
  EXPECT_EQ(form.Font().Name(), "Wingdings 3");
  // The bracketed list arrives as a bit mask, one bit for each style.
  EXPECT_EQ(form.Font().Style(), fsBold | fsItalic);

  auto* tick = dynamic_cast<TTimer*>(form.FindComponent("Tick"));
  ASSERT_NE(tick, nullptr);
  EXPECT_EQ(tick->Interval(), 250u);
  EXPECT_FALSE(tick->Enabled());
  // An unbound event must stop the test here, before the call on the next line.
  ASSERT_TRUE(tick->OnTimer);
  tick->OnTimer(tick);
  ASSERT_TRUE(form.OnClick);
  form.OnClick(&form);
  // One call came through the timer's event and one through the form's own, 1 + 1 = 2.
  EXPECT_EQ(form.clicks, 2) << "events call the form's handler, bound to the form";

  auto* box = dynamic_cast<TProbe*>(form.FindComponent("Box"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Color(), clBtnFace);
  EXPECT_EQ(box->Cursor(), crIBeam);
  EXPECT_FALSE(box->Visible());
  ASSERT_TRUE(box->OnMouseDown);
  box->OnMouseDown(box, mbRight, 0, 1, 2);
  EXPECT_EQ(form.presses, 1);
}

TEST_F(FormReader, ReadsTheStandardControls) {
  Read(R"(Form1: TProbeForm {
  Tile: TPanel {
    BevelOuter = bvNone
    Color = 15247987
    Text: TLabel {
      Alignment = taRightJustify
      Caption = "00"
    }
    Button: TSpeedButton { Flat = True }
  }
})");
  auto* tile = dynamic_cast<TPanel*>(form.FindComponent("Tile"));
  auto* text = dynamic_cast<TLabel*>(form.FindComponent("Text"));
  auto* button = dynamic_cast<TSpeedButton*>(form.FindComponent("Button"));
  ASSERT_TRUE(tile && text && button);
  EXPECT_EQ(tile->BevelOuter(), bvNone);
  EXPECT_EQ(tile->Caption(), "") << "a name given while loading does not become the caption";
  EXPECT_EQ(text->Alignment(), taRightJustify);
  EXPECT_EQ(text->Caption(), "00");
  EXPECT_EQ(text->Parent(), tile);
  EXPECT_TRUE(button->Flat());
}

TEST_F(FormReader, TheMostDerivedSetterOfAPropertyWins) {
  // The new name stands for the same C++ type, so only the registration differs. Its Left writes
  // the depth instead of the position.
  classes.Creatable<TProbe>("TDeepProbe", "TProbe").Int("Left", [](TProbe& p, int v) { p.SetDepth(v); });
  Read("Form1: TProbeForm { Deep: TDeepProbe { Left = 7 } }");
  auto* deep = dynamic_cast<TProbe*>(form.FindComponent("Deep"));
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->Depth(), 7);
  // Left stays 0, which shows that the inherited setter was not run in addition to the derived
  // one.
  EXPECT_EQ(deep->Left(), 0);
}

TEST_F(FormReader, FaultsNameWhatIsWrongAndItsLine) {
  struct Case {
    const char* Text;
    const char* Message;
  };
  const Case cases[] = {
      {"F: TProbeForm {\n  X: TNoSuch {}\n}", "Form description line 2: unknown class TNoSuch"},
      {"F: TNoSuchForm {}", "Form description line 1: unknown class TNoSuchForm"},
      {"F: TTimer {}", "Form description line 1: F is not a TTimer"},
      {"F: TProbeForm {\n  X: TFont {}\n}", "Form description line 2: TFont cannot be created from a form description"},
      {"F: TProbeForm {\n\n  Wobble = 1\n}", "Form description line 3: TProbeForm has no property Wobble"},
      {"F: TProbeForm {\n  Font.Wobble = 1\n}", "Form description line 2: TFont has no property Wobble"},
      {"F: TProbeForm {\n  Brush.Color = 1\n}", "Form description line 2: TProbeForm has no property Brush"},
      {"F: TProbeForm {\n  Color = clNoSuch\n}", "Form description line 2: unknown identifier clNoSuch for Color"},
      {"F: TProbeForm {\n  BorderStyle = bsWobbly\n}",
       "Form description line 2: unknown identifier bsWobbly for BorderStyle"},
      {"F: TProbeForm {\n  AutoSize = Yes\n}", "Form description line 2: unknown identifier Yes for AutoSize"},
      {"F: TProbeForm {\n  Font.Style = [fsBold, fsShiny]\n}",
       "Form description line 2: unknown identifier fsShiny for Font.Style"},
      {"F: TProbeForm {\n  OnClick = NoSuchClick\n}", "Form description line 2: unknown handler NoSuchClick for OnClick"},
      {"F: TProbeForm {\n  OnClick = Pressed\n}", "Form description line 2: handler Pressed does not fit OnClick"},
      {"F: TProbeForm {\n  Left = \"10\"\n}", "Form description line 2: Left needs a number"},
      {"F: TProbeForm {\n  Caption = 10\n}", "Form description line 2: Caption needs a string"},
      {"F: TProbeForm {\n  Left = 2147483648\n}", "Form description line 2: 2147483648 is out of range for Left"},
      {"F: TProbeForm {\n  Font.Style = fsBold\n}", "Form description line 2: Font.Style needs a set"},
      {"F: TProbeForm {\n  PixelsPerInch = 120\n}",
       "Form description line 2: forms laid out at another resolution than 96 pixels per inch are not scaled"},
      {"F: TProbeForm {\n  T: TTimer {\n    X: TProbe {}\n  }\n}", "Form description line 3: T cannot hold the control X"},
  };
  // A description that is wrongly accepted yields "" and so fails the comparison; the text is
  // printed to show which case it was.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.Text), c.Message) << c.Text;
}

TEST_F(FormReader, TheDescriptionsOfTheProgramAreCompiledIn) {
  // The lookup goes by class name, and the text found must contain the root object's heading.
  EXPECT_NE(FormResourceText("TMainForm").find("MainForm: TMainForm"), std::string_view::npos);
  EXPECT_THROW(FormResourceText("TNoSuchForm"), EResNotFound);
}

}  // namespace
