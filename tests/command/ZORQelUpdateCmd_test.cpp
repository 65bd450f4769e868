// The update command: selected measures are rebuilt once their guard lets
// them, then their stamps are refreshed, generic measures recoloured and
// both redrawn; a selected container has its measures updated quietly; an
// error of the host on a selected measure is told to the user.
#include "UpdateCommandFixture.h"
#include "zhost/Inject.h"

namespace {

using UpdateCmd = UpdateCommandTest;

TEST_F(UpdateCmd, SelectedMeasuresFollowTheGeometryTheyMeasure) {
  // Pad 1 grows from 30 to 60 mm high; nothing marked the measures themselves.
  zhost::Modify(pad1_, Box(0, 0, 0, 10, 20, 60));
  ASSERT_EQ(State(inertia_), ZORMeasNotUpToDate);
  ASSERT_EQ(State(generic_), ZORMeasNotUpToDate);
  EXPECT_DOUBLE_EQ(Volume(inertia_), kPad1Volume);

  Run("MeasureUpdate", {PathOfMeasure(inertia_), PathOfMeasure(generic_)});
  EXPECT_EQ(Calls(inertia_), (std::vector<std::string>{"PreUpdate", "Update", "Redraw"}));
  EXPECT_EQ(Calls(generic_),
            (std::vector<std::string>{"PreUpdate", "Update", "Build", "Colour", "Redraw"}));
  EXPECT_NEAR(Volume(inertia_), 2 * kPad1Volume, 1e-18);
  EXPECT_EQ(State(inertia_), ZORMeasUpToDate);
  EXPECT_EQ(State(generic_), ZORMeasUpToDate);
  EXPECT_TRUE(Told().empty());

  // Up to date: the update has nothing to rebuild, the rest runs again.
  Run("MeasureUpdate", {PathOfMeasure(inertia_), PathOfMeasure(generic_)});
  EXPECT_EQ(Calls(inertia_), (std::vector<std::string>{"PreUpdate", "Update", "Redraw"}));
  EXPECT_EQ(Calls(generic_), (std::vector<std::string>{"PreUpdate", "Update", "Colour", "Redraw"}));
}

TEST_F(UpdateCmd, ARefusedMeasureIsNotRebuiltButStillRefreshedAndRedrawn) {
  ZORISiMeasure_var fresh = NewGeneric(); // no stamps: cannot be checked
  zhost::SetMeasureItems(fresh, 1);
  BreakGeneric(generic_);
  BreakInertia(inertia_);
  Run("MeasureUpdate", {PathOfMeasure(inertia_), PathOfMeasure(generic_), PathOfMeasure(fresh)});
  EXPECT_EQ(Told(), (std::vector<std::string>{kInertiaDelete, kItemDelete, kNotPossible}));
  EXPECT_EQ(Calls(inertia_), std::vector<std::string>{"Redraw"});
  EXPECT_EQ(Calls(generic_), (std::vector<std::string>{"Colour", "Redraw"}));
  EXPECT_EQ(Calls(fresh), (std::vector<std::string>{"Colour", "Redraw"}));
  EXPECT_DOUBLE_EQ(Volume(inertia_), kPad1Volume);
}

TEST_F(UpdateCmd, AContainerHasEachMeasureUpdatedQuietlyInMemberOrder) {
  // Members: the inertia and generic measures of the fixture, a broken
  // inertia measure of pad 2 and a generic measure of pad 2 without stamps.
  ZORISiMeasureInertia_var broken = Inertia(pad2_);
  ZORISiMeasure_var unchecked = Generic(pad2_, false);
  ASSERT_EQ(State(unchecked), ZORMeasNoStamps);
  ASSERT_EQ(S::SetMeasShownElemsStatus(broken, 1), S_OK);
  ASSERT_TRUE(zhost::SetStoredShow(pad2_, true));
  zhost::Modify(pad1_, Box(0, 0, 0, 10, 20, 60));
  zhost::Modify(pad2_, Box(100, 0, 0, 10, 10, 20));

  Run("MeasureUpdate", {PathOfContainer()});
  // The broken one is refused with its message; the one that cannot be
  // checked passes silently and is rebuilt, which stores its stamps.
  EXPECT_EQ(Told(), std::vector<std::string>{kInertiaDelete});
  EXPECT_EQ(Calls(inertia_), (std::vector<std::string>{"PreUpdate", "Update", "Redraw"}));
  EXPECT_EQ(Calls(generic_),
            (std::vector<std::string>{"PreUpdate", "Update", "Build", "Colour", "Redraw"}));
  EXPECT_EQ(Calls(broken), std::vector<std::string>{"Redraw"});
  EXPECT_EQ(Calls(unchecked),
            (std::vector<std::string>{"PreUpdate", "Update", "Build", "Colour", "Redraw"}));
  EXPECT_EQ(State(unchecked), ZORMeasUpToDate);
  EXPECT_NEAR(Volume(inertia_), 2 * kPad1Volume, 1e-18);
  // Neither the part above the container nor the container's other
  // objects are touched.
  EXPECT_TRUE(Calls(zhost::PartOf(doc_)).empty());

  // Order: the measures of the container in member order, when the
  // container's turn comes among the selected objects.
  zhost::Modify(pad1_, Box(0, 0, 0, 10, 20, 30));
  Run("MeasureUpdate", {PathOfMeasure(unchecked), PathOfContainer()});
  EXPECT_EQ(Order("Update", {{inertia_, "inertia"},
                             {generic_, "generic"},
                             {broken, "broken"},
                             {unchecked, "unchecked"}}),
            (std::vector<std::string>{"unchecked", "inertia", "generic", "unchecked"}));
  Told();
}

TEST_F(UpdateCmd, AnErrorOnASelectedMeasureIsToldAndTheNextObjectStillUpdated) {
  zhost::Modify(pad1_, Box(0, 0, 0, 10, 20, 60));
  // The error ends that measure's turn: no refresh, colour or redraw.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"spec.preUpdate", {}},
      {"spec.update", {"PreUpdate"}},
  };
  for (const auto& [point, reached] : cases) {
    SCOPED_TRACE(point);
    zhost::Inject(point, zhost::Throw, static_cast<ZORBaseUnknown*>(generic_), 0, 1);
    const int flushed = zhost::Errors().flushed;
    Run("MeasureUpdate", {PathOfMeasure(generic_), PathOfMeasure(inertia_)});
    EXPECT_EQ(Told(), std::vector<std::string>{kUpdateError});
    EXPECT_EQ(zhost::Errors().flushed, flushed + 1);
    EXPECT_EQ(Calls(generic_), reached);
    EXPECT_EQ(Calls(inertia_).back(), "Redraw");
  }
  EXPECT_NEAR(Volume(inertia_), 2 * kPad1Volume, 1e-18);

  // Within a container the error is dropped silently.
  zhost::Inject("spec.update", zhost::Throw, static_cast<ZORBaseUnknown*>(inertia_), 0, 1);
  const int flushed = zhost::Errors().flushed;
  Run("MeasureUpdate", {PathOfContainer()});
  EXPECT_TRUE(Told().empty());
  EXPECT_EQ(zhost::Errors().flushed, flushed + 1);
  EXPECT_EQ(Calls(generic_),
            (std::vector<std::string>{"PreUpdate", "Update", "Build", "Colour", "Redraw"}));
}

} // namespace
