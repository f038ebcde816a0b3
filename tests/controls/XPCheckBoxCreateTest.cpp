// What construction leaves behind, and a construction that fails for a missing bitmap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Resources.h"
#include "tests/controls/CheckBoxFixture.h"

namespace {

using XPCheckBoxCreate = CheckBoxFixture;

// With no owner, `fresh` can live on the stack, since no owner will delete it a second time. It is
// also never placed on the form, so the values checked are the ones construction left.
TEST_F(XPCheckBoxCreate, StartsWithItsDefaults) {
  TXPCheckBox fresh(nullptr);
  EXPECT_EQ(fresh.Width(), 97);
  EXPECT_EQ(fresh.Height(), 17);
  EXPECT_EQ(fresh.ControlStyle(), csCaptureMouse | csSetCaption | csDoubleClicks);
  EXPECT_TRUE(fresh.TabStop());
  EXPECT_EQ(fresh.Alignment(), taLeft);
  EXPECT_FALSE(fresh.AllowGrayed());
  EXPECT_EQ(fresh.State(), cbUnchecked);
  EXPECT_FALSE(fresh.Checked());
  EXPECT_TRUE(fresh.Enabled());
  EXPECT_TRUE(fresh.Visible());
  EXPECT_EQ(fresh.Caption(), "");
}

TEST_F(XPCheckBoxCreate, PlacedControlShowsItsParentsColourAndFont) {
  EXPECT_TRUE(box->ParentColor());
  EXPECT_TRUE(box->ParentFont());
  EXPECT_EQ(box->Color(), kFormColor);
  // Set on the form after the box was placed, so the next check shows that a later font change
  // still reaches the box.
  form->Font().SetColor(clNavy);
  EXPECT_EQ(box->Font().Color(), clNavy);
}

TEST_F(XPCheckBoxCreate, CaptionFollowsTheNameGivenAtRunTime) {
  box->SetName("XPCheckBox1");
  EXPECT_EQ(box->Caption(), "XPCheckBox1");
}

TEST_F(XPCheckBoxCreate, StoredDefaultsChangeNothing) {
  int clicks = 0;
  box->OnClick = [&clicks](TObject*) { ++clicks; };
  box->SetAlignment(taLeft);
  box->SetChecked(false);
  // No Run() comes before these checks: running the loop would carry out a pending paint and hide
  // it.
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(form->HasPendingPaint());
}

class XPCheckBoxMissingResource : public CheckBoxFixture, public ::testing::WithParamInterface<const char*> {};

// The error leaves the constructor, and the owner holds nothing more than before.
TEST_P(XPCheckBoxMissingResource, FailsConstructionWithResourceNotFound) {
  std::vector<ResourceEntry> others;
  for (const ResourceEntry& e : ModuleResources())
    if (std::string(e.Name) != GetParam()) others.push_back(e);
  // Exactly one entry must have gone. A parameter that matches no resource name leaves both lists
  // equally long and stops the test here.
  ASSERT_EQ(others.size() + 1, ModuleResources().size());
  int components = form->ComponentCount();
  ScopedResourceList scoped(others);
  try {
    new TXPCheckBox(form);
    // ADD_FAILURE does not return from the test as FAIL would, so the component count below is
    // still compared.
    ADD_FAILURE() << "constructed without " << GetParam();
  } catch (const EResNotFound& e) {
    EXPECT_NE(e.Message().find(GetParam()), std::string::npos) << e.Message();
  }
  EXPECT_EQ(form->ComponentCount(), components);
}

// The bitmap's name becomes the last part of the test name, so a failure tells at once which one
// was left out.
INSTANTIATE_TEST_SUITE_P(EachBitmap, XPCheckBoxMissingResource,
                         ::testing::Values("CB_UNPRESS", "CB_PRESS", "CB_BORDER", "CB_FLAG", "CB_GRAYED", "CB_DISFLAG",
                                           "CB_DISGRAYED"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
