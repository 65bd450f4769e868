/*
 * Builds, edits and closes the model documents a test works on, with their bodies, features,
 * product instances and paths. The makers of bodies, features and instances share one sequence:
 * construct the object, set its alias, let the father adopt it, then derive its session id. That
 * order matters because the id is read from the aliases up the chain of fathers. Bodies and
 * features also join the document's root container. The list of open documents and the counters
 * for their names live in the ZORModel() state.
 */
#include "zhost/Documents.h"

#include <algorithm>

#include "legacy/ZORLegacyCompound.h"
#include "modeler/ZORStlImport.h"
#include "object/ZORDownCast.h"
#include "object/ZORError.h"
#include "object/ZORMetaClass.h"
#include "path/ZORPathElement.h"
#include "product/ZORModelPaths.h"
#include "product/ZORModelState.h"
#include "visu/ZORRep.h"
#include "zhost/Objects.h"
#include "zhost/Reps.h"

namespace zhost {

namespace {

const char* BaseName(const std::string& type) {
  if (type == "ZORPart") return "Part";
  if (type == "ZORProduct") return "Product";
  if (type == "ZORProcess") return "Process";
  if (type == "ZORAnalysis") return "Analysis";
  return "Document";
}

// Goes to the identity object before the cast, so callers may pass the object through another of
// its interfaces. They test the result for null before using it.
ZORModelObject* Model(ZORBaseUnknown* o) { return ZORDownCast<ZORModelObject>(ZORIdentityOf(o)); }

void AddToRootContainer(ZORModelObject* object) {
  if (ZORDocument* doc = object->GetDocument())
    if (doc->RootContainer()) doc->RootContainer()->AddMember(object);
}

// The aliases from the top down to `o`, joined by "/" (made at once).
std::string IdOf(ZORModelObject* o) {
  // Counts one separator per alias, one more than needed, hence the size - 1 below. `o` must not
  // be null, or that subtraction would wrap. For "Part1" above "PartBody" the sum is 9 + 6 = 15
  // and the id has 14 characters.
  std::size_t size = 0;
  for (ZORModelObject* f = o; f; f = f->Father())
    size += f->AliasText().size() + 1;
  std::string id(size - 1, '/');
  // Filled from the end, because the walk starts at the lowest object. In the same example
  // "PartBody" goes to position 6, `end` steps over the slash to 5, and "Part1" goes to position
  // 0.
  std::size_t end = id.size();
  for (ZORModelObject* f = o; f; f = f->Father()) {
    const std::string& alias = f->AliasText();
    end -= alias.size();
    id.replace(end, alias.size(), alias);
    // `end` is unsigned and reaches 0 at the top alias, where a further step would wrap.
    if (end > 0) --end;
  }
  return id;
}

}  // namespace

ZORDocument* NewDocument(const char* type) {
  if (!type) throw ZORError("NewDocument: null type");
  ZORModelState& state = ZORModel();
  // "TOVTool" is declared (below "ZORMfTovToolRequest") by the part-design extensions.
  for (const char* body : {"MechanicalTool", "HybridBody"})
    ZORDeclareLateType(body, "ZORFeature");
  auto* doc = new ZORDocument(type);
  // The counter belongs to the base name, not the type, so all types that fall back to "Document"
  // share one numbering.
  std::string name = BaseName(type) + std::to_string(++state.names[BaseName(type)]);
  doc->SetUp(name);
  state.documents.push_back(doc);
  if (ZORPartObject* part = doc->Part()) {
    auto* body = new ZORBodyObject("MechanicalTool", doc);
    // The main body has a fixed alias without a number; AddBody allows for it when it numbers
    // further bodies.
    body->SetAliasText("PartBody");
    part->AdoptChild(body);
    detail::SetSessionId(body, IdOf(body));
    AddToRootContainer(body);
  }
  return doc;
}

void CloseDocument(ZORDocument* document) {
  ZORModelState& state = ZORModel();
  auto it = std::find(state.documents.begin(), state.documents.end(), document);
  // The pointer is only compared with the list until it is found, so null or a document already
  // taken off the list is ignored.
  if (it == state.documents.end()) return;
  // Leaves the list before Close, so code running during the closing no longer finds the document
  // among the open ones.
  state.documents.erase(it);
  document->Close();
  document->Release();
}

ZORPartObject* PartOf(ZORDocument* partDocument) {
  return partDocument ? partDocument->Part() : nullptr;
}

ZORBodyObject* MainBody(ZORDocument* partDocument) {
  ZORPartObject* part = PartOf(partDocument);
  return part ? dynamic_cast<ZORBodyObject*>(part->MainBody()) : nullptr;
}

ZORBodyObject* AddBody(ZORPartObject* part, const char* type) {
  if (!part || !type) return nullptr;
  std::string t = type;
  std::string base = t == "MechanicalTool" ? "Body" : t == "HybridBody" ? "Geometrical Set"
                     : t == "TOVTool"      ? "Ordered Geometrical Set" : "";
  if (base.empty()) return nullptr;
  auto* body = new ZORBodyObject(type, part->GetDocument());
  int k = part->NextNumber(base);
  // Number 1 gives "Body.2" for a MechanicalTool, since PartBody counts as the first body, but
  // "Geometrical Set.1" for a HybridBody.
  body->SetAliasText(base + "." + std::to_string(t == "MechanicalTool" ? k + 1 : k));
  part->AdoptChild(body);
  detail::SetSessionId(body, IdOf(body));
  AddToRootContainer(body);
  return body;
}

ZORFeatureObject* AddFeature(ZORBodyObject* body, const char* type, ZORPolyGeometry geometry) {
  if (!body || !type) return nullptr;
  const std::string t = type;
  // The late type is declared before an object of it is made; only pads and solid imports go below
  // ZORShapeFeature.
  ZORDeclareLateType(type, t == "Pad" || t == "ZORSolidImport" ? "ZORShapeFeature" : "ZORFeature");
  auto* feature = new ZORFeatureObject(type, body->GetDocument(),
                                       std::make_shared<const ZORPolyGeometry>(std::move(geometry)));
  ZORPartObject* part = body->OwningPart();
  int k = part ? part->NextNumber(type) : 1;
  feature->SetAliasText(std::string(type) + "." + std::to_string(k));
  body->AdoptChild(feature);
  detail::SetSessionId(feature, IdOf(feature));
  AddToRootContainer(feature);
  return feature;
}

ZORFeatureObject* AddPad(ZORBodyObject* body, ZORPolyGeometry geometry) {
  return AddFeature(body, "Pad", std::move(geometry));
}

ZORFeatureObject* Rebuild(ZORFeatureObject* feature, ZORPolyGeometry geometry) {
  auto* body = feature ? dynamic_cast<ZORBodyObject*>(feature->Father()) : nullptr;
  // Only the last feature of a succession can be rebuilt, and only directly below a body.
  if (!body || feature->Successor()) return nullptr;
  ZORFeatureObject* successor = AddFeature(body, feature->IsA(), std::move(geometry));
  // When the shape is not taken over, the new feature is still returned, but nothing above it is
  // marked.
  if (!successor || !successor->TakeShapeIn(feature)) return successor;
  ZORPartObject* part = body->OwningPart();
  // Marks the body and its fathers up to and including the part as out of date, and refreshes
  // their existing representations.
  for (ZORModelObject* o = body; o; o = o->Father()) {
    auto* spec = dynamic_cast<ZORSpecModelObject*>(o);
    if (!spec) break;
    spec->SetUpToDate(0);
    spec->IncrementStamp();
    detail::RefreshRep(o);
    if (o == part) break;
  }
  return successor;
}

ZORFeatureObject* AddSolidImport(ZORBodyObject* body, const std::string& stlPath,
                                 std::string* message) {
  ZORPolyGeometry g;
  std::string text;
  ZORResult rc = geom::ImportStl(stlPath, g, text);
  // Written before the result is checked, so the caller gets the text on failure too.
  if (message) *message = text;
  if (ZOR_FAILED(rc)) return nullptr;
  return AddFeature(body, "ZORSolidImport", std::move(g));
}

ZORFeatureObject* AddAxisSystem(ZORBodyObject* body, const ZORMathAxis& axis) {
  ZORFeatureObject* f = AddFeature(body, "AxisSystem", ZORPolyGeometry());
  if (f) f->SetAxis(axis);
  return f;
}

ZORProductObject* RootProduct(ZORDocument* document) {
  return document ? document->RootProduct() : nullptr;
}

namespace {
ZORProductObject* NewInstance(ZORProductObject* father, ZORProductObject* reference,
                              ZORPartObject* part, const std::string& base,
                              const ZORMathTransformation& position) {
  // Checked before anything is constructed, so a refused placement leaves the father unchanged.
  if (!ZORIsRigidPlacement(position)) return nullptr;
  auto* inst = new ZORProductObject(father->GetDocument(), reference, part);
  // With two instances of the reference already under this father, the next is number 3.
  int k = 1 + father->InstancesOf(reference);
  if (!reference) {
    k = 1;
    // Without a reference, siblings are counted by alias. The dot in the prefix keeps "Arm" from
    // counting "Armrest.1".
    for (ZORModelObject* c : father->Children())
      if (c->AliasText().rfind(base + ".", 0) == 0) ++k;
  }
  inst->SetAliasText(base + "." + std::to_string(k));
  inst->SetLocalPosition(position);
  father->AdoptChild(inst);
  detail::SetSessionId(inst, IdOf(inst));
  return inst;
}
}  // namespace

ZORProductObject* AddInstance(ZORProductObject* father, ZORDocument* partDocument,
                              const ZORMathTransformation& position) {
  if (!father || !partDocument || !partDocument->RootProduct() || !partDocument->Part())
    return nullptr;
  ZORProductObject* reference = partDocument->RootProduct();
  return NewInstance(father, reference, partDocument->Part(), reference->AliasText(), position);
}

ZORProductObject* AddSubAssembly(ZORProductObject* father, const std::string& name,
                                 const ZORMathTransformation& position) {
  if (!father) return nullptr;
  return NewInstance(father, nullptr, nullptr, name, position);
}

ZORPathElement* PathTo(ZORBaseUnknown* object, std::initializer_list<ZORProductObject*> instances) {
  return ZORBuildModelPath(Model(object), std::vector<ZORProductObject*>(instances), false);
}

ZORPathElement* PathInActivePart(ZORBaseUnknown* object) {
  return ZORBuildModelPath(Model(object), {}, true);
}

ZORBRepElement* Face(ZORFeatureObject* f, int k) {
  // `k` counts from 1 and SubElement from 0. The test comes before the cast, which would turn a
  // negative index into a huge one.
  return f && k >= 1 ? f->SubElement(2, static_cast<std::uint32_t>(k - 1)) : nullptr;
}
ZORBRepElement* Edge(ZORFeatureObject* f, int k) {
  return f && k >= 1 ? f->SubElement(1, static_cast<std::uint32_t>(k - 1)) : nullptr;
}
ZORBRepElement* Vertex(ZORFeatureObject* f, int k) {
  return f && k >= 1 ? f->SubElement(0, static_cast<std::uint32_t>(k - 1)) : nullptr;
}

ZORRSurObject* RSur(ZORFeatureObject* feature) {
  return feature ? new ZORRSurObject(feature) : nullptr;
}

void SetShapeObject(ZORProductObject* product, ZORBaseUnknown* shape) {
  if (product) product->SetShapeObject(shape);
}

void SetMaterial(ZORBaseUnknown* object, double kgPerM3) {
  ZORModelObject* m = Model(object);
  // The cast only tests whether the object can bear a material; others are ignored.
  if (dynamic_cast<ZORMaterialBearer*>(m)) m->SetMaterial(kgPerM3);
}

void SetAlias(ZORBaseUnknown* object, const std::string& alias) {
  if (ZORModelObject* m = Model(object)) m->SetAliasText(alias);
}

void SetNotMeasurable(ZORBaseUnknown* object, bool notMeasurable) {
  if (ZORModelObject* m = Model(object)) m->notMeasurable = notMeasurable;
}

void SetMeasurableKind(ZORBaseUnknown* object, int kind) {
  if (ZORModelObject* m = Model(object)) m->measurableKindOverride = kind;
}

void SetWorkMode(ZORProductObject* product, const std::string& mode) {
  if (product) product->workMode = mode;
}

void SetUnloaded(ZORProductObject* instance, bool unloaded) {
  if (instance) instance->unloaded = unloaded;
}

void OnSurfaceResults(std::function<void(ZORBaseUnknown*)> callback) {
  // Replaces the callback set before; there is only one per model state.
  ZORModel().onSurfaceResults = std::move(callback);
}

KELDOModel* NewLegacyModel() { return new KELDOModel(); }

ZORLegacyCompound* NewLegacyCompound(KELDOModel* model, const double placement[12],
                                     ZORPolyGeometry geometry) {
  if (!model || !placement) return nullptr;
  return new ZORLegacyCompound(model, placement,
                               std::make_shared<const ZORPolyGeometry>(std::move(geometry)));
}

}  // namespace zhost
