// The force update: every selected measure is first marked not up to date,
// so it is rebuilt whatever its state once its guard lets it; the measures
// of a selected container are marked and rebuilt quietly, without refresh,
// colour or redraw; errors are dropped.
#include "UpdateCommandFixture.h"
#include "zhost/Inject.h"

namespace {

using ForceUpdateCmd = UpdateCommandTest;

TEST_F(ForceUpdateCmd, SelectedMeasuresAreRebuiltEvenWhenUpToDate) {
  // A stored value that no longer matches the geometry, while the measure
  // reads up to date: only a forced rebuild writes it again.
  ASSERT_EQ(inertia_->SetVolume(0.0), S_OK);
  ASSERT_EQ(State(inertia_), ZORMeasUpToDate);
  ASSERT_EQ(State(generic_), ZORMeasUpToDate);

  Run("MeasureForceUpdate", {PathOfMeasure(generic_), PathOfMeasure(inertia_)});
  EXPECT_EQ(Calls(generic_), (std::vector<std::string>{"Update", "Build", "Colour", "Redraw"}));
  EXPECT_EQ(Calls(inertia_), (std::vector<std::string>{"PreUpdate", "Update", "Redraw"}));
  EXPECT_DOUBLE_EQ(Volume(inertia_), kPad1Volume);
  // Refreshed: the marks are gone.
  EXPECT_EQ(State(generic_), ZORMeasUpToDate);
  EXPECT_EQ(State(inertia_), ZORMeasUpToDate);
  EXPECT_EQ(FirstStamp(inertia_), pad1_->GetUpdateStamp());
  EXPECT_TRUE(Told().empty());
}

TEST_F(ForceUpdateCmd, ABrokenMeasureSelectedAloneIsToldAndStaysMarked) {
  BreakInertia(inertia_);
  BreakGeneric(generic_);
  Run("MeasureForceUpdate", {PathOfMeasure(inertia_)});
  EXPECT_EQ(Told(), std::vector<std::string>{kInertiaDelete});
  EXPECT_EQ(Calls(inertia_), std::vector<std::string>{"Redraw"});
  EXPECT_EQ(UpToDate(inertia_), 0);
  EXPECT_EQ(FirstStamp(inertia_), -1);

  Run("MeasureForceUpdate", {PathOfMeasure(generic_)});
  EXPECT_EQ(Told(), std::vector<std::string>{kItemDelete});
  EXPECT_EQ(Calls(generic_), (std::vector<std::string>{"Colour", "Redraw"}));
  EXPECT_EQ(UpToDate(generic_), 0);
  EXPECT_EQ(FirstStamp(generic_), -1);
}

TEST_F(ForceUpdateCmd, AContainersMeasuresAreMarkedAndRebuiltWithoutRefreshColourOrRedraw) {
  ZORISiMeasureInertia_var broken = Inertia(pad2_);
  ZORISiMeasure_var unchecked = Generic(pad2_, false);
  ASSERT_EQ(S::SetMeasShownElemsStatus(broken, 1), S_OK);
  ASSERT_TRUE(zhost::SetStoredShow(pad2_, true));
  ASSERT_EQ(inertia_->SetVolume(0.0), S_OK);
  const int partStamp = zhost::PartOf(doc_)->GetUpdateStamp();

  Run("MeasureForceUpdate", {PathOfContainer()});
  EXPECT_EQ(Told(), std::vector<std::string>{kInertiaDelete});
  // No pre-update here; the redraw of the inertia measure is its rebuild's.
  EXPECT_EQ(Calls(inertia_), (std::vector<std::string>{"Update", "Redraw"}));
  EXPECT_EQ(Calls(generic_), (std::vector<std::string>{"Update", "Build"}));
  EXPECT_EQ(Calls(unchecked), (std::vector<std::string>{"Update", "Build"})); // quietly let through
  EXPECT_TRUE(Calls(broken).empty());
  EXPECT_DOUBLE_EQ(Volume(inertia_), kPad1Volume);
  // Rebuilt measures are up to date again; the refused one stays marked.
  EXPECT_EQ(UpToDate(inertia_), 1);
  EXPECT_EQ(UpToDate(broken), 0);
  EXPECT_EQ(FirstStamp(broken), -1);
  // The container's branch is taken: the part above it is neither marked
  // nor updated.
  EXPECT_TRUE(Calls(zhost::PartOf(doc_)).empty());
  EXPECT_EQ(UpToDate(zhost::PartOf(doc_)), 1);
  EXPECT_EQ(zhost::PartOf(doc_)->GetUpdateStamp(), partStamp);
}

TEST_F(ForceUpdateCmd, ErrorsAreDroppedAndTheNextObjectStillUpdated) {
  zhost::Inject("spec.update", zhost::Throw, static_cast<ZORBaseUnknown*>(generic_));
  const int flushed = zhost::Errors().flushed;
  Run("MeasureForceUpdate", {PathOfMeasure(generic_), PathOfContainer()});
  EXPECT_TRUE(Told().empty());
  EXPECT_EQ(zhost::Errors().flushed, flushed + 2); // selected, then as a member
  EXPECT_TRUE(Calls(generic_).empty());
  EXPECT_EQ(UpToDate(generic_), 0);
  EXPECT_EQ(Calls(inertia_), (std::vector<std::string>{"Update", "Redraw"}));
}

} // namespace
