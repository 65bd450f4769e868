// Declaration of measures to the mock-up controller of their document and
// their removal: the products of every path, the masks of the passes, and
// the refusals.
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasureControllerServices.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Vyx.h"

namespace {

class ControllerServicesTest : public FeatureTest {
 protected:
  // A product document with two instances of the fixture's part.
  ZORDocument* Assembly() {
    ZORDocument* product = Doc("ZORProduct");
    first_ = zhost::AddInstance(zhost::RootProduct(product), doc_);
    second_ = zhost::AddInstance(zhost::RootProduct(product), doc_);
    return product;
  }
  ZORISiMeasureInertia_var MeasureOf(ZORDocument* doc, std::vector<ZORPathElement*> paths) {
    ZORISiMeasureInertia_var m = NewInertia(doc);
    EXPECT_EQ(m->SetSelection(paths.data(), static_cast<int>(paths.size())), S_OK);
    return m;
  }
  static int MaskOf(ZORDocument* doc, ZORBaseUnknown* product) {
    for (const zhost::VyxEntry& e : zhost::Vyx(doc).Entries())
      if (e.product == ZORIdentityOf(product)) return e.mask;
    return 0;
  }
  ZORProductObject* first_ = nullptr;
  ZORProductObject* second_ = nullptr;
};

TEST_F(ControllerServicesTest, EveryPathDeclaresItsNearestProduct) {
  ZORDocument* product = Assembly();
  ZORISiMeasureInertia_var measure = MeasureOf(
      product, {Keep(zhost::PathTo(pad1_, {first_})), Keep(zhost::PathTo(pad2_, {second_}))});
  ASSERT_EQ(ZORQelMeasureControllerServices::DeclareMeasureToVYXController(measure->GetImpl(0)),
            S_OK);
  // Passes 1 (0x4000), 2 (0x80) and 3 (0x10071) for both instances; the root
  // only as a father of pass 2 (a root product gets no 0x10021).
  EXPECT_EQ(MaskOf(product, first_), 0x4000 | 0x80 | 0x10071);
  EXPECT_EQ(MaskOf(product, second_), 0x4000 | 0x80 | 0x10071);
  EXPECT_EQ(MaskOf(product, zhost::RootProduct(product)), 0x80);
  for (const zhost::VyxEntry& e : zhost::Vyx(product).Entries())
    EXPECT_EQ(e.listener, ZORIdentityOf(measure));

  // A second declaration changes nothing; the removal clears every entry.
  const std::size_t n = zhost::Vyx(product).Entries().size();
  ZORQelMeasureControllerServices::DeclareMeasureToVYXController(measure->GetImpl(0));
  EXPECT_EQ(zhost::Vyx(product).Entries().size(), n);
  EXPECT_EQ(ZORQelMeasureControllerServices::RemoveMeasureFromVYXController(measure->GetImpl(0)),
            S_OK);
  EXPECT_TRUE(zhost::Vyx(product).Entries().empty());
}

TEST_F(ControllerServicesTest, RefusalsAndAMissingController) {
  ZORDocument* product = Assembly();
  EXPECT_EQ(ZORQelMeasureControllerServices::DeclareMeasureToVYXController(nullptr), E_FAIL);
  // A product is no measure.
  EXPECT_EQ(ZORQelMeasureControllerServices::DeclareMeasureToVYXController(first_), E_FAIL);
  EXPECT_EQ(ZORQelMeasureControllerServices::RemoveMeasureFromVYXController(first_), E_FAIL);
  // A measure without selection declares nothing.
  ZORISiMeasureInertia_var bare = NewInertia(product);
  EXPECT_EQ(ZORQelMeasureControllerServices::DeclareMeasureToVYXController(bare->GetImpl(0)),
            E_FAIL);
  EXPECT_TRUE(zhost::Vyx(product).Entries().empty());
  // A document without controller: nothing declared, the removal still S_OK.
  ZORISiMeasureInertia_var measure = MeasureOf(product, {Keep(zhost::PathTo(pad1_, {first_}))});
  zhost::HideInterface(product, "ZORIVYXController");
  EXPECT_EQ(ZORQelMeasureControllerServices::DeclareMeasureToVYXController(measure->GetImpl(0)),
            E_FAIL);
  EXPECT_EQ(ZORQelMeasureControllerServices::RemoveMeasureFromVYXController(measure->GetImpl(0)),
            S_OK);
}

// The calls in order, as "<product> 0x<mask>", for the listener.
std::vector<std::string> Declarations(ZORBaseUnknown* listener) {
  std::vector<std::string> out;
  for (const zhost::LogEntry& e : zhost::Log())
    if (e.operation == "DeclareListener" && e.target == zhost::SessionId(ZORIdentityOf(listener)))
      out.push_back(e.detail);
  return out;
}

TEST_F(ControllerServicesTest, ASelectionThreeLevelsDeepDeclaresItsChainInPassOrder) {
  // R -> A -> B, B holding C1 (an instance of the part) and C2; the measure
  // selects B itself.
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* r = zhost::RootProduct(product);
  ZORProductObject* a = zhost::AddSubAssembly(r, "A");
  ZORProductObject* b = zhost::AddSubAssembly(a, "B");
  ZORProductObject* c1 = zhost::AddInstance(b, doc_);
  ZORProductObject* c2 = zhost::AddSubAssembly(b, "C");
  ZORISiMeasureInertia_var measure = MeasureOf(product, {PathOf({r, a, b})});
  zhost::ClearLog();
  ASSERT_EQ(ZORQelMeasureControllerServices::DeclareMeasureToVYXController(measure->GetImpl(0)),
            S_OK);
  auto id = [](ZORBaseUnknown* p) { return zhost::SessionId(p); };
  EXPECT_EQ(Declarations(measure),
            (std::vector<std::string>{
                // pass 1: the children of B, then B
                id(c1) + " 0x4000", id(c2) + " 0x4000", id(b) + " 0x4000",
                // pass 2: B and its fathers up to the root
                id(b) + " 0x80", id(a) + " 0x80", id(r) + " 0x80",
                // pass 3: the children of B and B, then the fathers that are no root
                id(c1) + " 0x10071", id(c2) + " 0x10071", id(b) + " 0x10071", id(a) + " 0x10021"}));
  EXPECT_EQ(MaskOf(product, c1), 0x4000 | 0x10071);
  EXPECT_EQ(MaskOf(product, b), 0x4000 | 0x80 | 0x10071);
  EXPECT_EQ(MaskOf(product, a), 0x80 | 0x10021);
  EXPECT_EQ(MaskOf(product, r), 0x80);
}

TEST_F(ControllerServicesTest, TheEditModeVariableChangesTheFirstPassWhateverItsValue) {
  ZORDocument* product = Assembly();
  ZORISiMeasureInertia_var measure = MeasureOf(product, {Keep(zhost::PathTo(pad1_, {first_}))});
  for (const char* value : {"", "0", "yes"}) {
    SCOPED_TRACE(value);
    zhost::Session::SetEnv("MEAS_EDIT_MODE_PERFO_OPTIMIZATION", value);
    ZORQelMeasureControllerServices::RemoveMeasureFromVYXController(measure->GetImpl(0));
    ZORQelMeasureControllerServices::DeclareMeasureToVYXController(measure->GetImpl(0));
    // A single path: its second status fails, yet all three passes see it.
    EXPECT_EQ(MaskOf(product, first_), 0x40000 | 0x80 | 0x10071);
  }
  zhost::Session::UnsetEnv("MEAS_EDIT_MODE_PERFO_OPTIMIZATION");
  ZORQelMeasureControllerServices::RemoveMeasureFromVYXController(measure->GetImpl(0));
  ZORQelMeasureControllerServices::DeclareMeasureToVYXController(measure->GetImpl(0));
  EXPECT_EQ(MaskOf(product, first_), 0x4000 | 0x80 | 0x10071);
}

TEST_F(ControllerServicesTest, AGenericMeasureWhoseSelectionsDoNotReadIsReadOneByOne) {
  ZORDocument* product = Assembly();
  ZORISiMeasure_var generic = NewGeneric(product);
  ASSERT_EQ(generic->SetSelection(1, Keep(zhost::PathTo(pad1_, {first_}))), S_OK);
  // A measure between two items lacking its second: the stored selections
  // fail to read as a whole after the first was read.
  zhost::SetMeasureKind(generic, 1);
  ZORListPtrZORPathElement read;
  EXPECT_EQ(ZORQelMeasFeatServices::GetSelections(generic, read), E_FAIL);
  ZORQelPathUtilsIn::DeleteptrListPathElem(read);
  // (The removal makes the document's controller, which lives with it.)
  ZORQelMeasureControllerServices::RemoveMeasureFromVYXController(generic->GetImpl(0));
  const long live = zhost::LiveObjects();
  EXPECT_EQ(ZORQelMeasureControllerServices::DeclareMeasureToVYXController(generic->GetImpl(0)),
            S_OK);
  EXPECT_EQ(MaskOf(product, first_), 0x4000 | 0x80 | 0x10071);
  EXPECT_EQ(MaskOf(product, second_), 0);
  EXPECT_EQ(zhost::LiveObjects(), live);  // every path read or made is released
  // Both selections there: both instances.
  ASSERT_EQ(generic->SetSelection(2, Keep(zhost::PathTo(pad2_, {second_}))), S_OK);
  EXPECT_EQ(ZORQelMeasureControllerServices::DeclareMeasureToVYXController(generic->GetImpl(0)),
            S_OK);
  EXPECT_EQ(MaskOf(product, second_), 0x4000 | 0x80 | 0x10071);
}

TEST_F(ControllerServicesTest, PathsWithoutProductsDeclareNothing) {
  // A part document's measure: its paths start at the root product.
  ZORISiMeasureInertia_var measure = MeasureOf(doc_, {PathTo(pad1_)});
  EXPECT_EQ(ZORQelMeasureControllerServices::DeclareMeasureToVYXController(measure->GetImpl(0)), S_OK);
  // Paths that hold no product at all.
  ZORISiMeasureInertia_var bare = MeasureOf(doc_, {PathOf({zhost::PartOf(doc_), body_, pad1_})});
  zhost::ClearLog();
  EXPECT_EQ(ZORQelMeasureControllerServices::DeclareMeasureToVYXController(bare->GetImpl(0)), E_FAIL);
  EXPECT_TRUE(Declarations(bare).empty());
}

}  // namespace
