// What the host's generic clients see of an inertia measure: its tree node
// (icon by update state, collapsed), its valuator text, the visit of its
// parameters, its information listing and its edition in the command.
#include <filesystem>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "MeasureCommandArgument.h"
#include "ZORMeasureInertiaCreation.h"
#include "ZORQelMeasFeatServices.h"
#include "command/ZORCommand.h"
#include "command/ZORCommandHeader.h"
#include "command/ZORRecord.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORIParmValuator.h"
#include "knowledge/ZORIParmVisitor.h"
#include "measure/ZORISiInfos.h"
#include "navig/ZORINavigModify.h"
#include "navig/ZORNavigController.h"
#include "navig/ZORNavigInstance.h"
#include "navig/ZORNavigNode.h"
#include "object/ZORFillDictionary.h"
#include "zhost/Frame.h"
#include "zhost/Idle.h"
#include "zhost/Record.h"
#include "zhost/System.h"
#include "zhost/Visu.h"

namespace {

// The command's side of the edition: what the started command read.
struct StartSeen {
  int starts = 0;
  ZORResult rc = S_OK;
  ZORBaseUnknown* measure = nullptr;  // identity, not held
};
StartSeen seen;

ZORBaseUnknown* CreateEditCommand(void* argument) {
  ++seen.starts;
  auto* arg = static_cast<MeasureCommandArgument*>(argument);
  ZORISiMeasureInertia_var measure;
  seen.rc = arg ? arg->GetMeasure(measure) : E_FAIL;
  seen.measure = !measure ? nullptr : ZORIdentityOf(measure);
  auto* command = new ZORCommand("ZORSiLaMeasureInertiaCmd");
  command->RequestDelayedDestruction();
  return command;
}
// A recording stand-in for the interactive command (a module test double).
const ZORFillDictionary editCommandRow("ZORSiLaMeasureInertiaCmd", &CreateEditCommand);

class CollectingVisitor : public ZORIParmVisitor {
 public:
  void VisitParameter(ZORIMoxParm* parameter) override {
    names.push_back(parameter->GetName().ConvertToChar());
  }
  std::vector<std::string> names;
};

// One measurement (values of no importance here) with the given item type
// and customization list.
struct Values {
  double cofg[3] = {0.01, 0.02, 0.03};
  double mat[6] = {1, 2, 3, 0, 0, 0};
  double moments[3] = {1, 2, 3};
  double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double box[3] = {0, 0, 0};
  double coords[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
};

class TreeAndInfosTest : public FeatureTest {
 protected:
  void SetUp() override {
    // The session keeps its headers until it closes: made before the count.
    header_ = new ZORCommandHeader("ZORSiLaMeasureInertiaCmdHdr", "ZORQelInertia",
                                   "ZORSiLaMeasureInertiaCmd");
    FeatureTest::SetUp();
    seen = StartSeen{};
    editor_ = zhost::OpenInEditor(doc_);
  }
  void TearDown() override {
    zhost::RemoveRecord();
    zhost::CloseEditor(editor_);
    zhost::RunIdle();
    FeatureTest::TearDown();
  }
  ZORISiMeasureInertia_var Made(int itemType, std::vector<int> custom) {
    ZORPathElement* path = PathTo(pad1_);
    Values v;
    ZORISiMeasureInertia_var measure;
    custom.resize(13, 0);
    EXPECT_EQ(CreateMeasureInertiaFeature(
                  ZORUnicodeString("InertiaVolume"), ZORUnicodeString("P"), ZORUnicodeString("L"),
                  &path, 1, nullptr, 0, itemType, 1.0, 1.0, 1000.0, 1.0, v.cofg, v.mat, v.moments,
                  v.axes, v.box, v.box, v.mat, v.mat, v.coords, custom.data(), measure, 0),
              S_OK);
    return measure;
  }
  // The icon the tree gives the measure's node, and the node's mode and depth.
  struct Shown {
    std::string icon;
    int mode;
    int depth;
  };
  Shown Show(ZORISiMeasureInertia_var& measure) {
    ZORNavigNode* node = zhost::NodeOf(static_cast<ZORISiMeasureInertia*>(measure));
    auto* controller = new ZORNavigController();
    auto* instance = new ZORNavigInstance(static_cast<ZORISiMeasureInertia*>(measure), controller);
    {
      ZORINavigModify_var modify(static_cast<ZORBaseUnknown*>(node));
      EXPECT_TRUE(!!modify);
      if (!!modify) modify->ModifyNode(instance);
    }
    Shown out{node->IconName(), node->NodeMode(), controller->Depth()};
    instance->Release();
    controller->Release();
    node->Release();
    return out;
  }
  static std::vector<std::string> Listed(ZORISiMeasureInertia_var& measure) {
    ZORISiInfos_var infos(static_cast<ZORISiMeasureInertia*>(measure));
    std::vector<std::string> out;
    ZORListValZORBaseUnknown_var* list = infos->GetInfoParameters();
    for (int i = 1; list && i <= list->Size(); ++i) {
      ZORIMoxParm_var p((*list)[i]);
      out.push_back(!p ? "?" : p->GetName().ConvertToChar());
    }
    delete list;
    return out;
  }
  ZORCommandHeader* header_ = nullptr;
  ZORFrmEditor* editor_ = nullptr;
};

TEST_F(TreeAndInfosTest, TheNodeIconFollowsTheUpdateState) {
  // Up to date, with every stamp stored.
  ZORISiMeasureInertia_var measure = Made(3, {0, 1, 1, 1, 1, 1});
  Shown up = Show(measure);
  EXPECT_EQ(up.icon, "I_MeasureInertia");
  EXPECT_EQ(up.mode, 0);
  EXPECT_EQ(up.depth, 0);  // no record object: kept collapsed

  // Shown-elements status 1: the "OnlyShown" variant of the same icon.
  ASSERT_EQ(ZORQelMeasFeatServices::SetMeasShownElemsStatus(measure, 1), S_OK);
  EXPECT_EQ(Show(measure).icon, "I_MeasureInertiaOnlyShown");
  ASSERT_EQ(ZORQelMeasFeatServices::SetMeasShownElemsStatus(measure, 0), S_OK);

  // The measured pad changes: its stamp moves on, the measure reads 1.
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  EXPECT_EQ(Show(measure).icon, "I_MeasureInertiaNotUpdated");

  // The feature's own flag counts: a fresh measure marked not up to date.
  ZORISiMeasureInertia_var second = Made(3, {0, 1, 1, 1, 1, 1});
  EXPECT_EQ(Show(second).icon, "I_MeasureInertia");
  ZORISpecObject_var feature(static_cast<ZORISiMeasureInertia*>(second));
  feature->SetUpToDate(0);
  EXPECT_EQ(Show(second).icon, "I_MeasureInertiaNotUpdated");

}

TEST_F(TreeAndInfosTest, AMissingCatalogGivesAnEmptyIconName) {
  const std::string dir = (std::filesystem::temp_directory_path() /
                           ("zor_empty_rsc_" + std::to_string(::getpid())))
                              .string();
  std::filesystem::create_directories(dir);
  const std::string old = zhost::CatalogDirectory();
  zhost::SetCatalogDirectory(dir);
  ZORISiMeasureInertia_var measure = Made(3, {0, 1});
  Shown shown = Show(measure);
  EXPECT_EQ(shown.icon, "");
  EXPECT_EQ(shown.depth, 0);
  zhost::SetCatalogDirectory(old);
  std::filesystem::remove_all(dir);
}

TEST_F(TreeAndInfosTest, RecordAndReplayDecideTheExpansion) {
  ZORISiMeasureInertia_var measure = Made(3, {0, 1});
  struct Case {
    const char* what;
    bool replay, capture;
    int recorded;  // -1: no level recorded
    int depth;     // expected depth (-1: left as it was)
    int levelAfter;
  };
  const Case cases[] = {
      {"replay, level 0", true, false, 0, -1, 0},
      {"replay, no level", true, false, -1, -1, -1},
      {"replay, level 1", true, false, 1, 0, 1},
      {"capture", false, true, -1, 0, 1},
      {"neither", false, false, -1, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZORRecord* record = zhost::InstallRecord(c.replay, c.capture);
    if (c.recorded >= 0) record->SetSoftwareRecordLevel("MeasureExpand", c.recorded);
    Shown shown = Show(measure);
    EXPECT_EQ(shown.depth, c.depth);
    EXPECT_EQ(shown.icon, "I_MeasureInertia");  // the icon is set in every case
    int level = -1;
    const int found = record->GetSoftwareRecordLevel("MeasureExpand", level);
    EXPECT_EQ(found ? level : -1, c.levelAfter);
  }
}

TEST_F(TreeAndInfosTest, ValuatorTextAndTheVisitOfTheParameters) {
  ZORISiMeasureInertia_var measure = Made(3, {0, 1, 1, 1, 1, 1});
  ZORIParmValuator_var valuator(static_cast<ZORISiMeasureInertia*>(measure));
  ASSERT_TRUE(!!valuator);
  EXPECT_STREQ(valuator->GetValuationText().ConvertToChar(), "Valuated by MeasureInertia");

  ZORIParmPublisher_var publisher(static_cast<ZORISiMeasureInertia*>(measure));
  ASSERT_TRUE(!!publisher);
  CollectingVisitor visitor;
  publisher->VisitParameters(&visitor, 0);
  ZORListValZORBaseUnknown_var* direct = nullptr;
  ASSERT_EQ(publisher->GetDirectChildren("ZORIMoxParm", direct), S_OK);
  ASSERT_NE(direct, nullptr);
  ASSERT_EQ(static_cast<int>(visitor.names.size()), direct->Size());
  ASSERT_GT(direct->Size(), 0);
  for (int i = 1; i <= direct->Size(); ++i) {
    ZORIMoxParm_var p((*direct)[i]);
    EXPECT_EQ(visitor.names[i - 1], p->GetName().ConvertToChar());
  }
  delete direct;
  publisher->VisitParameters(nullptr, 0);  // nothing happens
}

TEST_F(TreeAndInfosTest, TheListingFollowsTheCustomization) {
  using Names = std::vector<std::string>;
  const Names axes = {"A1x", "A1y", "A1z", "A2x", "A2y", "A2z", "A3x", "A3y", "A3z"};
  const Names box = {"BBOx", "BBOy", "BBOz", "BBLx", "BBLy", "BBLz"};
  Names axesAndBox = axes;
  axesAndBox.insert(axesAndBox.end(), box.begin(), box.end());
  struct Case {
    const char* what;
    int itemType;
    std::vector<int> custom;
    Names expected;
  };
  const std::vector<Case> cases = {
      {"volume defaults", 3, {0, 1, 1, 1, 1, 1}, {"Area", "Volume", "Density", "Mass"}},
      {"surface defaults", 2, {0, 1, 1, 1, 1, 1}, {"Area", "Surfacic_Mass", "Mass"}},
      {"centre and matrix", 3, {1, 1, 0, 0, 0, 0, 1, 1},
       {"Gx", "Gy", "Gz", "IoxG", "IoyG", "IozG", "IxyG", "IxzG", "IyzG"}},
      {"box without axes", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {}},
      {"axes without box", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, axes},
      {"axes and box", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, axesAndBox},
      {"moments and other matrices", 3, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1},
       {"M1", "M2", "M3", "IoxO", "IoyO", "IozO", "IxyO", "IxzO", "IyzO", "IoxA", "IoyA",
        "IozA", "IxyA", "IxzA", "IyzA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZORISiMeasureInertia_var measure = Made(c.itemType, c.custom);
    EXPECT_EQ(Listed(measure), c.expected);
  }
}

TEST_F(TreeAndInfosTest, AMeasureWithoutCustomizationListsTheDefaults) {
  // A measure of the first version has no customization list.
  ZORISiMeasureInertia_var legacy(zhost::InstantiateLegacy(doc_));
  ASSERT_TRUE(!!legacy);
  Values v;
  int ignored[13] = {};
  ASSERT_EQ(legacy->CreateParameters(0, 3, 1, 1, 1000, 1, v.cofg, v.mat, v.moments, v.axes,
                                     v.box, v.box, v.mat, v.mat, ignored),
            S_OK);
  EXPECT_EQ(Listed(legacy), (std::vector<std::string>{"Area", "Volume", "Density", "Mass"}));
}

TEST_F(TreeAndInfosTest, NameAndEdition) {
  ZORISiMeasureInertia_var measure = Made(3, {0, 1});
  ZORISiInfos_var infos(static_cast<ZORISiMeasureInertia*>(measure));
  ASSERT_TRUE(!!infos);
  EXPECT_STREQ(infos->GetInfoName().ConvertToChar(), "Inertia Volume.1");
  EXPECT_EQ(infos->GetInfoObject(), nullptr);

  // An unavailable header is unlocked; the command sees the measure while it
  // starts, and the argument is detached afterwards.
  header_->SetLockUnavailable(1);
  ZORBaseUnknown* command = infos->EditMeasure(nullptr);
  EXPECT_NE(command, nullptr);
  EXPECT_EQ(header_->IsAvailable(), 1);
  EXPECT_EQ(seen.starts, 1);
  EXPECT_EQ(seen.rc, S_OK);
  EXPECT_EQ(seen.measure, ZORIdentityOf(measure));
  EXPECT_EQ(header_->GetArgument(), nullptr);
}

TEST_F(TreeAndInfosTest, TheArgumentHandsOutItsMeasureOnly) {
  ZORISiMeasureInertia_var measure = NewInertia();
  ZORISiMeasureInertia_var out = measure;
  MeasureCommandArgument empty(nullptr);
  ZORISiMeasureInertia_var other = NewInertia();
  out = other;
  EXPECT_EQ(empty.GetMeasure(out), E_FAIL);
  EXPECT_EQ(ZORIdentityOf(out), ZORIdentityOf(other));  // untouched
  {
    // A generic measure and a pad are not inertia measures: no empty handle
    // answered as a success.
    ZORISiMeasure_var generic = NewGeneric();
    ZORISiMeasure* genericMeasure = generic;
    ZORISpecObject* padObject = pad1_;
    const std::vector<ZORBaseUnknown*> notInertia = {genericMeasure, padObject};
    for (ZORBaseUnknown* object : notInertia) {
      MeasureCommandArgument wrong(object);
      EXPECT_EQ(wrong.GetMeasure(out), E_FAIL);
      EXPECT_EQ(ZORIdentityOf(out), ZORIdentityOf(other));
    }
  }
  {
    MeasureCommandArgument held(static_cast<ZORISiMeasureInertia*>(measure));
    EXPECT_EQ(held.GetMeasure(out), S_OK);
    EXPECT_EQ(ZORIdentityOf(out), ZORIdentityOf(measure));
  }
}

// The broken icon, reached the ways a measure gets there, and what a measure
// without stamps shows:
// - a part-level event empties the selection while the stamps stay;
// - an assembly measure made from shown elements only, one of whose
//   elements is hidden; while the part is edited in place it is not broken;
// - a measure of two paths before the command stores its selection has no
//   stamps: the stamp check says 3, but the combined state counts a failed
//   stamp check for nothing, so the tree shows the icon of its axis-system
//   state, here the up-to-date one.
TEST_F(TreeAndInfosTest, TheBrokenIconFollowsRealStates) {
  ZORISiMeasureInertia_var cut = Made(3, {0, 1, 1, 1, 1, 1});
  ZORISpecObject_var feature(static_cast<ZORISiMeasureInertia*>(cut));
  EXPECT_EQ(Show(cut).icon, "I_MeasureInertia");
  ASSERT_EQ(ZORQelMeasFeatServices::RemoveSelectionElementInPart(1, feature), S_OK);
  EXPECT_EQ(Show(cut).icon, "I_MeasureInertiaBroken");

  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORProductObject* instance = zhost::AddInstance(root, doc_);
  ZORFrmEditor* assembly = zhost::OpenInEditor(product);
  ZORPathElement* path = Keep(zhost::PathTo(pad1_, {instance}));
  Values v;
  std::vector<int> custom = {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  ZORISiMeasureInertia_var shown;
  ASSERT_EQ(CreateMeasureInertiaFeature(
                ZORUnicodeString("InertiaVolume"), ZORUnicodeString("P"), ZORUnicodeString("L"),
                &path, 1, nullptr, 0, 3, 1.0, 1.0, 1000.0, 1.0, v.cofg, v.mat, v.moments, v.axes,
                v.box, v.box, v.mat, v.mat, v.coords, custom.data(), shown, 0),
            S_OK);
  ASSERT_EQ(ZORQelMeasFeatServices::SetMeasShownElemsStatus(shown, 1), S_OK);
  EXPECT_EQ(Show(shown).icon, "I_MeasureInertiaOnlyShown");
  ASSERT_TRUE(zhost::SetStoredShow(pad1_, true));  // the user hides the pad
  EXPECT_EQ(Show(shown).icon, "I_MeasureInertiaBroken");
  zhost::SetUIActive(PathOf({root, instance, zhost::PartOf(doc_)}), assembly);
  EXPECT_EQ(Show(shown).icon, "I_MeasureInertiaOnlyShown");  // the part is edited in place
  zhost::SetUIActive(nullptr, assembly);
  EXPECT_EQ(Show(shown).icon, "I_MeasureInertiaBroken");
  ASSERT_TRUE(zhost::SetStoredShow(pad1_, false));
  EXPECT_EQ(Show(shown).icon, "I_MeasureInertiaOnlyShown");

  ZORPathElement* paths[2] = {Keep(zhost::PathTo(pad1_, {instance})), Keep(zhost::PathTo(pad2_, {instance}))};
  ZORISiMeasureInertia_var two;
  ASSERT_EQ(CreateMeasureInertiaFeature(
                ZORUnicodeString("InertiaVolume"), ZORUnicodeString("MultiSelection"),
                ZORUnicodeString("L"), paths, 2, nullptr, 0, 3, 1.0, 1.0, 1000.0, 1.0, v.cofg,
                v.mat, v.moments, v.axes, v.box, v.box, v.mat, v.mat, v.coords, custom.data(),
                two, 0),
            S_OK);
  ZORMeasUpdateState state = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(static_cast<ZORBaseUnknown*>(two), state);
  EXPECT_EQ(state, ZORMeasNoStamps);
  EXPECT_EQ(Show(two).icon, "I_MeasureInertia");
  zhost::CloseEditor(assembly);
}

}  // namespace
