// The five edit boxes read from the main window's description: the stored Height of 19 comes
// before the font, and every font change while loading recomputes the height, so each box ends
// 21 pixels high; the other stored properties reach the box's own setters.
#include <gtest/gtest.h>

#include "controls/XPEdit.h"
#include "platform/forms/FormReader.h"
#include "tests/support/HeadlessApp.h"

namespace {

// The description's TXPEdit components, placed on the form itself.
void ReadMainWindowEdits(TForm& form) {
  FormNode root = ParseFormDescription(FormResourceText("TMainForm"));
  FormNode description{root.Name, "TForm", {}, {}, root.Line};
  for (const FormNode& child : root.Children)
    for (const FormNode& grandchild : child.Children)
      if (grandchild.ClassName == "TXPEdit") description.Children.push_back(grandchild);
  FormClasses classes;
  RegisterPlatformClasses(classes);
  RegisterXPEdit(classes);
  ReadForm(form, description, classes, FormHandlers());
}

// Pinned to the measures and pixels of the Linux fonts: the suffix keeps them off the Windows runs.
TEST(XPEditFormDescriptionLinuxFonts, EveryBoxEndsWithTheHeightOfItsFont) {
  HeadlessApp app;
  auto* form = new TForm(&app.App());
  ReadMainWindowEdits(*form);
  for (const char* name : {"TimerMinEdit", "TimerSecEdit", "XPEdit1", "XPEdit2", "XPEdit3"}) {
    auto* edit = dynamic_cast<TXPEdit*>(form->FindComponent(name));
    ASSERT_NE(edit, nullptr) << name;
    EXPECT_EQ(edit->Width(), 50) << name;
    EXPECT_EQ(edit->Height(), 21) << name << ": 13 for the font's line, 8 for the borders";
    EXPECT_EQ(edit->Color(), 16311507) << name;
    EXPECT_EQ(edit->EnabledBorderColor(), clWhite) << name;
    EXPECT_EQ(edit->DisabledBorderColor(), clNavy) << name;
    EXPECT_EQ(edit->EnabledBorderWidth(), 3) << name;
    EXPECT_EQ(edit->DisabledBorderWidth(), 3) << name;
    EXPECT_EQ(edit->MaxLength(), 5) << name;
    EXPECT_EQ(edit->Cursor(), crIBeam) << name;
    EXPECT_EQ(edit->Font().Style(), fsBold) << name;
    EXPECT_EQ(edit->Text(), "") << name;
  }
}

TEST(XPEditFormDescription, AHeightStoredAfterTheFontStays) {
  HeadlessApp app;
  auto* form = new TForm(&app.App());
  FormNode description = ParseFormDescription(R"(
    Form1: TForm {
      Edit1: TXPEdit {
        Font.Height = -11
        Font.Name = "MS Sans Serif"
        Font.Style = [fsBold]
        Height = 19
        Text = "2600"
      }
    }
  )");
  FormClasses classes;
  RegisterPlatformClasses(classes);
  RegisterXPEdit(classes);
  ReadForm(*form, description, classes, FormHandlers());
  auto* edit = dynamic_cast<TXPEdit*>(form->FindComponent("Edit1"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Height(), 19);
  EXPECT_EQ(edit->Text(), "2600");
}

}  // namespace
