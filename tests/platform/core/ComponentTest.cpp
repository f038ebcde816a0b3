// Components: owners free what they own, newest first; names, and the caption that follows the
// name of a control outside loading.
#include <gtest/gtest.h>

#include "platform/widgets/Panel.h"
#include "platform/os/Timer.h"

namespace {

// On destruction it appends its name to a log it only refers to, so the order of the entries is
// the order of freeing. The log must outlive each instance, so the tests declare it before the
// owners.
class Noted : public TComponent {
 public:
  Noted(TComponent* owner, std::vector<std::string>& log, const char* name) : TComponent(owner), log_(log) {
    SetName(name);
  }
  ~Noted() override { log_.push_back(Name()); }

 private:
  std::vector<std::string>& log_;
};

TEST(Component, AnOwnerFreesWhatItOwnsNewestFirst) {
  std::vector<std::string> freed;
  auto owner = std::make_unique<TComponent>(nullptr);
  new Noted(owner.get(), freed, "first");
  new Noted(owner.get(), freed, "second");
  EXPECT_EQ(owner->ComponentCount(), 2);
  owner.reset();
  EXPECT_EQ(freed, (std::vector<std::string>{"second", "first"}));
}

TEST(Component, FreeingAnOwnedComponentTakesItOutOfItsOwner) {
  std::vector<std::string> freed;
  TComponent owner(nullptr);
  auto* child = new Noted(&owner, freed, "Child");
  EXPECT_EQ(owner.FindComponent("child"), child);
  delete child;
  EXPECT_EQ(owner.ComponentCount(), 0);
  EXPECT_EQ(owner.FindComponent("Child"), nullptr);
}

TEST(Component, OwnershipMovesAndCanBeGivenUp) {
  std::vector<std::string> freed;
  TComponent a(nullptr);
  TComponent b(nullptr);
  auto* c = new Noted(&a, freed, "c");
  b.InsertComponent(c);
  EXPECT_EQ(c->Owner(), &b);
  EXPECT_EQ(a.ComponentCount(), 0);
  b.RemoveComponent(c);
  // After RemoveComponent neither a nor b will free c, so the unique_ptr takes it over; declared
  // last, it frees c while freed still exists.
  std::unique_ptr<Noted> kept(c);
  EXPECT_EQ(c->Owner(), nullptr);
}

TEST(Component, TheCaptionFollowsTheNameOnlyOutsideLoadingAndWhileItEqualsTheName) {
  TPanel label(nullptr);
  label.SetName("Label1");
  EXPECT_EQ(label.Caption(), "Label1");
  label.SetName("Label2");
  EXPECT_EQ(label.Caption(), "Label2");
  // The caption "00" no longer equals the name "Label2", so the next rename leaves it alone.
  label.SetCaption("00");
  label.SetName("Label3");
  EXPECT_EQ(label.Caption(), "00");
  TPanel loaded(nullptr);
  loaded.Loading();
  loaded.SetName("Label4");
  EXPECT_EQ(loaded.Caption(), "");
  EXPECT_TRUE(loaded.ComponentState() & csLoading);
  loaded.Loaded();
  EXPECT_FALSE(loaded.ComponentState() & csLoading);
}

TEST(Component, AcceleratorsAreTheCharacterAfterTheLastSingleAmpersand) {
  struct Case {
    const char* caption;
    unsigned key;
    bool accel;
  };
  // A doubled ampersand is a literal one and marks nothing, and of two marks the last counts:
  // "&a&b" answers to b. Key 0 with "x&" shows that the end of the string is not taken for an
  // accelerator. Case is ignored for g and G, but 0xE0 and 0xC0 stay different.
  for (Case c : {Case{"&Go", 'g', true}, Case{"&Go", 'G', true}, Case{"&Go", 'o', false}, Case{"A&&B", 'b', false},
                 Case{"A&&B", '&', false}, Case{"&a&b", 'b', true}, Case{"&a&b", 'a', false}, Case{"x&", 0, false},
                 Case{"&\xE0", 0xE0, true}, Case{"&\xE0", 0xC0, false}, Case{"", 'a', false}})
    EXPECT_EQ(IsAccel(c.key, c.caption), c.accel) << c.caption << " " << c.key;
}

}  // namespace
