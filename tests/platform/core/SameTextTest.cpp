#include <gtest/gtest.h>

#include "platform/core/Types.h"

namespace {

// Names fold ASCII letters only; a Cyrillic letter must match as it is (AnsiSameText folds it).
TEST(SameText, NamesIgnoreTheCaseOfAsciiLettersOnly) {
  EXPECT_TRUE(SameText("Wingdings 3", "WINGDINGS 3"));
  EXPECT_TRUE(SameText("", ""));
  EXPECT_FALSE(SameText("MainIcon", "MainIcon "));
  EXPECT_FALSE(SameText("[", "{"));          // 32 apart, but no letters
  EXPECT_FALSE(SameText("\xC0", "\xE0"));    // А and а
  EXPECT_EQ(LowerCase("TEdit_\xC0Z"), "tedit_\xC0z");
}

}  // namespace
