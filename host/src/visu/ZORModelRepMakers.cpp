// The representation tree of the model objects:
//  - a product: a bag of its child products' representations, with its local
//    position as placement; a product with a part (a leaf component, or the
//    root product of a part document) holds the part's representation;
//  - a part: a bag of its bodies and sets, in tree order;
//  - a body: its solid mesh (the union of its solid features);
//  - a geometrical set: a bag of its features' representations; a feature of
//    a set: its own mesh;
//  - solid features ("Pad", "ZORSolidImport") do not offer ZORI3DGeoVisu: a
//    body is drawn by its own representation;
//  - other features (measures of the module among them): a feature that is no
//    model feature offers an empty bag.
#include "ZOR3DGeoVisuExt.h"
#include "object/ZORFillDictionary.h"
#include "product/ZORModelObjects.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZOR3DRep.h"
#include "visu/ZORI3DGeoVisu.h"
#include "zhost/Reps.h"

namespace {

ZORRep* MakeProductRep(ZORBaseUnknown* element) {
  auto* product = dynamic_cast<ZORProductObject*>(element);
  if (!product) return nullptr;
  auto* bag = new ZOR3DBagRep();
  bag->SetLocalPlacement(product->LocalPosition());
  if (ZORPartObject* part = product->ShapePart())
    if (ZORRep* rep = zhost::detail::ElementRep(part)) bag->AddChild(rep);
  for (ZORModelObject* child : product->Children())
    if (dynamic_cast<ZORProductObject*>(child))
      if (ZORRep* rep = zhost::detail::ElementRep(child)) bag->AddChild(rep);
  return bag;
}

ZORRep* MakePartRep(ZORBaseUnknown* element) {
  auto* part = dynamic_cast<ZORPartObject*>(element);
  if (!part) return nullptr;
  auto* bag = new ZOR3DBagRep();
  for (ZORModelObject* body : part->BodiesInTreeOrder())
    if (ZORRep* rep = zhost::detail::ElementRep(body)) bag->AddChild(rep);
  return bag;
}

ZORRep* MakeBodyRep(ZORBaseUnknown* element) {
  auto* body = dynamic_cast<ZORBodyObject*>(element);
  if (!body) return nullptr;
  auto* rep = new ZOR3DRep();
  rep->SetGeometry(body->Geometry());
  return rep;
}

ZORRep* MakeSetRep(ZORBaseUnknown* element) {
  auto* set = dynamic_cast<ZORBodyObject*>(element);
  if (!set) return nullptr;
  auto* bag = new ZOR3DBagRep();
  for (ZORModelObject* feature : set->Children())
    if (ZORRep* rep = zhost::detail::ElementRep(feature)) bag->AddChild(rep);
  return bag;
}

ZORRep* MakeFeatureRep(ZORBaseUnknown* element) {
  auto* feature = dynamic_cast<ZORFeatureObject*>(element);
  if (!feature) return new ZOR3DBagRep();
  auto* rep = new ZOR3DRep();
  rep->SetGeometry(feature->Geometry());
  return rep;
}

bool Never() { return false; }

const bool kRegistered = [] {
  using zhost::detail::RegisterRepMaker;
  RegisterRepMaker("ASMPRODUCT", &MakeProductRep);
  RegisterRepMaker("MechanicalPart", &MakePartRep);
  RegisterRepMaker("MechanicalTool", &MakeBodyRep);
  RegisterRepMaker("HybridBody", &MakeSetRep);
  RegisterRepMaker("TOVTool", &MakeSetRep);
  RegisterRepMaker("ZORFeature", &MakeFeatureRep);
  static ZORFillDictionary solidFeatures("ZORShapeFeature", ZORI3DGeoVisu::ClassName(), nullptr,
                                         &Never);
  return true;
}();

} // namespace

namespace zhost::detail {

void RefreshRep(ZORBaseUnknown* element) {
  ZOR3DGeoVisuExt* ext = ZOR3DGeoVisuExt::Of(element);
  ZORRep* rep = ext ? ext->Current() : nullptr;
  if (!rep) return;
  if (auto* product = dynamic_cast<ZORProductObject*>(element)) {
    rep->SetLocalPlacement(product->LocalPosition());
    return;
  }
  auto* mesh = dynamic_cast<ZOR3DRep*>(rep);
  if (!mesh || dynamic_cast<ZOR3DBagRep*>(rep)) return;
  if (auto* model = dynamic_cast<ZORModelObject*>(element)) mesh->SetGeometry(model->Geometry());
}

} // namespace zhost::detail
