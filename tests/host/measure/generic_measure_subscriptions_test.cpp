// The generic measure's watched features: the lists filled from its
// selections, the subscriptions that mark the measure, and their end.
#include <vector>

#include "../product/ModelFixture.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "measure/ZORMeasureObjects.h"
#include "zhost/Features.h"
#include "zhost/Session.h"

namespace {

using Keys = ZORKeySetZORSiMuStUpDocument;

class GenericSubscriptionsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    doc_ = Doc("ZORPart");
    body_ = zhost::MainBody(doc_);
    pad1_ = zhost::AddPad(body_, Box(0, 0, 0, 10, 10, 10));
    pad2_ = zhost::AddPad(body_, Box(50, 0, 0, 10, 10, 10));
    measure_ = dynamic_cast<ZORGenericMeasureObject*>(zhost::NewMeasure(doc_, "MEASURE"));
    ASSERT_NE(measure_, nullptr);
  }
  void Select(int which, ZORBaseUnknown* feature) {
    ZORPathElement* path = zhost::PathTo(feature);
    ASSERT_EQ(measure_->SetSelection(which, path), S_OK);
    path->Release();
  }
  // The watched features of selection `which`, as identities.
  std::vector<ZORBaseUnknown*> Watched(int which) {
    ZORSpecAttrKey* key = which == 1 ? Keys::GetKeyMEASURESpecObjList1(measure_)
                                     : Keys::GetKeyMEASURESpecObjList2(measure_);
    std::vector<ZORBaseUnknown*> out;
    for (int k = 1; k <= measure_->GetListSize(key); ++k) {
      ZORISpecObject* f = nullptr;
      if (ZOR_SUCCEEDED(measure_->GetSpecObject(key, f, k)) && f) {
        out.push_back(ZORIdentityOf(f));
        f->Release();
      }
    }
    key->Release();
    return out;
  }
  std::vector<int> Stamps() {
    ZORSpecAttrKey* key = Keys::GetKeyMEASUREUpdateStampList1(measure_);
    std::vector<int> out;
    measure_->GetListOfIntegers(key, out);
    key->Release();
    return out;
  }
  ZORDocument* doc_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORFeatureObject* pad1_ = nullptr;
  ZORFeatureObject* pad2_ = nullptr;
  ZORGenericMeasureObject* measure_ = nullptr;
};

TEST_F(GenericSubscriptionsTest, EmptyListsAreFilledAndAChangeMarksTheMeasure) {
  Select(1, pad1_);
  Select(2, pad2_);
  EXPECT_EQ(measure_->RebuildSpecObjListAndSubscribe(), S_OK);
  EXPECT_EQ(Watched(1), std::vector<ZORBaseUnknown*>{ZORIdentityOf(pad1_)});
  EXPECT_EQ(Watched(2), std::vector<ZORBaseUnknown*>{ZORIdentityOf(pad2_)});
  // A second rebuild keeps the lists (they are not empty) and subscribes once.
  EXPECT_EQ(measure_->RebuildSpecObjListAndSubscribe(), S_OK);
  EXPECT_EQ(Watched(1).size(), 1u);
  // A change of either watched feature stores -1 as the first stamp of selection 1.
  zhost::Modify(pad2_, Box(50, 0, 0, 20, 10, 10));
  EXPECT_EQ(Stamps(), std::vector<int>{-1});
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 10, 10));
  EXPECT_EQ(Stamps(), std::vector<int>{-1});
  // Unsubscribed: a later change leaves the stamps as they are.
  ZORSpecAttrKey* key = Keys::GetKeyMEASUREUpdateStampList1(measure_);
  const int stamps[1] = {7};
  measure_->SetListOfIntegers(key, 1, stamps);
  key->Release();
  EXPECT_EQ(measure_->UnsubscribeSpecObjects(), S_OK);
  zhost::Modify(pad1_, Box(0, 0, 0, 30, 10, 10));
  EXPECT_EQ(Stamps(), std::vector<int>{7});
}

TEST_F(GenericSubscriptionsTest, AMeasureWithoutSelectionWatchesNothing) {
  EXPECT_EQ(measure_->RebuildSpecObjListAndSubscribe(), E_FAIL);
  EXPECT_TRUE(Watched(1).empty());
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 10, 10));
  EXPECT_TRUE(Stamps().empty());
}

}  // namespace
