// The customise dialog of the inertia command, used as a user would: which
// quantities can be chosen in which mode, what APPLY, OK and Cancel hand to
// the main dialog and what they store in the user's settings.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ZORDlgMeasureInertiaCustomDialog.h"
#include "ZORDlgMeasureInertiaDialog.h"
#include "dialog/ZORDlgCheckButton.h"
#include "frame/ZORApplicationFrame.h"
#include "system/ZORSettingRepository.h"
#include "zhost/Errors.h"
#include "zhost/Idle.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "zhost/Settings.h"
#include "zhost/Ui.h"

namespace {

namespace Ui = zhost::Ui;
using Flags = std::vector<int>;

constexpr const char* kKey = "MeasInertiaCustomisation";

const char* const kButtons[] = {
    "Description", "Equivalent",      "Area", "Volume",        "Density",         "Mass",
    "COfG",        "Moments",         "Axes", "InertiaMatrix", "InertiaMatrix_O", "InertiaMatrix_P",
    "Axis",        "InertiaMatrix_AS"};

class CustomDialog : public ::testing::Test {
protected:
  void SetUp() override {
    live_ = zhost::LiveObjects();
    session_.emplace();
    repository_ = zhost::Settings().Create("Wendrix");
    window_ = ZORApplicationFrame::GetFrame()->GetMainWindow();
  }
  void TearDown() override {
    if (owner_) owner_->RequestDelayedDestruction();
    for (ZORDlgMeasureInertiaCustomDialog* d : opened_)
      if (!d->IsDiscarded()) d->RequestDelayedDestruction();
    zhost::RunIdle();
    for (ZORDlgMeasureInertiaCustomDialog* d : opened_)
      d->Release();
    EXPECT_EQ(zhost::Errors().escaped, 0);
    session_.reset();
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }

  // The main dialog, in command mode (0) or editing a measure (1).
  void MakeOwner(int mode = 0, int twoD = 0) {
    owner_ =
        new ZORDlgMeasureInertiaDialog(window_, ZORISiMeasureInertia_var(), nullptr, mode, twoD);
  }
  // A customise dialog over the owner (kept alive until the end of the test
  // so that its state can be checked after it closed).
  ZORDlgMeasureInertiaCustomDialog* Open(int mode, int itemType, const Flags& flags, int twoD = 0) {
    auto* d = new ZORDlgMeasureInertiaCustomDialog(window_, owner_, mode, itemType,
                                                   flags.empty() ? nullptr : flags.data(), twoD);
    d->AddRef();
    opened_.push_back(d);
    return d;
  }
  static ZORDlgCheckButton* Button(ZORDlgDialog* d, const std::string& name) {
    return Ui::Find<ZORDlgCheckButton>(d, "VolumeFrame/" + name);
  }
  // The check buttons the user cannot reach, and those shown checked.
  static std::set<std::string> Greyed(ZORDlgDialog* d) {
    std::set<std::string> out;
    std::istringstream lines(Ui::Snapshot(d));
    for (std::string line; std::getline(lines, line);)
      if (line.find("Check ") != std::string::npos && line.find(" disabled") != std::string::npos)
        out.insert(line.substr(line.find("Check ") + 6,
                               line.find(' ', line.find("Check ") + 6) - line.find("Check ") - 6));
    return out;
  }
  static std::set<std::string> Checked(ZORDlgDialog* d) {
    std::set<std::string> out;
    for (const char* name : kButtons)
      if (Button(d, name)->GetState() == ZORDlgChecked) out.insert(name);
    return out;
  }
  Flags OwnerFlags() const {
    Flags f(40, -1);
    owner_->GetDisplayFlags(f.data());
    return f;
  }
  Flags Stored() const {
    Flags f(40, -1);
    const int n = repository_->ReadSetting(kKey, f.data(), 40);
    if (n < 0) return {};
    f.resize(n);
    return f;
  }
  static Flags With(std::initializer_list<int> set) {
    Flags f(40, 0);
    for (int i : set)
      f[i] = 1;
    return f;
  }

  ZORSettingRepository* repository_ = nullptr;
  ZORDialog* window_ = nullptr;
  ZORDlgMeasureInertiaDialog* owner_ = nullptr;
  std::vector<ZORDlgMeasureInertiaCustomDialog*> opened_;

private:
  std::optional<zhost::Session> session_;
  long live_ = 0;
};

TEST_F(CustomDialog, ShowsOneButtonPerQuantityGreyedByModeAndDimension) {
  MakeOwner();
  struct Case {
    int mode, itemType, twoD;
    std::set<std::string> greyed;
  };
  const std::set<std::string> all(std::begin(kButtons), std::end(kButtons));
  const std::set<std::string> in2D = {"Equivalent", "Volume",          "Density",
                                      "Mass",       "InertiaMatrix_O", "InertiaMatrix_P",
                                      "Axis",       "InertiaMatrix_AS"};
  const Case cases[] = {
      {0, 3, 0, {}},
      {0, 5, 0, {}}, // in command mode the item type decides nothing
      {0, 3, 1, in2D},
      {1, 3, 0, {"InertiaMatrix_P", "Axis"}},
      {1, 2, 0, {"InertiaMatrix_P", "Axis"}},
      {1, 4, 0, {"InertiaMatrix_P", "Axis"}},
      {1, 8, 0, {"InertiaMatrix_P", "Axis"}},
      {1, 8, 1, in2D},
      {1, 5, 0, all}, // nothing measured: nothing to choose
      {1, 0, 0, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " type " + std::to_string(c.itemType) +
                 " 2-D " + std::to_string(c.twoD));
    auto* d = Open(c.mode, c.itemType, With({0, 1, 2}), c.twoD);
    EXPECT_EQ(d->GetVisibility(), ZORDlgShow);
    // The dialog lays its children out in orientation 1, its frame in 0.
    EXPECT_EQ(d->GetDefaultOrientation(), 1);
    auto* frame = Ui::Find(d, "VolumeFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetDefaultOrientation(), 0);
    ASSERT_NE(d->GetApplyButton(), nullptr);
    EXPECT_EQ(Greyed(d), c.greyed);
    // Greyed or not, every button shows its flag.
    EXPECT_EQ(Checked(d), (std::set<std::string>{"Description", "Volume", "Area"}));
    for (const std::string& name : c.greyed)
      EXPECT_THROW(Ui::Toggle(Button(d, name)), Ui::UiRefused) << name;
    Ui::Cancel(d);
  }
}

TEST_F(CustomDialog, ButtonsFollowTheirFlagsInTheirOwnOrder) {
  MakeOwner();
  // Each button alone, so that a button wired to another flag shows.
  const int flagOf[14] = {0, 13, 2, 1, 4, 5, 3, 6, 7, 8, 10, 11, 9, 12};
  for (int b = 0; b < 14; ++b) {
    auto* d = Open(0, 3, With({flagOf[b]}));
    EXPECT_EQ(Checked(d), std::set<std::string>{kButtons[b]}) << kButtons[b];
    // The frame holds the buttons in the order of the table.
    const auto& children = Ui::Find(d, "VolumeFrame")->GetChildren();
    ASSERT_EQ(children.size(), 14u);
    EXPECT_STREQ(children[b]->GetName(), kButtons[b]);
    // Unchecking it clears that flag alone.
    Ui::Toggle(Button(d, kButtons[b]));
    Ui::Apply(d);
    EXPECT_EQ(OwnerFlags(), With({})) << kButtons[b];
    Ui::Cancel(d);
  }
  // No flags given: everything unchecked.
  EXPECT_TRUE(Checked(Open(0, 3, {})).empty());
}

TEST_F(CustomDialog, ApplyHandsOverAndStoresInCommandModeOkAlsoCloses) {
  MakeOwner();
  auto* d = Open(0, 3, With({0, 2, 3}));
  Ui::Toggle(Button(d, "Mass"));
  Ui::Toggle(Button(d, "Area"));
  Ui::Apply(d);
  EXPECT_EQ(OwnerFlags(), With({0, 3, 5}));
  EXPECT_EQ(Stored(), With({0, 3, 5}));
  EXPECT_EQ(zhost::Settings().Saves("Wendrix"), 1);
  EXPECT_FALSE(d->IsDestructionPending()); // APPLY keeps it open

  Ui::Toggle(Button(d, "Moments"));
  Ui::Ok(d);
  EXPECT_EQ(OwnerFlags(), With({0, 3, 5, 6}));
  EXPECT_EQ(Stored(), With({0, 3, 5, 6}));
  EXPECT_EQ(zhost::Settings().Saves("Wendrix"), 2);
  EXPECT_TRUE(d->IsDestructionPending());
}

TEST_F(CustomDialog, EditModeChangesTheDisplayButNeverTheSetting) {
  MakeOwner(1);
  auto* d = Open(1, 3, With({0}));
  Ui::Toggle(Button(d, "COfG"));
  Ui::Apply(d);
  EXPECT_EQ(OwnerFlags(), With({0, 3}));
  Ui::Toggle(Button(d, "Volume"));
  Ui::Ok(d);
  EXPECT_EQ(OwnerFlags(), With({0, 1, 3}));
  EXPECT_TRUE(Stored().empty());
  EXPECT_EQ(zhost::Settings().Saves("Wendrix"), 0);
}

TEST_F(CustomDialog, UnreachableAndGreyedFlagsAreHandedBackUnchanged) {
  MakeOwner(1);
  // Edit mode with nothing measured: the whole choice is frozen.
  Flags given = With({0, 4, 9, 11});
  Ui::Apply(Open(1, 5, given));
  EXPECT_EQ(OwnerFlags(), given);

  // 2-D: the greyed volume, mass and axis flags stay as they were.
  Flags twoD = With({1, 5, 9, 13});
  auto* d = Open(0, 3, twoD, 1);
  Ui::Toggle(Button(d, "Area"));
  Ui::Ok(d);
  EXPECT_EQ(OwnerFlags(), With({1, 2, 5, 9, 13}));
}

TEST_F(CustomDialog, OptionsChangedInTheMainDialogMeanwhileAreKept) {
  MakeOwner();
  // Keep (14) and only main bodies (15) off, and a flag of the main dialog
  // beyond the quantities, when the customise dialog opens.
  auto* d = Open(0, 3, With({0}));
  // The user then switches both options on in the main dialog.
  owner_->ApplyCustomisation(With({0, 14, 15, 20}).data());
  Ui::Toggle(Button(d, "Area"));
  Ui::Apply(d);
  EXPECT_EQ(OwnerFlags(), With({0, 2, 14, 15, 20}));
  EXPECT_EQ(Stored(), With({0, 2, 14, 15, 20}));
}

TEST_F(CustomDialog, CancelAndCloseDropOnlyWhatWasNotApplied) {
  MakeOwner();
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "window closed" : "Cancel");
    owner_->ApplyCustomisation(With({}).data());
    auto* d = Open(0, 3, With({}));
    Ui::Toggle(Button(d, "Description"));
    Ui::Apply(d);
    Ui::Toggle(Button(d, "Mass"));
    const int saves = zhost::Settings().Saves("Wendrix");
    close ? Ui::Close(d) : Ui::Cancel(d);
    EXPECT_TRUE(d->IsDestructionPending());
    EXPECT_EQ(OwnerFlags(), With({0}));
    EXPECT_EQ(Stored(), With({0}));
    EXPECT_EQ(zhost::Settings().Saves("Wendrix"), saves);
  }
}

TEST_F(CustomDialog, WithoutOwnerItStillWorks) {
  // The owner went away first: the dialog reaches nobody, the setting is
  // still the user's choice.
  MakeOwner();
  auto* d = Open(0, 3, With({0}));
  d->DetachOwner();
  owner_->RequestDelayedDestruction();
  zhost::RunIdle();
  owner_ = nullptr;
  Ui::Toggle(Button(d, "Area"));
  Ui::Apply(d);
  EXPECT_EQ(Stored(), With({0, 2}));
  Ui::Ok(d);
  EXPECT_TRUE(d->IsDestructionPending());

  // Made without an owner at all.
  auto* alone = new ZORDlgMeasureInertiaCustomDialog(window_, nullptr, 0, 3, nullptr, 0);
  EXPECT_STREQ(alone->GetResourceFilename(0).CastToCharPtr(), "ZORDlgMeasureInertiaCustomDialog");
  EXPECT_STREQ(alone->IsA(), "ZORDlgMeasureInertiaCustomDialog");
  Ui::Ok(alone);
  EXPECT_EQ(zhost::Errors().escaped, 0);
}

} // namespace

namespace {

// The first widget named `name` below `root`, depth first.
ZORDialog* FindNamed(ZORDialog* root, const std::string& name) {
  for (ZORDialog* child : root->GetChildren()) {
    if (child->IsDestructionPending()) continue;
    if (name == child->GetName()) return child;
    if (ZORDialog* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

TEST_F(CustomDialog, TheMainDialogOpensOneAtATimeAndForgetsItWhenItCloses) {
  MakeOwner();
  // The button is made again with the result area, at every APPLY.
  auto customise = [this] { return FindNamed(owner_, "Customise"); };
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    Ui::Click(customise());
    ZORDlgMeasureInertiaCustomDialog* d = owner_->GetCustomDialog();
    ASSERT_NE(d, nullptr);
    Ui::Click(customise()); // a second press opens no second dialog
    EXPECT_EQ(owner_->GetCustomDialog(), d);
    Ui::Toggle(Button(d, "Density"));
    Ui::Apply(d);
    EXPECT_EQ(owner_->GetCustomDialog(), d);
    if (way == 0) Ui::Ok(d);
    if (way == 1) Ui::Cancel(d);
    if (way == 2) Ui::Close(d);
    EXPECT_EQ(owner_->GetCustomDialog(), nullptr);
    zhost::RunIdle();
  }
  // The main dialog closes first: the open customise dialog goes with it and
  // never reaches it again.
  Ui::Click(customise());
  ZORDlgMeasureInertiaCustomDialog* open = owner_->GetCustomDialog();
  open->AddRef();
  opened_.push_back(open);
  owner_->RequestClose();
  owner_ = nullptr;
  open->OnApply(nullptr, nullptr, nullptr, nullptr, 0); // arrives before the idle
  zhost::RunIdle();
  EXPECT_TRUE(open->IsDiscarded());
}

} // namespace
