/*
 * Checks the parser that turns the text of a form into a tree of FormNode, each node with a name,
 * a class, its properties and its children in the order of the text. A sample written here covers
 * the kinds of value and the line numbers, a table of broken texts covers the messages of the
 * Exception thrown, and the description stored as the TMainForm resource goes through the same
 * parser. That last part ties the test to the resource's content: its children must change in both
 * places together.
 */
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/forms/FormDescription.h"
#include "platform/core/Resources.h"

namespace {

TEST(FormDescription, ReadsComponentsPropertiesAndChildrenInOrder) {
  FormNode form = ParseFormDescription(R"(
    # the window
    MainForm: TMainForm {
      Left = 189
      Top = -5
      Caption = "Zorvik \"Ж\" \\"
      Font.Style = [fsBold, fsItalic]
      BorderStyle = bsNone
      Hint = ""
      Empty = []
      MainTimer: TTimer { OnTimer = MainTimerTimer }
      XPPanel: TXPPanel {
        Width = 117
        Label1: TLabel { }
      }
    }
  )");
  EXPECT_EQ(form.Name, "MainForm");
  EXPECT_EQ(form.ClassName, "TMainForm");
  // An ASSERT, because the lines below index the list and would read past its end if it were
  // shorter.
  ASSERT_EQ(form.Properties.size(), 7u);
  EXPECT_EQ(form.Properties[0].Path, "Left");
  // std::get throws when the variant holds another type, so these lines check the kind of each
  // value as well as its content.
  EXPECT_EQ(std::get<std::int64_t>(form.Properties[0].Value), 189);
  EXPECT_EQ(form.Properties[0].Line, 4);
  EXPECT_EQ(std::get<std::int64_t>(form.Properties[1].Value), -5);
  EXPECT_EQ(std::get<std::string>(form.Properties[2].Value), "Zorvik \"Ж\" \\");
  EXPECT_EQ(form.Properties[3].Path, "Font.Style");
  EXPECT_EQ(std::get<FormSet>(form.Properties[3].Value), (FormSet{{"fsBold", "fsItalic"}}));
  EXPECT_EQ(std::get<FormIdentifier>(form.Properties[4].Value).Name, "bsNone");
  EXPECT_EQ(std::get<std::string>(form.Properties[5].Value), "");
  EXPECT_TRUE(std::get<FormSet>(form.Properties[6].Value).Members.empty());
  ASSERT_EQ(form.Children.size(), 2u);
  EXPECT_EQ(form.Children[0].Name, "MainTimer");
  EXPECT_EQ(std::get<FormIdentifier>(form.Children[0].Properties[0].Value).Name, "MainTimerTimer");
  EXPECT_EQ(form.Children[1].ClassName, "TXPPanel");
  ASSERT_EQ(form.Children[1].Children.size(), 1u);
  EXPECT_EQ(form.Children[1].Children[0].Name, "Label1");
}

TEST(FormDescription, NamesTheLineOfAFault) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"A: TA {\n  Left = \n}", "Form description line 3: a name was expected"},
      {"A: TA {\n  Caption = \"open\n}", "Form description line 2: unterminated string"},
      {"A: TA {\n  Left = 1\n", "Form description line 3: missing '}' for A"},
      {"A: TA { } B", "Form description line 1: text after the end of the form"},
      {"A TA { }", "Form description line 1: ':' was expected"},
      {"A: TA { Tag = 99999999999 }", "Form description line 1: number out of range"},
  };
  for (const auto& c : cases) {
    try {
      ParseFormDescription(c.text);
      // Reached only when the parser did not throw. The loop then goes on to the next text.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

}  // namespace

namespace {

TEST(FormDescription, MainWindowDescriptionParsesInCreationOrder) {
  const ResourceEntry* entry = FindResource("TMainForm");
  ASSERT_NE(entry, nullptr);
  // The size goes along with the pointer, so the parser need not rely on a zero byte after the
  // resource.
  FormNode form = ParseFormDescription({reinterpret_cast<const char*>(entry->Data), entry->Size});
  ASSERT_EQ(form.Children.size(), 2u);
  const FormNode& panel = form.Children[1];
  std::vector<std::string> names;
  for (const FormNode& child : panel.Children) names.push_back(child.Name);
  // Compared as a whole, so a child that is added, removed, renamed or moved within the panel
  // fails the test.
  const std::vector<std::string> expected{
      "SelButton1", "SetupButton", "PauseButton", "Label18", "Label19", "Label20", "Label21",
      "Label22", "Label23", "Label24", "Panel2", "Panel3", "Panel4", "Panel5", "TimerMinEdit",
      "TimerSecEdit", "Panel6", "Panel7", "XPEdit1", "XPEdit2", "XPEdit3", "XPCheckBox1"};
  EXPECT_EQ(names, expected);
}

}  // namespace
