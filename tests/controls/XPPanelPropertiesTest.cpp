// The panel's construction, its property setters and the notifications it handles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/XPPanel.h"
#include "platform/ui/GraphicControl.h"
#include "tests/controls/FormFixture.h"

namespace {

class XPPanelProperties : public FormFixture {
 protected:
  // The form is not shown here. Tests that need painting or pointer input call ShowForm
  // themselves, after they have set up their handlers and children.
  XPPanelProperties() {
    panel = new TXPPanel(&Form());
    panel->SetParent(&Form());
    panel->SetBounds(10, 10, 120, 60);
  }

  TXPPanel* panel = nullptr;
};

TEST_F(XPPanelProperties, CreationValues) {
  // With neither owner nor parent, the values read are those the constructor leaves, untouched by
  // the fixture's form.
  TXPPanel fresh(nullptr);
  EXPECT_EQ(fresh.BorderColor(), 12114135);
  EXPECT_EQ(fresh.BorderWidth(), 1);
  EXPECT_EQ(fresh.CaptionAlignment(), caCenter);
  EXPECT_EQ(fresh.CaptionOffset(), 10);
  EXPECT_EQ(fresh.CornersOffset(), 10);
  EXPECT_EQ(fresh.Width(), 185);
  EXPECT_EQ(fresh.Height(), 41);
  EXPECT_EQ(fresh.Font().Color(), 13652736);
  EXPECT_FALSE(fresh.OnMouseEnter);
  EXPECT_FALSE(fresh.OnMouseLeave);
  // Compared as a whole set, so an extra style flag fails the test just as a missing one does.
  EXPECT_EQ(fresh.ControlStyle(),
            csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks | csReplicatable);
  // Pins the enumeration to one byte of storage; giving it a wider underlying type fails here.
  EXPECT_EQ(sizeof(TCaptionAlignment), 1u);
}

TEST_F(XPPanelProperties, KeepsItsOwnFontButFollowsTheParentsColourUntilColorIsWritten) {
  // The form's font changes after the panel has been given its parent, so a panel that followed
  // the parent's font would now report Courier New.
  Form().Font().SetName("Courier New");
  Form().Font().SetHeight(-20);
  EXPECT_FALSE(panel->ParentFont());
  EXPECT_EQ(panel->Font().Name(), "MS Sans Serif");
  EXPECT_EQ(panel->Font().Color(), 13652736);
  EXPECT_TRUE(panel->ParentColor());
  EXPECT_EQ(panel->Color(), kFormColor);
  panel->SetColor(clSkyBlue);
  // This must come after the panel's own colour is written: a panel still following its parent
  // would turn white here.
  Form().SetColor(clWhite);
  EXPECT_EQ(panel->Color(), clSkyBlue);
}

struct Clamp {
  const char* Property;
  int Written;
  int Read;
};

class XPPanelClamping : public XPPanelProperties, public ::testing::WithParamInterface<Clamp> {};

TEST_P(XPPanelClamping, OutOfRangeValuesAreBroughtIntoRange) {
  const Clamp c = GetParam();
  const std::string property = c.Property;
  // The property name picks the setter and its matching getter. The last branch takes every other
  // name as CornersOffset, so a further property needs a branch of its own.
  if (property == "BorderWidth") {
    panel->SetBorderWidth(c.Written);
    EXPECT_EQ(panel->BorderWidth(), c.Read);
  } else if (property == "CaptionOffset") {
    panel->SetCaptionOffset(c.Written);
    EXPECT_EQ(panel->CaptionOffset(), c.Read);
  } else {
    panel->SetCornersOffset(c.Written);
    EXPECT_EQ(panel->CornersOffset(), c.Read);
  }
}

// BorderWidth is held to 1..10 and both offsets to 1..30: 11 reads back as 10, 31 as 30, and 0 as
// 1. The smallest int is written as a subtraction because the literal 2147483648 does not fit an
// int.
INSTANTIATE_TEST_SUITE_P(
    Table, XPPanelClamping,
    ::testing::Values(Clamp{"BorderWidth", 0, 1}, Clamp{"BorderWidth", -5, 1}, Clamp{"BorderWidth", 1, 1},
                      Clamp{"BorderWidth", 7, 7}, Clamp{"BorderWidth", 10, 10}, Clamp{"BorderWidth", 11, 10},
                      Clamp{"BorderWidth", -2147483647 - 1, 1}, Clamp{"BorderWidth", 2147483647, 10},
                      Clamp{"CaptionOffset", 0, 1}, Clamp{"CaptionOffset", 1, 1}, Clamp{"CaptionOffset", 17, 17},
                      Clamp{"CaptionOffset", 30, 30}, Clamp{"CaptionOffset", 31, 30},
                      Clamp{"CornersOffset", 0, 1}, Clamp{"CornersOffset", -1, 1}, Clamp{"CornersOffset", 30, 30},
                      Clamp{"CornersOffset", 31, 30}, Clamp{"CornersOffset", 1000, 30}),
    [](const auto& info) {
      // GoogleTest names cannot hold a minus sign, so -5 becomes BorderWidthMinus5. Widening to
      // long long before negating matters for the smallest int, whose positive counterpart does
      // not fit an int.
      std::string value = info.param.Written < 0 ? "Minus" + std::to_string(-static_cast<long long>(info.param.Written))
                                                 : std::to_string(info.param.Written);
      return std::string(info.param.Property) + value;
    });

struct Setter {
  const char* Name;
  std::function<void(TXPPanel&)> Write;
};

class XPPanelSetters : public XPPanelProperties, public ::testing::WithParamInterface<Setter> {};

TEST_P(XPPanelSetters, WritingInvalidatesTheWholePanelEvenWithTheSameValueAndDrawsNothingAtOnce) {
  ShowForm();
  // A paint still pending from ShowForm would let the check after the write pass without the
  // setter doing anything, so the test stops here if there is one.
  ASSERT_FALSE(Form().HasPendingPaint());
  const TSurface before = Form().Surface();
  GetParam().Write(*panel);
  EXPECT_TRUE(Form().HasPendingPaint());
  // Checked before Idle runs: the setter may only mark the panel for painting, and the form's
  // pixels must still be the earlier ones.
  EXPECT_TRUE(std::equal(before.Data(), before.Data() + before.Width() * before.Height(), Form().Surface().Data()));
  // The next paint cycle covers the whole panel: all of it is drawn again.
  Window().ClearPresented();
  Idle();
  TRect presented;
  for (const TRect& r : Window().Presented()) presented = presented.Union(r);
  // The panel at (10, 10) with size 120 x 60 covers 10..130 by 10..70 of the form. Presenting more
  // than that is accepted, presenting less is not.
  EXPECT_EQ(presented.Intersect({10, 10, 130, 70}), (TRect{10, 10, 130, 70}));
}

// The rows that read a property and write it straight back catch a setter that returns early on an
// equal value. BorderWidthClamped does so by another way: 0 is clamped to 1, which is already the
// width at creation.
INSTANTIATE_TEST_SUITE_P(
    EachProperty, XPPanelSetters,
    ::testing::Values(Setter{"BorderColor", [](TXPPanel& p) { p.SetBorderColor(p.BorderColor()); }},
                      Setter{"BorderWidth", [](TXPPanel& p) { p.SetBorderWidth(p.BorderWidth()); }},
                      Setter{"BorderWidthClamped", [](TXPPanel& p) { p.SetBorderWidth(0); }},
                      Setter{"CaptionAlignment", [](TXPPanel& p) { p.SetCaptionAlignment(p.CaptionAlignment()); }},
                      Setter{"CaptionOffset", [](TXPPanel& p) { p.SetCaptionOffset(p.CaptionOffset()); }},
                      Setter{"CornersOffset", [](TXPPanel& p) { p.SetCornersOffset(p.CornersOffset()); }},
                      Setter{"Caption", [](TXPPanel& p) { p.SetCaption("Changed"); }},
                      Setter{"Color", [](TXPPanel& p) { p.SetColor(clWhite); }},
                      Setter{"Font", [](TXPPanel& p) { p.Font().SetHeight(-15); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(XPPanelProperties, CaptionChangeIsHandledByThePanelItself) {
  // The platform's own handling of a changed text repaints nothing; the panel's handler does.
  ShowForm();
  // The notification is sent without changing the caption, so the pending paint can come only from
  // the handling of the message.
  panel->Perform(CM_TEXTCHANGED);
  EXPECT_TRUE(Form().HasPendingPaint());
}

TEST_F(XPPanelProperties, ResizeNotificationInvalidatesThePanelAfterThePlatformsHandling) {
  // The platform's handling re-aligns the children first; the panel then repaints, since the
  // outline and the caption depend on the size.
  auto* child = new TXPPanel(&Form());
  child->SetParent(panel);
  child->SetAlign(alClient);
  ShowForm();
  // Carries the size the panel already has, so the repaint must come from the message itself and
  // not from a change of bounds.
  panel->Perform(WM_SIZE, 0, PointToLParam(panel->Width(), panel->Height()));
  EXPECT_TRUE(Form().HasPendingPaint());
  EXPECT_EQ(child->BoundsRect(), (TRect{0, 0, 120, 60}));
}

// A graphic child that leaves enter and leave to the platform, which passes them to its parent.
class PlainChild : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
};

class XPPanelHover : public XPPanelProperties {
 protected:
  XPPanelHover() {
    panel->OnMouseEnter = [this](TObject* sender) { log.push_back(Name(sender) + " enter"); };
    panel->OnMouseLeave = [this](TObject* sender) { log.push_back(Name(sender) + " leave"); };
  }
  // Compares with the members when an event fires, so a test may create inner after these handlers
  // are attached.
  std::string Name(TObject* sender) { return sender == panel ? "panel" : sender == inner ? "inner" : "?"; }

  TXPPanel* inner = nullptr;
  std::vector<std::string> log;
};

TEST_F(XPPanelHover, PointerEnteringAndLeavingRaisesTheEventsWithThePanelAsSender) {
  ShowForm();
  MoveTo({5, 5});
  EXPECT_TRUE(log.empty());
  MoveTo({50, 40});
  EXPECT_EQ(log, (std::vector<std::string>{"panel enter"}));
  // A move within the panel must add nothing; a second enter would show in the log compared after
  // the pointer has left.
  MoveTo({60, 40});
  MoveTo({150, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"panel enter", "panel leave"}));
}

TEST_F(XPPanelHover, NotificationsOfANestedPanelStayWithIt) {
  inner = new TXPPanel(&Form());
  inner->SetParent(panel);
  // Relative to the panel at (10, 10), this puts inner at 30..70 by 30..50 of the form, so (40,
  // 40) falls on it.
  inner->SetBounds(20, 20, 40, 20);
  inner->OnMouseEnter = [this](TObject* sender) { log.push_back(Name(sender) + " enter"); };
  inner->OnMouseLeave = [this](TObject* sender) { log.push_back(Name(sender) + " leave"); };
  ShowForm();
  MoveTo({5, 5});
  MoveTo({40, 40});  // straight from the form onto the inner panel
  MoveTo({5, 5});
  // The outer panel has its handlers attached too, so a notification passed up to it would appear
  // here as a panel entry.
  EXPECT_EQ(log, (std::vector<std::string>{"inner enter", "inner leave"}));
}

TEST_F(XPPanelHover, ChildThatLeavesTheNotificationToThePlatformPassesItToThePanel) {
  auto* child = new PlainChild(&Form());
  child->SetParent(panel);
  child->SetBounds(20, 20, 40, 20);
  ShowForm();
  MoveTo({15, 15});
  MoveTo({40, 40});
  MoveTo({15, 15});
  // Moving onto the child makes the panel leave, and the child's own enter then arrives as a
  // second panel enter. Moving back does the same with the child's leave, so three moves give five
  // entries.
  EXPECT_EQ(log, (std::vector<std::string>{"panel enter", "panel leave", "panel enter", "panel leave", "panel enter"}));
}

TEST_F(XPPanelProperties, HoldsTheMouseCaptureFromAPressToItsReleaseAndClicks) {
  int clicks = 0;
  int doubleClicks = 0;
  panel->OnClick = [&](TObject*) { ++clicks; };
  panel->OnDblClick = [&](TObject*) { ++doubleClicks; };
  ShowForm();
  Press({50, 40});
  EXPECT_EQ(GetCaptureControl(), panel);
  Release({50, 40});
  EXPECT_EQ(GetCaptureControl(), nullptr);
  // Read before the second press, so the test does not depend on whether a double click also
  // counts as a click.
  EXPECT_EQ(clicks, 1);
  Press({50, 40});
  Release({50, 40});
  EXPECT_EQ(doubleClicks, 1);
}

}  // namespace
