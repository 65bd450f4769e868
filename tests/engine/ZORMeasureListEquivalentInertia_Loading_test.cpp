// The walk of a product for equivalents: instances whose reference is not
// loaded are left out with what is below them, unless they are in
// visualisation mode, or the UI-active object belongs to a process document
// (then every product is walked).
#include <gtest/gtest.h>

#include <vector>

#include "EngineScene.h"
#include "ZORMeasureEquivalentInertia.h"
#include "ZORMeasureListEquivalentInertia.h"
#include "frame/ZORFrmEditor.h"
#include "modeler/ZORPolyShapes.h"
#include "zhost/Frame.h"
#include "zhost/ProductModes.h"

using namespace enginetest;

namespace {

class LoadingTest : public SessionTest {};

TEST_F(LoadingTest, ProductsWhoseReferenceIsNotLoaded) {
  ZORDocument* part = NewDocument("ZORPart");
  ZORPolyGeometry box;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 10, 10, box), S_OK);
  zhost::AddPad(zhost::MainBody(part), box);

  for (const char* type : {"ZORProduct", "ZORProcess"}) {
    SCOPED_TRACE(type);
    const bool process = std::string(type) == "ZORProcess";
    ZORDocument* doc = NewDocument(type);
    ZORProductObject* root = zhost::RootProduct(doc);
    ZORProductObject* loaded = zhost::AddInstance(root, part);
    ZORProductObject* absent = zhost::AddInstance(root, part);
    ZORProductObject* shown = zhost::AddInstance(root, part);
    ZORProductObject* sub = zhost::AddSubAssembly(root, "Sub");
    ZORProductObject* below = zhost::AddInstance(sub, part);
    for (ZORProductObject* p : {absent, shown, sub})
      zhost::SetReferenceAbsent(p);
    zhost::SetWorkMode(shown, "VisuMode");
    ZORFrmEditor* editor = zhost::OpenInEditor(doc);

    ZORIProduct& rootProduct = *root;
    ZORIProduct_var product(&rootProduct);
    ZORMeasureListEquivalentInertia list(product, 0);
    std::vector<ZORBaseUnknown*> entries;
    for (int i = 0; i < list.GetNb(); ++i) {
      ZORIProduct_var p;
      list.GetEquivalent(i)->GetProduct(p);
      entries.push_back(ZORIdentityOf(p));
    }
    // Not loaded: left out, and so is what is below it; visualisation mode
    // counts as loaded. A process document walks everything.
    const std::vector<ZORBaseUnknown*> expected =
        process ? std::vector<ZORBaseUnknown*>{loaded, absent, shown, below}
                : std::vector<ZORBaseUnknown*>{loaded, shown};
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(ZORIProduct_var(static_cast<ZORBaseUnknown*>(absent))->GetReferenceProduct(),
              nullptr);
    zhost::CloseEditor(editor);
  }
}

} // namespace
