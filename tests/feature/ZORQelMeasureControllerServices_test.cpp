// Declaration of measures to the mock-up controller of their document and
// their removal: the products of every path, the masks of the passes, and
// the refusals.
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasureControllerServices.h"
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

}  // namespace
