// The check box read from a form description: the main window's instance and every property
// the class adds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/XPCheckBox.h"
#include "controls/XPPanel.h"
#include "platform/forms/FormReader.h"
#include "platform/text/Text1251.h"
#include "tests/support/HeadlessApp.h"

namespace {

// A form with the handlers that the descriptions name. The Beep handlers record their calls in
// order; XPPanelMouseDown records nothing and only gives its name something to bind to.
class TCheckBoxForm : public TForm {
 public:
  using TForm::TForm;
  void BeepClick(TObject*) { calls.push_back("BeepClick"); }
  void BeepEnter(TObject*) { calls.push_back("BeepEnter"); }
  void BeepLeave(TObject*) { calls.push_back("BeepLeave"); }
  void XPPanelMouseDown(TObject*, TMouseButton, TShiftState, int, int) {}
  std::vector<std::string> calls;
};

// Classes and handlers are looked up by name, so both tables are filled before ReadForm runs. The
// handlers are bound to `form` itself, so the calls land in the object the test inspects.
void Read(TCheckBoxForm& form, const FormNode& description) {
  FormClasses classes;
  RegisterPlatformClasses(classes);
  RegisterXPPanel(classes);
  RegisterXPCheckBox(classes);
  FormHandlers handlers;
  handlers.Add("BeepClick", &form, &TCheckBoxForm::BeepClick);
  handlers.Add("BeepEnter", &form, &TCheckBoxForm::BeepEnter);
  handlers.Add("BeepLeave", &form, &TCheckBoxForm::BeepLeave);
  handlers.Add("XPPanelMouseDown", &form, &TCheckBoxForm::XPPanelMouseDown);
  ReadForm(form, description, classes, handlers);
}

TEST(XPCheckBoxFormDescription, MainWindowInstanceIsTheBeeperSwitch) {
  HeadlessApp app;
  auto* form = new TCheckBoxForm(&app.App());
  FormNode root = ParseFormDescription(FormResourceText("TMainForm"));
  // Only the name and line of the real root are kept, and its class becomes plain TForm. The loop
  // then adds just the panel with its check boxes, so the other controls of the main window need
  // no registered class here.
  FormNode description{root.Name, "TForm", {}, {}, root.Line};
  for (const FormNode& child : root.Children) {
    if (child.Name != "XPPanel") continue;
    FormNode panel = child;
    std::erase_if(panel.Children, [](const FormNode& c) { return c.ClassName != "TXPCheckBox"; });
    description.Children.push_back(panel);
  }
  Read(*form, description);
  // The cast gives null both for a missing component and for one of another class, so the
  // assertion below covers both.
  auto* box = dynamic_cast<TXPCheckBox*>(form->FindComponent("XPCheckBox1"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Parent(), form->FindComponent("XPPanel"));
  // Left, top, right, bottom: the box is 155 - 140 = 15 wide and 22 - 6 = 16 high.
  EXPECT_EQ(box->BoundsRect(), (TRect{140, 6, 155, 22}));
  EXPECT_EQ(box->Alignment(), taLeft);
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(box->Caption(), "");
  EXPECT_EQ(box->Color(), clSkyBlue);
  EXPECT_TRUE(box->TabStop());
  EXPECT_FALSE(box->OnClick);
}

// Properties take effect in the order written. Checked = True changes the state while OnClick is
// still unset, so it is silent. State = cbGrayed comes after OnClick and changes checked to
// grayed, which gives the one BeepClick. With State ahead of Checked the box would end up checked.
TEST(XPCheckBoxFormDescription, StoredStateComesLastAndWins) {
  HeadlessApp app;
  auto* form = new TCheckBoxForm(&app.App());
  Read(*form, ParseFormDescription(R"(Form: TForm {
    Width = 200
    Height = 60
    Beep: TXPCheckBox {
      Left = 8
      Top = 8
      Width = 120
      Height = 20
      Alignment = taRight
      AllowGrayed = True
      Caption = "Звук"
      Checked = True
      OnClick = BeepClick
      OnMouseEnter = BeepEnter
      OnMouseLeave = BeepLeave
      State = cbGrayed
    }
  })"));
  auto* box = dynamic_cast<TXPCheckBox*>(form->FindComponent("Beep"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Alignment(), taRight);
  EXPECT_TRUE(box->AllowGrayed());
  EXPECT_EQ(box->Caption(), Utf8ToAnsi("Звук"));
  EXPECT_EQ(box->State(), cbGrayed);
  EXPECT_EQ(form->calls, (std::vector<std::string>{"BeepClick"}));  // the stored State changed it
  // The messages are sent straight to the control, so the enter and leave handlers are tested
  // without moving a pointer or showing the form.
  box->Perform(CM_MOUSEENTER);
  box->Perform(CM_MOUSELEAVE);
  EXPECT_EQ(form->calls, (std::vector<std::string>{"BeepClick", "BeepEnter", "BeepLeave"}));
}

TEST(XPCheckBoxFormDescription, UnknownStateIdentifierNamesTheLine) {
  HeadlessApp app;
  auto* form = new TCheckBoxForm(&app.App());
  try {
    Read(*form, ParseFormDescription("Form: TForm {\n  Beep: TXPCheckBox {\n    State = cbMaybe\n  }\n}"));
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("line 3"), std::string::npos) << e.Message();
  }
}

}  // namespace
