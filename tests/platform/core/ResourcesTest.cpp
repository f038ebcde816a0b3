/*
 * Checks that resource lookup ignores letter case and gives null for an unknown name, and that a
 * scoped list replaces the module's resources for its lifetime.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Resources.h"

namespace {

TEST(Resources, FindsAModuleResourceByNameInAnyCase) {
  const ResourceEntry* entry = FindResource("cb_Flag");
  ASSERT_NE(entry, nullptr);
  EXPECT_STREQ(entry->Name, "CB_FLAG");
  EXPECT_EQ(FindResource("CB_NOSUCH"), nullptr);
}

TEST(Resources, AScopedListStandsInForTheModuleUntilItEnds) {
  const unsigned char bytes[] = {1, 2, 3};
  const std::vector<ResourceEntry> list{{"ONLY", bytes, sizeof bytes}};
  {
    ScopedResourceList scoped(list);
    EXPECT_EQ(FindResource("CB_FLAG"), nullptr);
    ASSERT_NE(FindResource("only"), nullptr);
    EXPECT_EQ(FindResource("only")->Size, 3u);
    {
      ScopedResourceList empty({});
      EXPECT_EQ(FindResource("ONLY"), nullptr);
    }
    // Ending the inner scope brings back the outer list, not the module's, so scopes nest.
    EXPECT_NE(FindResource("ONLY"), nullptr);
  }
  EXPECT_EQ(FindResource("ONLY"), nullptr);
  EXPECT_NE(FindResource("CB_FLAG"), nullptr);
}

}  // namespace
