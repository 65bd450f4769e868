// Which measures of a container the settings let update. The program runs
// twice (see the .cmake file beside it): without the load-time variables, and
// with "Automatic_update_options_MI" and "MEASURE_WITH_GEOMETRY_TYPE" set
// (ZOR_EXPECT_LOAD_FLAGS=1), so that the automatic-update option is on.
#include <cstdlib>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORISpecObject.h"
#include "frame/ZORApplicationFrame.h"
#include "product/ZORIContainer.h"
#include "system/ZORSettingRepository.h"
#include "frame/ZORFrmEditor.h"
#include "zhost/Frame.h"
#include "zhost/Inject.h"
#include "math/ZORMathTransformation.h"
#include "zhost/Log.h"
#include "zhost/Moves.h"
#include "zhost/Objects.h"
#include "zhost/Settings.h"
#include "zhost/System.h"

namespace {

bool FlagsRun() { return std::getenv("ZOR_EXPECT_LOAD_FLAGS") != nullptr; }

void Write(const char* key, int value) {
  zhost::Settings().Create("MeasureSettings")->WriteSetting(key, &value, 1, 0);
}

}  // namespace

class UpdateMeasuresTest : public FeatureTest {
 protected:
  void SetUp() override {
    zhost::Settings().Create("MeasureSettings");
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    product_ = Doc("ZORProduct");
    inertia_ = ZORISpecObject_var(NewInertia(product_));
    generic_ = ZORISpecObject_var(NewGeneric(product_));
  }
  void TearDown() override {
    inertia_ = generic_ = nullptr;
    FeatureTest::TearDown();
  }
  ZORResult Update() {
    ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(product_)));
    inertia_->SetUpToDate(0);
    generic_->SetUpToDate(0);
    return ZORQelMeasFeatServices::UpdateMeasures(c, nullptr);
  }
  ZORDocument* product_ = nullptr;
  ZORISpecObject_var inertia_, generic_;
};

TEST_F(UpdateMeasuresTest, TheLoadTimeOptionIsTheOneOfThisRun) {
  EXPECT_EQ(ZORQelPathUtilsIn::AutomaticUpdateOptionAvailable(), FlagsRun() ? 1 : 0);
}

// A product document with "CheckUpdateProd" 1 and "CheckUpdateInertiaProd" 0:
// with the automatic-update option only the generic measure is updated,
// without it both kinds are.
TEST_F(UpdateMeasuresTest, InertiaMeasuresFollowTheirOwnKeyWithTheAutomaticOption) {
  Write("CheckUpdateProd", 1);
  Write("CheckUpdateInertiaProd", 0);
  EXPECT_EQ(Update(), S_OK);
  EXPECT_TRUE(generic_->IsUpToDate());
  EXPECT_EQ(inertia_->IsUpToDate() != 0, !FlagsRun());
}

// The reverse: only the inertia key on. Without the option nothing is updated.
TEST_F(UpdateMeasuresTest, TheInertiaKeyCountsOnlyWithTheAutomaticOption) {
  Write("CheckUpdateProd", 0);
  Write("CheckUpdateInertiaProd", 1);
  EXPECT_EQ(Update(), FlagsRun() ? S_OK : E_FAIL);
  EXPECT_FALSE(generic_->IsUpToDate());
  EXPECT_EQ(inertia_->IsUpToDate() != 0, FlagsRun());
}

TEST_F(UpdateMeasuresTest, PartKeysDoNotCountForAProductDocument) {
  Write("CheckUpdatePart", 1);
  Write("CheckUpdateInertiaPart", 1);
  EXPECT_EQ(Update(), E_FAIL);
  EXPECT_FALSE(generic_->IsUpToDate());
  EXPECT_FALSE(inertia_->IsUpToDate());
}

// A host error raised by one measure's update is caught and flushed; the
// next measure is still updated and the container counts as updated.
TEST_F(UpdateMeasuresTest, AnErrorOfOneMeasureDoesNotStopTheOthers) {
  Write("CheckUpdateProd", 1);
  Write("CheckUpdateInertiaProd", 1);
  zhost::Inject("spec.update", zhost::Throw, static_cast<ZORBaseUnknown*>(inertia_));
  const int flushed = zhost::Errors().flushed;
  EXPECT_EQ(Update(), S_OK);
  EXPECT_EQ(zhost::Errors().flushed, flushed + 1);
  EXPECT_FALSE(inertia_->IsUpToDate());
  EXPECT_TRUE(generic_->IsUpToDate());
}

TEST_F(UpdateMeasuresTest, MissingContainerOrSettings) {
  ZORIContainer_var none;
  EXPECT_EQ(ZORQelMeasFeatServices::UpdateMeasures(none, nullptr), E_FAIL);
  // No key written: both flags off, nothing updated.
  EXPECT_EQ(Update(), E_FAIL);
  EXPECT_FALSE(inertia_->IsUpToDate());
}

TEST_F(UpdateMeasuresTest, MeasureOnGeometryTypeIsReadOnlyWithItsOption) {
  Write("MeasureOnGeometryType", 1);
  EXPECT_EQ(ZORQelMeasFeatServices::GetMeasureOnGeometryTypeStatusFromPref(), FlagsRun() ? 1 : 0);
}

// Before it measures again, an inertia measure lets each part on its paths
// send its pending model events when the settings ask for it: the key
// "CheckUpdateInertiaProd" with the automatic-update option, "CheckUpdatePart"
// without it.
TEST_F(UpdateMeasuresTest, TheRecomputeSendsThePartModelEventsWhenTheSettingsSaySo) {
  ZORProductObject* root = zhost::RootProduct(product_);
  ZORProductObject* instance = zhost::AddInstance(root, doc_);
  ZORISiMeasureInertia_var measure = NewInertia(product_);
  ZORPathElement* paths[1] = {Keep(zhost::PathTo(pad1_, {instance}))};
  ASSERT_EQ(measure->SetSelection(paths, 1), S_OK);
  ZORQelMeasFeatServices::SetUpdateStampList(measure, paths, 1);
  ZORISpecObject_var feature(measure);
  const std::string part = zhost::SessionId(zhost::PartOf(doc_));
  auto eventsOfABuild = [&]() {
    ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
    zhost::ClearLog();
    feature->Update(nullptr);
    int events = 0;
    for (const zhost::LogEntry& e : zhost::Log())
      events += e.operation == "PartModelEvents1" && e.target == part;
    return events;
  };
  const struct {
    int checkPart, checkInertiaProd, plain, flags;  // events expected in each run
  } cases[] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    Write("CheckUpdatePart", c.checkPart);
    Write("CheckUpdateInertiaProd", c.checkInertiaProd);
    EXPECT_EQ(eventsOfABuild(), FlagsRun() ? c.flags : c.plain)
        << c.checkPart << " " << c.checkInertiaProd;
  }
  // Only a recompute of the selection sends them: an up-to-date measure
  // built again does not.
  Write("CheckUpdatePart", 1);
  Write("CheckUpdateInertiaProd", 1);
  feature->SetUpToDate(0);
  zhost::ClearLog();
  feature->Update(nullptr);
  for (const zhost::LogEntry& e : zhost::Log()) EXPECT_NE(e.operation, "PartModelEvents1");
}

// A new generic measure takes the preference "MeasureOnGeometryType" only
// when this run has the geometry-type option.
TEST_F(UpdateMeasuresTest, TheOnGeometryTypeFlagOfAMeasureFollowsThePreference) {
  Write("MeasureOnGeometryType", 1);
  ZORISiMeasure_var m(generic_);
  ZORQelMeasFeatServices::UpdateMeasureOnGeometryTypeStatus(m);
  EXPECT_EQ(ZORQelMeasFeatServices::IsMeasureOnGeometryTypeSet(m), FlagsRun() ? 1 : 0);
  Write("MeasureOnGeometryType", 0);
  ZORQelMeasFeatServices::UpdateMeasureOnGeometryTypeStatus(m);
  EXPECT_EQ(ZORQelMeasFeatServices::IsMeasureOnGeometryTypeSet(m), 0);
}

// While a part is edited in place, a generic measure's paths stored from
// inside the part are replaced by their full paths where they were stored:
// a multi-selection stays a multi-selection of selection 1, two single
// selections stay selections 1 and 2.
TEST_F(UpdateMeasuresTest, AGenericMeasureKeepsItsSelectionsWhereTheyWereWhenRepaired) {
  for (const bool multi : {true, false}) {
    SCOPED_TRACE(multi ? "multi-selection" : "two selections");
    ZORISiMeasure_var g = NewGeneric(doc_);
    ZORPathElement* inside1 = Keep(zhost::PathInActivePart(pad1_));
    ZORPathElement* inside2 = Keep(zhost::PathInActivePart(pad2_));
    if (multi) {
      ZORListPtrZORPathElement both;
      both.Append(inside1);
      both.Append(inside2);
      ASSERT_EQ(ZORQelMeasFeatServices::SetMultiSelection_i(1, g, both), S_OK);
    } else {
      ASSERT_EQ(g->SetSelection(1, inside1), S_OK);
      ASSERT_EQ(g->SetSelection(2, inside2), S_OK);
      // Stamps to check against (a stale one): the measure can be repaired.
      ZORRawCollInt stamps;
      stamps.Append(-1);
      ASSERT_EQ(ZORQelMeasFeatServices::SetUpdateStampList_i(1, g, stamps), S_OK);
    }
    ZORMeasUpdateState state = ZORMeasBroken;
    ZORQelMeasFeatServices::CheckMeasureUpdateState(static_cast<ZORBaseUnknown*>(g), state);
    ASSERT_TRUE(state == ZORMeasUpToDate || state == ZORMeasNotUpToDate) << state;

    ZORFrmEditor* editor = zhost::OpenInEditor(doc_);
    zhost::SetUIActive(PathTo(zhost::PartOf(doc_)), editor);
    ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
    EXPECT_EQ(zhost::CaptureStdout([&] { ZORQelMeasFeatServices::UpdateMeasures(c, nullptr); }),
              "Replace Measure Selections\nReplace Measure Selections\n");
    zhost::CloseEditor(editor);

    int value = 0;
    EXPECT_EQ(ZORQelMeasFeatServices::GetIndexValueInMultiSel_i(1, g, 2, value) == S_OK, multi);
    EXPECT_EQ(ZORQelMeasFeatServices::GetIndexValueInMultiSel_i(1, g, 3, value), E_FAIL);
    ZORPathElement_var second(new ZORPathElement());
    second->Release();
    EXPECT_EQ(g->GetSelection(2, second) == S_OK && second->GetSize() > 0, !multi);
    ZORListPtrZORPathElement paths;
    ASSERT_EQ(ZORQelMeasFeatServices::GetSelections(g, paths), S_OK);
    ASSERT_EQ(paths.Size(), 2);
    EXPECT_EQ(Aliases(paths[1]), (std::vector<std::string>{"Part1", "Part1", "PartBody", "Pad.1"}));
    EXPECT_EQ(Aliases(paths[2]), (std::vector<std::string>{"Part1", "Part1", "PartBody", "Pad.2"}));
    ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
  }
}

// A part document consults its own keys only when the update is for an
// object of the part; for a product object, or for no object, its measures
// are left alone.
TEST_F(UpdateMeasuresTest, APartDocumentConsultsItsKeysOnlyForAnObjectOfThePart) {
  ZORISpecObject_var inertia(NewInertia(doc_)), generic(NewGeneric(doc_));
  ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
  ZORBaseUnknown* productObject = zhost::RootProduct(product_);
  const struct {
    ZORBaseUnknown* updated;
    int inertiaKey;
    bool generic, inertiaPlain, inertiaFlags;  // updated, in each run for the inertia measure
  } cases[] = {
      {pad1_, 1, true, true, true},
      {pad1_, 0, true, true, false},
      {productObject, 1, false, false, false},
      {nullptr, 1, false, false, false},
  };
  Write("CheckUpdatePart", 1);
  Write("CheckUpdateProd", 1);
  Write("CheckUpdateInertiaProd", 1);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.updated ? k.updated->IsA() : "no object");
    Write("CheckUpdateInertiaPart", k.inertiaKey);
    inertia->SetUpToDate(0);
    generic->SetUpToDate(0);
    const bool inertiaUpdated = FlagsRun() ? k.inertiaFlags : k.inertiaPlain;
    EXPECT_EQ(ZORQelMeasFeatServices::UpdateMeasures(c, k.updated),
              k.generic || inertiaUpdated ? S_OK : E_FAIL);
    EXPECT_EQ(generic->IsUpToDate() != 0, k.generic);
    EXPECT_EQ(inertia->IsUpToDate() != 0, inertiaUpdated);
  }
}

// An empty part container updated while the editor shows a product document
// gives way to that document's container, whose measures are then updated
// whatever the keys say.
TEST_F(UpdateMeasuresTest, AnEmptyPartContainerGivesWayToTheEditedProductsContainer) {
  ZORDocument* empty = Doc("ZORPart");
  ZORIContainer_var partContainer(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(empty)));
  ZORIContainer_var c = partContainer;
  inertia_->SetUpToDate(0);
  generic_->SetUpToDate(0);
  // The editor shows a part: nothing replaces the container.
  ZORFrmEditor* editor = zhost::OpenInEditor(doc_);
  EXPECT_EQ(ZORQelMeasFeatServices::UpdateMeasures(c, nullptr), E_FAIL);
  EXPECT_EQ(static_cast<ZORIContainer*>(c), static_cast<ZORIContainer*>(partContainer));
  zhost::CloseEditor(editor);

  editor = zhost::OpenInEditor(product_);
  // The product's container is looked up as the host's measure factory.
  zhost::HideInterface(zhost::MeasureContainer(product_), "ZORISiMeasureInertiaFactory");
  EXPECT_EQ(ZORQelMeasFeatServices::UpdateMeasures(c, nullptr), S_OK);
  EXPECT_EQ(ZORIdentityOf(static_cast<ZORIContainer*>(c)),
            ZORIdentityOf(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(product_))));
  EXPECT_TRUE(inertia_->IsUpToDate());
  EXPECT_TRUE(generic_->IsUpToDate());
  zhost::CloseEditor(editor);
}

// A product move updates the measure at once when the settings say so: the
// key "CheckUpdateInertiaProd" with the automatic-update option,
// "CheckUpdateProd" without it.
TEST_F(UpdateMeasuresTest, AProductMoveFollowsTheKeyOfThisRun) {
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(product_), doc_);
  ZORISiMeasureInertia_var measure = NewInertia(product_);
  ZORPathElement* path = Keep(zhost::PathTo(pad1_, {instance}));
  ASSERT_EQ(measure->SetSelection(&path, 1), S_OK);
  ZORISpecObject_var feature(measure);
  const struct {
    int prod, inertiaProd, plain, flags;  // whether the move updated the measure, per run
  } cases[] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {0, 0, 0, 0}};
  double x = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.prod) + " " + std::to_string(c.inertiaProd));
    Write("CheckUpdateProd", c.prod);
    Write("CheckUpdateInertiaProd", c.inertiaProd);
    const double t[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, x, 0, 0};
    x += 10;
    EXPECT_EQ(zhost::MoveProduct(instance, ZORMathTransformation(t)), 1);
    const bool updated = (FlagsRun() ? c.flags : c.plain) != 0;
    EXPECT_EQ(feature->IsUpToDate() != 0, updated);
    ZORRawCollInt stamps;
    ZORQelMeasFeatServices::GetUpdateStampList(measure, stamps);
    ASSERT_GE(stamps.Size(), 1);
    EXPECT_EQ(stamps[1] == -1, !updated);
  }
}

// While a part of the product is edited in place, the product's measures
// are not updated, whatever the keys say.
TEST_F(UpdateMeasuresTest, NothingIsUpdatedInAProductWhileOneOfItsPartsIsEdited) {
  Write("CheckUpdateProd", 1);
  Write("CheckUpdateInertiaProd", 1);
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(product_), doc_);
  ZORFrmEditor* editor = zhost::OpenInEditor(product_);
  zhost::SetUIActive(Keep(zhost::PathTo(zhost::PartOf(doc_), {instance})), editor);
  EXPECT_EQ(Update(), E_FAIL);
  EXPECT_FALSE(inertia_->IsUpToDate());
  EXPECT_FALSE(generic_->IsUpToDate());
  // The part is no longer edited: both are updated.
  zhost::SetUIActive(Keep(zhost::PathTo(zhost::RootProduct(product_))), editor);
  EXPECT_EQ(Update(), S_OK);
  EXPECT_TRUE(inertia_->IsUpToDate());
  EXPECT_TRUE(generic_->IsUpToDate());
  zhost::CloseEditor(editor);
}
