// The features made by the shape-design and axis-system factories of a part,
// the removal of a child from a part, body or set, and the feature modeler's
// father and pre-update of model objects.
#include "partdesign/ZORShapeDesignObjects.h"

#include <algorithm>
#include <cmath>

#include "../product/ZORModelState.h"
#include "feature/ZORSpecNewEvents.h"
#include "knowledge/ZORParmDictionary.h"
#include "modeler/ZORPolyShapes.h"
#include "object/ZOREventSubscriber.h"
#include "object/ZORMetaClass.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

// Null when the modeler refuses the point; NewPoint relies on this to detect a failed creation.
std::shared_ptr<const ZORPolyGeometry> PointGeometry(const ZORMathPoint& p) {
  auto g = std::make_shared<ZORPolyGeometry>();
  if (ZOR_FAILED(zhost::geom::PointAt({p.GetX(), p.GetY(), p.GetZ()}, *g))) return nullptr;
  return g;
}

// Coincident ends give null rather than a line of zero length. Creation then fails, while a
// rebuild keeps the previous line.
std::shared_ptr<const ZORPolyGeometry> LineGeometry(const ZORMathPoint& a, const ZORMathPoint& b) {
  if (a.DistanceTo(b) <= 0.0) return nullptr;
  const zhost::geom::Vec3 ends[2] = {{a.GetX(), a.GetY(), a.GetZ()}, {b.GetX(), b.GetY(), b.GetZ()}};
  auto g = std::make_shared<ZORPolyGeometry>();
  if (ZOR_FAILED(zhost::geom::Wire(ends, *g))) return nullptr;
  return g;
}

// Exact comparison, vertex by vertex in order, with no tolerance: even a tiny move counts as a
// change. Two null geometries are equal, a null and a real one are not.
bool SameVertices(const ZORPolyGeometry* a, const ZORPolyGeometry* b) {
  if (!a || !b) return a == b;
  if (a->VertexCount() != b->VertexCount()) return false;
  for (std::uint32_t i = 0; i < a->VertexCount(); ++i) {
    const auto& u = a->Vertex(i);
    const auto& v = b->Vertex(i);
    if (u.x != v.x || u.y != v.y || u.z != v.z) return false;
  }
  return true;
}

// Joins the names from the outermost father down: Point.1 inside Body inside Part gives
// Part/Body/Point.1.
std::string TreeId(ZORModelObject* o) {
  std::string id = o->AliasText();
  for (ZORModelObject* f = o->Father(); f; f = f->Father()) id = f->AliasText() + "/" + id;
  return id;
}

// Relies on the Kind enumerators converting to 0 for a point and 1 for a line, with any other
// value taken as an axis system. The names must match those used by the default rows, whereas the
// display names below may differ, as "Axis System" with its space does.
const char* LateTypeOf(int kind) { return kind == 0 ? "Point" : kind == 1 ? "Line" : "AxisSystem"; }
const char* AliasBase(int kind) { return kind == 0 ? "Point" : kind == 1 ? "Line" : "Axis System"; }

void Value(ZORMoxParmObject* p, double v) { p->SetStoredValue(v); }

}  // namespace

// ---------------------------------------------------------------- driven features
ZORDrivenFeatureObject::ZORDrivenFeatureObject(Kind kind, ZORPartObject* part,
                                               std::shared_ptr<const ZORPolyGeometry> g)
    : ZORImplements(LateTypeOf(static_cast<int>(kind)), part->GetDocument(), std::move(g)),
      kind_(kind) {
  // The part must not be null, since its document is read in the initializer list; the factory
  // functions check this first. The alias joins base name and next number, so a 3 gives Point.3.
  // The session id set here is provisional and is replaced by the full tree path on insertion.
  DeclareClassKind("ZORDrivenFeatureObject");
  ZORDeclareLateType(IsA(), "ZORFeature");
  const char* base = AliasBase(static_cast<int>(kind));
  SetAliasText(std::string(base) + "." + std::to_string(part->NextNumber(base)));
  zhost::detail::SetSessionId(this, part->AliasText() + "/" + AliasText());
}

// Undoes what the factories set up. Watching stops before each parameter is released, since that
// release may be the last. A line also removes itself from the lists of its end points, which hold
// plain pointers and would otherwise rebuild a destroyed line.
ZORDrivenFeatureObject::~ZORDrivenFeatureObject() {
  for (ZORMoxParmObject* p : parms_) {
    p->RemoveWatcher(this);
    p->Release();
  }
  for (ZORDrivenFeatureObject*& end : ends_) {
    if (!end) continue;
    end->lines_.erase(std::remove(end->lines_.begin(), end->lines_.end(), this), end->lines_.end());
    end->Release();
    end = nullptr;
  }
}

// Takes either three parameters or none; one or two are refused. With parameters the position
// comes from them and the given point is not used.
ZORDrivenFeatureObject* ZORDrivenFeatureObject::NewPoint(ZORPartObject* part, const ZORMathPoint& at,
                                                         ZORMoxParmObject* x, ZORMoxParmObject* y,
                                                         ZORMoxParmObject* z) {
  if (!part) return nullptr;
  const bool driven = x || y || z;
  if (driven && !(x && y && z)) return nullptr;
  auto* f = new ZORDrivenFeatureObject(Kind::Point, part, nullptr);
  f->at_ = at;
  if (driven) {
    for (ZORMoxParmObject* p : {x, y, z}) {
      p->AddRef();
      p->AddWatcher(f);
      f->parms_.push_back(p);
    }
  }
  // Runs after the parameters are in place because it reads the position from them. If no geometry
  // results, the release destroys the feature and its destructor gives back the watchers and
  // references.
  f->Rebuild();
  if (!f->Geometry()) {
    f->Release();
    return nullptr;
  }
  return f;
}

// A fixed line: it has no end features, so Rebuild leaves it alone. An empty name keeps the
// numbered alias from the constructor.
ZORDrivenFeatureObject* ZORDrivenFeatureObject::NewLine(ZORPartObject* part, const ZORMathPoint& from,
                                                        const ZORMathPoint& to,
                                                        const std::string& name) {
  if (!part) return nullptr;
  auto g = LineGeometry(from, to);
  if (!g) return nullptr;
  auto* f = new ZORDrivenFeatureObject(Kind::Line, part, g);
  if (!name.empty()) f->SetAliasText(name);
  return f;
}

// A line that follows its two point features. The same feature twice is refused here, and two
// different points at one position are refused by LineGeometry.
ZORDrivenFeatureObject* ZORDrivenFeatureObject::NewLine(ZORPartObject* part,
                                                        ZORDrivenFeatureObject* from,
                                                        ZORDrivenFeatureObject* to) {
  if (!part || !from || !to || from == to || !from->IsPointFeature() || !to->IsPointFeature()) return nullptr;
  auto g = LineGeometry(from->PointValue(), to->PointValue());
  if (!g) return nullptr;
  auto* f = new ZORDrivenFeatureObject(Kind::Line, part, g);
  for (int i = 0; i < 2; ++i) {
    ZORDrivenFeatureObject* end = i == 0 ? from : to;
    // Ownership runs one way: the line holds a reference on each end, while the end keeps only a
    // plain pointer back. A point therefore outlives its lines, and no reference cycle arises.
    end->AddRef();
    end->lines_.push_back(f);
    f->ends_[i] = end;
  }
  return f;
}

// Refuses a direction of zero length, then creates twelve parameters of its own. Their order is
// origin, then first, second and third direction, three components each; Rebuild and Parameters
// depend on it.
ZORDrivenFeatureObject* ZORDrivenFeatureObject::NewAxisSystem(ZORPartObject* part,
                                                              const ZORMathAxis& axis,
                                                              ZORBaseUnknown* ownerContainer) {
  if (!part) return nullptr;
  const ZORMathVector dirs[3] = {axis.GetFirstDirection(), axis.GetSecondDirection(),
                                 axis.GetThirdDirection()};
  for (const ZORMathVector& d : dirs)
    if (d.Norm() <= 0.0) return nullptr;
  auto* f = new ZORDrivenFeatureObject(Kind::AxisSystem, part, nullptr);
  static const char* const kNames[12] = {"OriginX", "OriginY", "OriginZ", "XAxisX", "XAxisY", "XAxisZ",
                                         "YAxisX",  "YAxisY",  "YAxisZ",  "ZAxisX", "ZAxisY", "ZAxisZ"};
  const ZORMathPoint o = axis.GetOrigin();
  // Origin coordinates are stored scaled by 0.001 and directions unscaled. An origin X of 25 is
  // held as 0.025, and Rebuild multiplies it by 1000 to get 25 again.
  const double values[12] = {o.GetX() * 0.001, o.GetY() * 0.001, o.GetZ() * 0.001,
                             dirs[0].GetX(),   dirs[0].GetY(),   dirs[0].GetZ(),
                             dirs[1].GetX(),   dirs[1].GetY(),   dirs[1].GetZ(),
                             dirs[2].GetX(),   dirs[2].GetY(),   dirs[2].GetZ()};
  for (int i = 0; i < 12; ++i) {
    auto* p = new ZORMoxParmObject(f->AliasText() + "\\" + kNames[i],
                                   i < 3 ? ZORParmDictionary::FindMagnitude("LENGTH") : nullptr);
    // The value is set before the feature starts watching, so filling in the parameters does not
    // trigger a rebuild for each one.
    Value(p, values[i]);
    p->SetOwnerContainer(ownerContainer);
    p->AddWatcher(f);
    f->parms_.push_back(p);  // the creator's reference passes to the axis system
  }
  f->Rebuild();
  return f;
}

// Shares the caller's parameters, hence the added references. All twelve are checked before
// anything is created, so a refusal leaves nothing to undo. The first three must use the stored
// scale, where 0.025 means 25.
ZORDrivenFeatureObject* ZORDrivenFeatureObject::NewAxisSystem(ZORPartObject* part,
                                                              ZORMoxParmObject* const twelve[12]) {
  if (!part || !twelve) return nullptr;
  for (int i = 0; i < 12; ++i)
    if (!twelve[i]) return nullptr;
  auto* f = new ZORDrivenFeatureObject(Kind::AxisSystem, part, nullptr);
  for (int i = 0; i < 12; ++i) {
    twelve[i]->AddRef();
    twelve[i]->AddWatcher(f);
    f->parms_.push_back(twelve[i]);
  }
  f->Rebuild();
  return f;
}

// One class serves points, lines and axis systems, so the point and line interfaces are hidden
// from the other kinds here. The name must not be null.
void* ZORDrivenFeatureObject::BuiltInInterface(const char* ifaceName) {
  if (std::strcmp(ifaceName, "ZORITOVPoint") == 0 && kind_ != Kind::Point) return nullptr;
  if (std::strcmp(ifaceName, "ZORITOVLine") == 0 && kind_ != Kind::Line) return nullptr;
  return ZORImplements::BuiltInInterface(ifaceName);
}

// Three parameters mark a driven point, whose stored values are scaled up by 1000; a fixed point
// returns its position unscaled. Other kinds get a default point.
ZORMathPoint ZORDrivenFeatureObject::PointValue() const {
  if (kind_ != Kind::Point) return ZORMathPoint();
  if (parms_.size() == 3)
    return ZORMathPoint(parms_[0]->StoredValue() * 1000.0, parms_[1]->StoredValue() * 1000.0,
                        parms_[2]->StoredValue() * 1000.0);
  return at_;
}

// The handles are cleared before the kind is checked, so a failure with a valid array leaves
// twelve nulls.
ZORResult ZORDrivenFeatureObject::Parameters(ZORIMoxParm_var* twelve) {
  if (!twelve) return E_FAIL;
  for (int i = 0; i < 12; ++i) twelve[i] = nullptr;
  if (kind_ != Kind::AxisSystem || parms_.size() != 12) return E_FAIL;
  for (int i = 0; i < 12; ++i) twelve[i] = static_cast<ZORIMoxParm*>(parms_[static_cast<size_t>(i)]);
  return S_OK;
}

// Recomputes the feature from its parameters or end points and reports a change only if the result
// differs. Factories call it once for the first build, where no earlier shape exists and so
// nothing is reported.
void ZORDrivenFeatureObject::Rebuild() {
  if (kind_ == Kind::AxisSystem) {
    // Guards against a rebuild before all twelve parameters are attached, as indexing below
    // assumes them.
    if (parms_.size() != 12) return;
    auto v = [&](int i) { return parms_[static_cast<size_t>(i)]->StoredValue(); };
    ZORMathAxis axis(ZORMathPoint(v(0) * 1000.0, v(1) * 1000.0, v(2) * 1000.0),
                     ZORMathVector(v(3), v(4), v(5)), ZORMathVector(v(6), v(7), v(8)),
                     ZORMathVector(v(9), v(10), v(11)));
    // The old axis must be read before SetAxis overwrites it, or the comparison would find no
    // change.
    const bool had = HasAxis();
    const ZORMathAxis old = AxisValue();
    auto same = [](const ZORMathAxis& a, const ZORMathAxis& b) {
      return a.GetOrigin().DistanceTo(b.GetOrigin()) == 0.0 &&
             (a.GetFirstDirection() - b.GetFirstDirection()).Norm() == 0.0 &&
             (a.GetSecondDirection() - b.GetSecondDirection()).Norm() == 0.0 &&
             (a.GetThirdDirection() - b.GetThirdDirection()).Norm() == 0.0;
    };
    SetAxis(axis);
    if (had && !same(old, axis)) Modified();
    return;
  }
  std::shared_ptr<const ZORPolyGeometry> g;
  if (kind_ == Kind::Point) {
    g = PointGeometry(PointValue());
  } else if (ends_[0] && ends_[1]) {
    g = LineGeometry(ends_[0]->PointValue(), ends_[1]->PointValue());
    if (!g) return;  // coincident points: the line stays where it was
  } else {
    return;  // a fixed line
  }
  std::shared_ptr<const ZORPolyGeometry> old = Geometry();
  // Stops the chain when nothing moved, so revaluating a parameter to the same number marks
  // nothing out of date and does not touch dependent lines.
  if (old && SameVertices(old.get(), g.get())) return;
  SetGeometry(g);
  if (old) Modified();
  // Works on a copy so that changes to the list during the loop do not invalidate the iteration.
  // The recursion ends at the lines, because only points are accepted as ends and so a line has no
  // dependents.
  const std::vector<ZORDrivenFeatureObject*> lines = lines_;
  for (ZORDrivenFeatureObject* line : lines) line->Rebuild();
}

// Marks this feature and its fathers, up to and including the part, as out of date and raises
// their stamps. Only the feature itself sends the modify event, and it does so before the fathers
// are marked. A feature not yet inserted, or whose document is not open, reports nothing.
void ZORDrivenFeatureObject::Modified() {
  if (!Father() || !PartIfOpen()) return;
  ZORPartObject* part = OwningPart();
  for (ZORModelObject* o = this; o; o = o->Father()) {
    auto* spec = dynamic_cast<ZORSpecModelObject*>(o);
    if (!spec) break;
    spec->SetUpToDate(0);
    spec->IncrementStamp();
    if (o == this) ZORDispatchCallbacks(this, ZORSpecNewEvents::ModifyEvent());
    if (o == part) break;
  }
}

// Callback from a watched parameter. Which one changed does not matter, since Rebuild reads them
// all again.
void ZORDrivenFeatureObject::ParmValuated(ZORMoxParmObject*) { Rebuild(); }

// Looks for the document among the session's open ones by comparing addresses, and uses it only
// after a match. The stored pointer is thus not followed when the session no longer lists it.
ZORPartObject* ZORDrivenFeatureObject::PartIfOpen() const {
  if (!document_) return nullptr;
  zhost::Session* session = zhost::Session::Current();
  ZORModelState* state = session ? session->Find<ZORModelState>() : nullptr;
  if (!state) return nullptr;
  for (ZORDocument* doc : state->documents)
    if (doc == document_ && doc->IsOpen()) return doc->Part();
  return nullptr;
}

// Picks the body to insert into: the current feature if it is a body, else its direct father if
// that is one, else the main body. With a pad current inside a second body, the new feature lands
// in that second body. A feature that already has a father stays where it is and reports success.
ZORResult ZORDrivenFeatureObject::InsertUnderCurrentFeature() {
  if (Father()) return S_OK;
  ZORPartObject* part = PartIfOpen();
  if (!part) return E_FAIL;
  auto* current = dynamic_cast<ZORModelObject*>(ZORIdentityOf(part->GetCurrentFeature()));
  auto* body = dynamic_cast<ZORBodyObject*>(current);
  if (!body && current) body = dynamic_cast<ZORBodyObject*>(current->Father());
  if (!body) body = dynamic_cast<ZORBodyObject*>(part->MainBody());
  if (!body) return E_FAIL;
  AddRef();  // the body's reference
  body->AdoptChild(this);
  if (ZORContainerObject* root = part->GetDocument()->RootContainer()) root->AddMember(this);
  // Must follow the adoption, because the path is built by walking up the fathers.
  zhost::detail::SetSessionId(this, TreeId(this));
  return S_OK;
}

// The descendants and the reference object are ignored and the mode is only logged; the position
// depends on the current feature alone.
ZORResult ZORDrivenFeatureObject::InsertInProceduralView(const ZORIDescendants_var&, int mode,
                                                         const ZORISpecObject_var&) {
  zhost::detail::AppendLog("partdesign", "ProceduralView", this, std::to_string(mode));
  return InsertUnderCurrentFeature();
}

ZORResult ZORDrivenFeatureObject::SetContextualMode(int mode) {
  zhost::detail::AppendLog("partdesign", "ContextualManager1", this, std::to_string(mode));
  return S_OK;
}

// ---------------------------------------------------------------- removal
bool ZORModelObject::DetachChild(ZORModelObject* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return false;
  children_.erase(it);
  child->father_ = nullptr;
  return true;
}

namespace {
// Takes the whole subtree out of the container, descendants first, because members below the
// removed child are registered there too.
void LeaveContainer(ZORContainerObject* root, ZORModelObject* o) {
  for (ZORModelObject* c : o->Children()) LeaveContainer(root, c);
  root->RemoveMember(o);
}
// True for the top object itself as well as for anything below it.
bool Within(ZORModelObject* o, ZORModelObject* top) {
  for (; o; o = o->Father())
    if (o == top) return true;
  return false;
}
}  // namespace

// Accepts only a direct child of the given father; a deeper descendant fails with E_FAIL and is
// not logged.
ZORResult ZORRemoveModelChild(ZORModelObject* father, ZORBaseUnknown* child) {
  auto* c = dynamic_cast<ZORModelObject*>(ZORIdentityOf(child));
  if (!father || !c || c->Father() != father) return E_FAIL;
  zhost::detail::AppendLog("partdesign", "RemoveChild", father, c->AliasText());
  c->AddRef();  // kept while it leaves
  // Done while the child is still linked, since Within climbs the father chain. If the current
  // feature is the child or lies below it, the part would otherwise go on pointing into the
  // removed branch.
  if (ZORPartObject* part = father->OwningPart()) {
    auto* current = dynamic_cast<ZORModelObject*>(ZORIdentityOf(part->GetCurrentFeature()));
    if (current && Within(current, c)) part->ResetCurrentFeature();
  }
  if (ZORDocument* doc = c->GetDocument())
    if (ZORContainerObject* root = doc->RootContainer()) LeaveContainer(root, c);
  father->DetachChild(c);
  c->LeaveDocument();
  // Two references go: the one the father held and the one added above. The child is destroyed
  // here unless someone else still holds it.
  c->Release();  // the father's reference
  c->Release();  // ours
  return S_OK;
}

// ---------------------------------------------------------------- feature modeler
ZORISpecObject* ZORSpecModelObject::GetFather() {
  auto* father = dynamic_cast<ZORSpecModelObject*>(Father());
  if (!father) return nullptr;
  father->AddRef();
  return father;
}

// Injected faults differ in what they leave behind: Fail and Null return before the log entry is
// written, while Code is logged first and then returns its own code.
ZORResult ZORSpecModelObject::PreUpdate(void*) {
  zhost::Fault f = zhost::detail::Injected("spec.preUpdate", this);
  if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) return E_FAIL;
  zhost::detail::AppendLog("feature", "PreUpdate", this, "");
  if (f.kind == zhost::Fault::Kind::Code) return f.code;
  return S_OK;
}

// Hands out the root container only if it belongs to this very part. No reference is added here.
ZORBaseUnknown* ZORPartObject::GetFeatContainer() {
  if (!document_) return nullptr;
  ZORContainerObject* root = document_->RootContainer();
  if (!root || root->GetPart() != static_cast<ZORBaseUnknown*>(static_cast<ZORIPrtPart*>(this)))
    return nullptr;
  return &static_cast<ZORIContainer&>(*root);
}
