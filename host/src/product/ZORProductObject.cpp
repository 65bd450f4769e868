/*
 * Implements products, parts and bodies, the three upper levels of the model tree. A product
 * places a shared reference and part, and takes shape, geometry and measure items from the part. A
 * part gathers its bodies, solid ones before sets, and a body gathers those children whose shape
 * no later feature took in. Densities fall back from body to part and, for measuring, to the
 * product. Several methods rely on the same filters and order, so a change to one must be carried
 * to the others.
 */
#include <cstring>

#include "product/ZORModelObjects.h"
#include "zhost/Inject.h"

ZORProductObject::ZORProductObject(ZORDocument* document, ZORProductObject* reference,
                                   ZORPartObject* part)
    : ZORImplements("ASMPRODUCT", document), reference_(reference), part_(part) {
  DeclareClassKind("ZORProductObject");
  if (reference_) reference_->AddRef();
  if (part_) part_->AddRef();
}

ZORProductObject::~ZORProductObject() {
  if (part_) {
    // The part may outlive this product, so its back pointer is cleared while the part is still
    // held.
    if (part_->RootProduct() == this) part_->SetRootProduct(nullptr);
    part_->Release();
  }
  if (reference_) reference_->Release();
  if (shape_) shape_->Release();
}

void ZORProductObject::SetShapeObject(ZORBaseUnknown* shape) {
  // Taking the new reference first keeps the object alive when the same shape is set again.
  if (shape) shape->AddRef();
  if (shape_) shape_->Release();
  shape_ = shape;
}

ZORProductObject* ZORProductObject::FatherProduct() const {
  return dynamic_cast<ZORProductObject*>(father_);
}

ZORIProduct* ZORProductObject::GetReferenceProduct() {
  return referenceAbsent ? nullptr : Reference();
}

// Returns null, not an empty list, when nothing matches or no interface name is given. The caller
// must test for null and delete the list.
ZORListValZORBaseUnknown_var* ZORProductObject::GetChildren(const char* ifaceName) {
  auto* list = new ZORListValZORBaseUnknown_var();
  for (ZORModelObject* child : children_) {
    void* p = nullptr;
    if (!ifaceName || ZOR_FAILED(child->QueryInterface(ifaceName, &p)) || !p) continue;
    child->Release();
    list->Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(child)));
  }
  if (list->Size() == 0) {
    delete list;
    return nullptr;
  }
  return list;
}

int ZORProductObject::InstancesOf(const ZORProductObject* reference) const {
  // Counts only the children adopted since the last call: with 3 counted and 2 added, just indexes
  // 3 and 4 are visited. This holds while children_ only grows at its end and counted children
  // keep their reference.
  for (; countedChildren_ < children_.size(); ++countedChildren_)
    if (auto* p = dynamic_cast<ZORProductObject*>(children_[countedChildren_]))
      ++instancesOf_[p->Reference()];
  const auto found = instancesOf_.find(reference);
  return found == instancesOf_.end() ? 0 : found->second;
}

int ZORProductObject::GetChildrenCount() { return static_cast<int>(children_.size()); }

ZORIProduct* ZORProductObject::GetFatherProduct() { return FatherProduct(); }

// Gives 1 as soon as this product or one below it has geometry; the argument has no influence.
int ZORProductObject::GetShapeStatus(int) {
  if (ZORPartObject* part = ShapePart()) {
    if (part->Geometry()) return 1;
  }
  for (ZORModelObject* child : children_)
    if (auto* p = dynamic_cast<ZORProductObject*>(child); p && p->GetShapeStatus(-1)) return 1;
  return 0;
}

ZORBaseUnknown* ZORProductObject::GetPart(int) {
  ZORPartObject* part = ShapePart();
  if (!part) return nullptr;
  return &static_cast<ZORBaseUnknown&>(*part);
}

ZORMathTransformation ZORProductObject::AbsolutePosition() const {
  ZORMathTransformation t;
  // Each father's transformation goes on the left, so the innermost placement applies first and
  // the root's last. An instance at x = 10 in a father at x = 100, without rotation, ends at x =
  // 110.
  for (const ZORProductObject* p = this; p; p = p->FatherProduct()) t = p->local_ * t;
  return t;
}

ZORResult ZORProductObject::GetAbsPosition(ZORMathTransformation& out) {
  out = ZORMathTransformation();
  zhost::Fault f = zhost::detail::Injected("movable.absPosition", this);
  if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) return E_FAIL;
  out = AbsolutePosition();
  if (f.kind == zhost::Fault::Kind::Code) return f.code;
  return S_OK;
}

ZORBaseUnknown* ZORProductObject::GetShapeObject() {
  ZORPartObject* part = ShapePart();
  // The separately set shape counts only for a loaded product without a part; when part_ is set
  // but ShapePart() gives none, the answer is null.
  if (!part) return part_ || unloaded ? nullptr : shape_;
  return &static_cast<ZORBaseUnknown&>(*part);
}

ZORResult ZORProductObject::GetShapeRepresentation(int*, int) {
  return ShapePart() ? S_OK : E_FAIL;
}

ZORResult ZORProductObject::GetShapeRepresentationName(ZORUnicodeString& name, int*, int) {
  name = ZORUnicodeString();
  if (!ShapePart()) return E_FAIL;
  name = ZORUnicodeString("Default");
  return S_OK;
}

ZORBaseUnknown* ZORProductObject::GetLinkable(const char* name) {
  // Accepts the same name that GetShapeRepresentationName reports.
  if (!name || std::strcmp(name, "Default") != 0) return nullptr;
  return GetShapeObject();
}

// Covers this product's part alone, in the part's own coordinates: neither local_ nor child
// products enter.
std::shared_ptr<const ZORPolyGeometry> ZORProductObject::Geometry() {
  return ShapePart() ? ShapePart()->Geometry() : nullptr;
}

// Unlike the base class, this does not climb, so a material on a father product does not reach its
// instances.
double ZORProductObject::EffectiveDensity() { return material_ ? material_->Density() : -1.0; }

ZORMeasurableData ZORProductObject::Measurable() {
  ZORMeasurableData d;
  d.kind = 2;
  return d;
}

void ZORProductObject::MeasureItems(int granularity, std::vector<ZORMeasureItem>& out) {
  if (ZORPartObject* part = ShapePart()) part->PartItems(granularity, alias_, EffectiveDensity(), out);
}

// ---------------------------------------------------------------- parts
ZORPartObject::ZORPartObject(ZORDocument* document) : ZORImplements("MechanicalPart", document) {
  DeclareClassKind("ZORPartObject");
}
ZORPartObject::~ZORPartObject() = default;

ZORBaseUnknown* ZORPartObject::GetProduct() {
  if (!product_) return nullptr;
  return &static_cast<ZORBaseUnknown&>(*product_);
}

ZORBaseUnknown* ZORPartObject::GetCurrentFeature() {
  ZORModelObject* current = current_ ? current_ : MainBody();
  return current;
}

ZORResult ZORPartObject::SetCurrentFeature(ZORBaseUnknown* feature) {
  auto* model = dynamic_cast<ZORModelObject*>(ZORIdentityOf(feature));
  // The current feature must belong to this part and cannot be the part itself; a refused call
  // leaves the former one in place.
  if (!model || model == this || model->OwningPart() != this) return E_FAIL;
  current_ = model;
  return S_OK;
}

std::vector<ZORModelObject*> ZORPartObject::BodiesInTreeOrder() const {
  std::vector<ZORModelObject*> bodies;
  bodies.reserve(children_.size());
  // Two passes put solid bodies before sets and keep the child order within each group: set A,
  // body B, set C, body D becomes B, D, A, C.
  for (const bool solid : {true, false})
    for (ZORModelObject* child : children_) {
      auto* body = dynamic_cast<ZORBodyObject*>(child);
      if (body && body->IsSolidBody() == solid) bodies.push_back(child);
    }
  return bodies;
}

ZORResult ZORPartObject::GetMainBody(const ZORUnicodeString&, ZORBaseUnknown_var& out) {
  out = MainBody();
  return out ? S_OK : E_FAIL;
}

ZORResult ZORPartObject::GetAllBodies(const ZORUnicodeString&, ZORListValZORBaseUnknown_var& out) {
  for (ZORModelObject* body : BodiesInTreeOrder())
    out.Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(body)));
  return S_OK;
}

std::shared_ptr<const ZORPolyGeometry> ZORPartObject::Geometry() {
  ZORGeometryUnion geometry;
  // Same order as BodiesInTreeOrder, so the faces of the merged mesh follow the bodies as listed.
  // Children that are no bodies are left out.
  for (const bool solid : {true, false}) // bodies then sets, in tree order
    for (ZORModelObject* child : children_) {
      auto* body = dynamic_cast<ZORBodyObject*>(child);
      if (body && body->IsSolidBody() == solid) geometry.Add(body->Geometry());
    }
  return geometry.Merged();
}

double ZORPartObject::EffectiveDensity() { return material_ ? material_->Density() : -1.0; }

ZORMeasurableData ZORPartObject::Measurable() {
  ZORMeasurableData d;
  d.kind = 2;
  return d;
}

void ZORPartObject::MeasureItems(int granularity, std::vector<ZORMeasureItem>& out) {
  PartItems(granularity, alias_, -1.0, out);
}

// Granularity 0 yields the main body alone, under the name given by the caller; other values yield
// one item per body under its own alias.
void ZORPartObject::PartItems(int granularity, const std::string& soleName, double outerDensity,
                              std::vector<ZORMeasureItem>& out) {
  // The body's or part's density wins over the outer one: -1.0 inside with 7850 on the product
  // gives 7850, while 2700 on the part stays 2700.
  auto withOuter = [outerDensity](double d) { return d > 0.0 ? d : outerDensity; };
  if (granularity == 0) {
    if (ZORModelObject* main = MainBody())
      out.push_back({main->Geometry(), withOuter(main->EffectiveDensity()), soleName});
    return;
  }
  for (ZORModelObject* body : BodiesInTreeOrder())
    out.push_back({body->Geometry(), withOuter(body->EffectiveDensity()), body->AliasText()});
}

// ---------------------------------------------------------------- bodies and sets
ZORBodyObject::ZORBodyObject(const char* lateType, ZORDocument* document)
    : ZORImplements(lateType, document) {
  DeclareClassKind("ZORBodyObject");
}
ZORBodyObject::~ZORBodyObject() = default;

bool ZORBodyObject::IsSolidBody() const { return std::strcmp(IsA(), "MechanicalTool") == 0; }

ZORResult ZORBodyObject::GetResults(const ZORUnicodeString&, ZORListValZORBaseUnknown_var& out) {
  // A solid body is its own single result, whereas a set answers with its remaining children.
  if (IsSolidBody()) {
    out.Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(this)));
    return S_OK;
  }
  for (ZORModelObject* child : children_)
    if (!TakenIn(child)) out.Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(child)));
  return S_OK;
}

// A feature whose shape a later feature took in is no longer in the result.
bool ZORBodyObject::TakenIn(ZORModelObject* child) {
  auto* feature = dynamic_cast<ZORFeatureObject*>(child);
  return feature && feature->Successor();
}

std::shared_ptr<const ZORPolyGeometry> ZORBodyObject::Geometry() {
  ZORGeometryUnion geometry;
  const bool solid = IsSolidBody();
  for (ZORModelObject* child : children_) {
    if (TakenIn(child)) continue;
    auto g = child->Geometry();
    // In a solid body, open surfaces and wires do not count; a set keeps them.
    if (solid && !(g && g->ClosedShellCount() > 0)) continue;
    geometry.Add(std::move(g));
  }
  return geometry.Merged();
}

// Gives the index of the child's first face in the mesh from Geometry(), or -1 when the child adds
// nothing to it. In a solid body with closed children of 6 and 4 faces and an open one between
// them, the last starts at 6. The tests must match those in Geometry(), or the indexes drift.
long ZORBodyObject::FirstFaceOf(ZORModelObject* child) {
  long first = 0;
  for (ZORModelObject* c : children_) {
    if (TakenIn(c)) {
      if (c == child) return -1;
      continue;
    }
    auto g = c->Geometry();
    const bool merged = g && !g->IsEmpty() && (!IsSolidBody() || g->ClosedShellCount() > 0);
    if (c == child) return merged ? first : -1;
    if (merged) first += static_cast<long>(g->FaceCount());
  }
  return -1;
}

double ZORBodyObject::EffectiveDensity() {
  if (material_) return material_->Density();
  // Asks the part directly, so a material on an object between body and part is passed over.
  ZORPartObject* part = OwningPart();
  return part ? part->EffectiveDensity() : -1.0;
}

ZORMeasurableData ZORBodyObject::Measurable() {
  ZORMeasurableData d;
  auto g = Geometry();
  if (IsSolidBody())
    d.kind = g && g->ClosedShellCount() > 0 ? 5 : 0;
  else
    d.kind = g ? 7 : 0;
  return d;
}
