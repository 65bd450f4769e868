// Structure of measures: their parents (the features they measure), the
// untyped parent and children lists, and the path from the document down to
// a measure.
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "feature/ZORIParentChildrenList.h"
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "feature/ZORIPathAccess.h"
#include "feature/ZORIStructureAnalyse.h"
#include "frame/ZORFrmEditor.h"
#include "measure/ZORMeasureObjects.h"
#include "zhost/Frame.h"
#include "zhost/Objects.h"

namespace {

class StructureTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    product_ = Doc("ZORProduct");
    root_ = zhost::RootProduct(product_);
    inst_ = zhost::AddInstance(root_, doc_);
  }
  static std::vector<ZORBaseUnknown*> Parents(ZORBaseUnknown* measure,
                                              const char* iface = "ZORISpecObject") {
    ZORIStructureAnalyse_var structure(measure);
    ZORListValZORBaseUnknown_var list;
    structure->ListParents(iface, list);
    return Identities(list);
  }
  static std::vector<ZORBaseUnknown*> Identities(const ZORListValZORBaseUnknown_var& list) {
    std::vector<ZORBaseUnknown*> out;
    for (int i = 1; i <= list.Size(); ++i) out.push_back(ZORIdentityOf(list[i]));
    return out;
  }
  // A generic measure whose first selection is `selection` and whose stored
  // list of measured features is `features`, in order (products included, as
  // older documents hold them).
  ZORISiMeasure_var Generic(ZORPathElement* selection, std::vector<ZORBaseUnknown*> features) {
    ZORISiMeasure_var m = NewGeneric();
    EXPECT_EQ(m->SetSelection(1, selection), S_OK);
    ZORISpecAttrAccess_var access(m);
    ZORSpecAttrKey* key = ZORKeySetZORSiMuStUpDocument::GetKeyMEASURESpecObjList1(access);
    for (ZORBaseUnknown* f : features)
      EXPECT_EQ(access->SetSpecObject(key, ZORISpecObject_var(f), 0), S_OK);
    if (key) key->Release();
    return m;
  }
  ZORDocument* product_ = nullptr;
  ZORProductObject* root_ = nullptr;
  ZORProductObject* inst_ = nullptr;
};

TEST_F(StructureTest, GenericParentsLeaveOutAFinalProduct) {
  ZORPathElement* inPart = Keep(zhost::PathInActivePart(pad1_));
  ZORISiMeasure_var m = Generic(inPart, {inst_, pad1_, pad2_, root_});
  // Every entry but the final product; a product before it is listed.
  EXPECT_EQ(Parents(m), (std::vector<ZORBaseUnknown*>{inst_, pad1_, pad2_}));
  // The type asked filters.
  EXPECT_EQ(Parents(m, "ZORIProduct"), (std::vector<ZORBaseUnknown*>{inst_}));

  // A first selection through a product: no parents at all.
  ZORISiMeasure_var throughProduct = Generic(PathTo(pad1_), {pad1_, pad2_});
  EXPECT_TRUE(Parents(throughProduct).empty());
}

TEST_F(StructureTest, InertiaParentsNeverListARootProduct) {
  ZORPathElement* paths[2] = {Keep(zhost::PathInActivePart(pad1_)), PathOf({root_})};
  ZORISiMeasureInertia_var m = NewInertia();
  ASSERT_EQ(m->SetSelection(paths, 2), S_OK);
  ZORQelMeasFeatServices::SetSpecObjList(m, paths, 2);
  EXPECT_EQ(Parents(m), (std::vector<ZORBaseUnknown*>{pad1_}));

  // Every selection through a product: none.
  ZORPathElement* viaProduct[2] = {PathTo(pad1_), Keep(zhost::PathTo(pad2_, {inst_}))};
  ZORISiMeasureInertia_var allProducts = NewInertia();
  ASSERT_EQ(allProducts->SetSelection(viaProduct, 2), S_OK);
  EXPECT_TRUE(Parents(allProducts).empty());
}

// The list of measured features is rebuilt from the selections when it is
// empty, but the stored stamps stay: a stale measure stays stale.
TEST_F(StructureTest, EmptyFeatureListIsRebuiltAndTheStampsStay) {
  ZORPathElement* path = Keep(zhost::PathInActivePart(pad1_));
  ZORISiMeasureInertia_var m = NewInertia();
  ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
  ZORISpecObject_var feature(m);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
  ZORQelMeasFeatServices::RemoveSpecObj(m);
  ZORRawCollInt before;
  ZORQelMeasFeatServices::GetUpdateStampList(m, before);
  ASSERT_EQ(before.Size(), 1);
  ASSERT_EQ(before[1], -1);

  EXPECT_EQ(Parents(m), (std::vector<ZORBaseUnknown*>{pad1_}));
  ZORRawCollInt after;
  ZORQelMeasFeatServices::GetUpdateStampList(m, after);
  ASSERT_EQ(after.Size(), 1);
  EXPECT_EQ(after[1], -1);
  ZORMeasUpdateState state = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(m, state, 1);
  EXPECT_EQ(state, ZORMeasNotUpToDate);
}

TEST_F(StructureTest, ParentChildrenListGoesThroughTheStructureAnalysis) {
  ZORPathElement* path = Keep(zhost::PathInActivePart(pad1_));
  ZORISiMeasureInertia_var m = NewInertia();
  ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
  ZORQelMeasFeatServices::SetSpecObjList(m, &path, 1);
  ZORIParentChildrenList_var lists(m);
  ASSERT_TRUE(!!lists);
  ZORListValZORBaseUnknown_var parents;
  lists->GetParents(parents);
  EXPECT_EQ(Identities(parents), (std::vector<ZORBaseUnknown*>{pad1_}));
  ZORListValZORBaseUnknown_var children;
  lists->GetChildren(children);
  EXPECT_EQ(children.Size(), 0);

  // Without the structure analysis, nothing.
  zhost::HideInterface(m, "ZORIStructureAnalyse");
  ZORListValZORBaseUnknown_var none;
  lists->GetParents(none);
  EXPECT_EQ(none.Size(), 0);
}

TEST_F(StructureTest, PathRunsFromTheCompoundContainerDownToTheMeasure) {
  ZORISiMeasureInertia_var inProduct = NewInertia(product_);
  ZORBaseUnknown* container = zhost::MeasureContainer(product_);
  // A part UI-active in the product: four elements.
  ZORFrmEditor* editor = zhost::OpenInEditor(product_);
  zhost::SetUIActive(Keep(zhost::PathTo(zhost::PartOf(doc_), {inst_})), editor);
  ZORPathElement_var path(ZORIPathAccess_var(inProduct)->GetPath());
  path->Release();
  std::vector<ZORBaseUnknown*> elements;
  path->InitToTopElement();
  while (ZORBaseUnknown* e = path->NextChildElement()) elements.push_back(e);
  EXPECT_EQ(elements,
            (std::vector<ZORBaseUnknown*>{ZORIdentityOf(product_->GetCompoundContainer()),
                                          zhost::PartOf(doc_), ZORIdentityOf(container),
                                          ZORIdentityOf(inProduct)}));
  zhost::CloseEditor(editor);

  // Nothing UI-active in a part document: the compound container when there
  // is one, the measure container and the measure.
  ZORISiMeasureInertia_var inPart = NewInertia(doc_);
  ZORPathElement_var partPath(ZORIPathAccess_var(inPart)->GetPath());
  partPath->Release();
  const int expected = doc_->GetCompoundContainer() ? 3 : 2;
  EXPECT_EQ(partPath->GetSize(), expected);
  partPath->InitToLeafElement();
  EXPECT_EQ(partPath->NextFatherElement(), ZORIdentityOf(inPart));
  EXPECT_EQ(partPath->NextFatherElement(), ZORIdentityOf(zhost::MeasureContainer(doc_)));
}

}  // namespace
