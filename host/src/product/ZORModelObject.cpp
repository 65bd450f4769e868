/*
 * Implements the base of the model tree, its materials, the containers that list members, and the
 * measurable interfaces. A father owns its children and each child points back without a
 * reference; density is searched upwards through the fathers, while geometry is gathered downwards
 * from the children. Each measurable getter takes a fresh Measurable() record and succeeds only
 * for its matching shape, and BuiltInInterface uses the same record to decide which interfaces are
 * offered. Injected faults can replace a material's normal density answer.
 */
#include <cmath>
#include <cstring>

#include "object/ZORMetaClass.h"
#include "product/ZORModelObjects.h"
#include "zhost/Log.h"
#include "zhost/Inject.h"

namespace {

// A measurable moved into an axis system: a stand-alone object with the
// moved data.
class ZORPlacedMeasurable : public ZORModelObject {
 public:
  explicit ZORPlacedMeasurable(const ZORMeasurableData& data)
      : ZORModelObject("ZORPlacedMeasurable", nullptr), data_(data) {}
  ZORMeasurableData Measurable() override { return data_; }

 private:
  ZORMeasurableData data_;
};

// A zero vector comes back unchanged, which avoids a division by zero; (0, 3, 4) has norm 5 and
// gives (0, 0.6, 0.8).
ZORMathVector Unit(const ZORMathVector& v) {
  double n = v.Norm();
  return n > 0.0 ? v / n : v;
}

}  // namespace

// ---------------------------------------------------------------- material
ZORMaterialObject::ZORMaterialObject(double kgPerM3)
    : ZORImplements("ZORMaterial"), density_(kgPerM3) {
  DeclareClassKind("ZORMaterialObject");
}
ZORMaterialObject::~ZORMaterialObject() = default;

ZORResult ZORMaterialObject::GetDensity(double& kgPerM3) {
  kgPerM3 = 0.0;
  zhost::Fault f = zhost::detail::Injected("material.density", this);
  // Fail and Null leave the density at 0.0, while a Code fault further down returns its code with
  // the real density filled in.
  if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) return E_FAIL;
  kgPerM3 = density_;
  if (f.kind == zhost::Fault::Kind::Code) return f.code;
  return S_OK;
}

// ---------------------------------------------------------------- model object
ZORModelObject::ZORModelObject(const char* lateType, ZORDocument* document)
    : ZORImplements(lateType), document_(document) {
  DeclareClassKind("ZORModelObject");
}

ZORModelObject::~ZORModelObject() {
  for (ZORModelObject* child : children_) {
    // A child that someone else still references outlives its father, so its back pointer must be
    // cleared before the release.
    child->father_ = nullptr;
    child->Release();
  }
  children_.clear();
  if (material_) material_->Release();
}

// Takes over the caller's reference: there is no AddRef here, and the destructor releases the
// child.
void ZORModelObject::AdoptChild(ZORModelObject* child) {
  if (!child) return;
  child->father_ = this;
  if (children_.empty()) children_.reserve(2);
  children_.push_back(child);
}

// The document pointer carries no reference, so the whole subtree has to drop it.
void ZORModelObject::LeaveDocument() {
  document_ = nullptr;
  for (ZORModelObject* child : children_) child->LeaveDocument();
}

ZORUnicodeString ZORModelObject::GetAlias() { return ZORUnicodeString(alias_.c_str()); }

std::shared_ptr<const ZORPolyGeometry> ZORModelObject::Geometry() {
  ZORGeometryUnion geometry;
  for (ZORModelObject* child : children_)
    geometry.Add(child->Geometry());
  return geometry.Merged();
}

// Climbs father by father and ends with null where no father is left.
ZORPartObject* ZORModelObject::OwningPart() { return father_ ? father_->OwningPart() : nullptr; }

void ZORModelObject::SetMaterial(double kgPerM3) {
  if (material_) material_->Release();
  material_ = new ZORMaterialObject(kgPerM3);
}

// The nearest material wins: with none here and 2700 on the father the answer is 2700. The value
// -1.0 means that no material was found on the way up.
double ZORModelObject::EffectiveDensity() {
  if (material_) return material_->Density();
  return father_ ? father_->EffectiveDensity() : -1.0;
}

ZORMeasurableData ZORModelObject::Measurable() { return {}; }

void ZORModelObject::MeasureItems(int, std::vector<ZORMeasureItem>& out) {
  out.push_back({Geometry(), EffectiveDensity(), alias_});
}

void* ZORModelObject::BuiltInInterface(const char* ifaceName) {
  // The measurable interfaces are offered by what the object is.
  if (std::strncmp(ifaceName, "ZORIMeasurable", 14) != 0)
    return ZORImplements::BuiltInInterface(ifaceName);
  const bool measurable = std::strcmp(ifaceName, "ZORIMeasurable") == 0;
  const bool point = std::strcmp(ifaceName, "ZORIMeasurablePoint") == 0;
  const bool line = std::strcmp(ifaceName, "ZORIMeasurableLine") == 0;
  const bool plane = std::strcmp(ifaceName, "ZORIMeasurablePlane") == 0;
  const bool axis = std::strcmp(ifaceName, "ZORIMeasurableAxisSystem") == 0;
  if (measurable || point || line || plane || axis) {
    ZORMeasurableData data = Measurable();
    using S = ZORMeasurableData::Shape;
    // The kind override can open ZORIMeasurable alone; the four shape interfaces still follow the
    // real shape. With kind 0 and an override of 5, ZORIMeasurable is offered but
    // ZORIMeasurablePoint is not unless the shape is a point.
    bool offered = measurable ? (data.kind != 0 || measurableKindOverride != 0)
                   : point    ? data.shape == S::Point
                   : line     ? data.shape == S::Line
                   : plane    ? data.shape == S::Plane
                              : data.shape == S::Axis;
    if (!offered) return nullptr;
  }
  return ZORImplements::BuiltInInterface(ifaceName);
}

ZORResult ZORModelObject::GetMeasurableKind(int& kind) {
  kind = measurableKindOverride ? measurableKindOverride : Measurable().kind;
  return kind ? S_OK : E_FAIL;
}

// Reads the data as coordinates within the axis system and returns a new object with the moved
// copy, which the caller must release. With standard directions and an axis origin of (10, 0, 0),
// a point at (1, 0, 0) lands at (11, 0, 0).
ZORResult ZORModelObject::PlacedIn(const ZORMathAxis& axis, ZORIMeasurable*& out) {
  out = nullptr;
  ZORMeasurableData data = Measurable();
  // The placed object answers from its data, so the override has to be written there to survive
  // the move.
  if (measurableKindOverride) data.kind = measurableKindOverride;
  if (!data.kind) return E_FAIL;
  ZORMathTransformation t(ZORMath3x3Matrix(axis.GetFirstDirection(), axis.GetSecondDirection(),
                                           axis.GetThirdDirection()),
                          ZORMathVector(axis.GetOrigin()));
  data.origin = t * data.origin;
  data.first = t * data.first;
  data.second = t * data.second;
  data.third = t * data.third;
  out = new ZORPlacedMeasurable(data);
  return S_OK;
}

ZORResult ZORModelObject::GetPoint(ZORMathPoint& point) {
  ZORMeasurableData d = Measurable();
  // This getter and the four below fill the output before checking the shape, so a caller must
  // test the result and not the value.
  point = d.origin;
  return d.shape == ZORMeasurableData::Shape::Point ? S_OK : E_FAIL;
}

ZORResult ZORModelObject::GetOrigin(ZORMathPoint& origin) {
  ZORMeasurableData d = Measurable();
  origin = d.origin;
  return d.shape == ZORMeasurableData::Shape::Line ? S_OK : E_FAIL;
}

ZORResult ZORModelObject::GetDirection(ZORMathVector& direction) {
  ZORMeasurableData d = Measurable();
  direction = Unit(d.first);
  return d.shape == ZORMeasurableData::Shape::Line ? S_OK : E_FAIL;
}

ZORResult ZORModelObject::GetPlane(ZORMathPlane& plane) {
  ZORMeasurableData d = Measurable();
  plane = ZORMathPlane(d.origin, d.first, d.second);
  return d.shape == ZORMeasurableData::Shape::Plane ? S_OK : E_FAIL;
}

ZORResult ZORModelObject::GetAxis(ZORMathAxis& axis) {
  ZORMeasurableData d = Measurable();
  axis = ZORMathAxis(d.origin, d.first, d.second, d.third);
  return d.shape == ZORMeasurableData::Shape::Axis ? S_OK : E_FAIL;
}

// ---------------------------------------------------------------- containers
ZORContainerObject::ZORContainerObject(const char* lateType, ZORDocument* document)
    : ZORImplements(lateType), document_(document) {
  DeclareClassKind("ZORContainerObject");
}

ZORContainerObject::~ZORContainerObject() { Clear(); }

void ZORContainerObject::Clear() {
  std::vector<ZORBaseUnknown*> old;
  // Releasing a member can run its destructor and further code, so the list is emptied first and
  // nobody meets a half-released entry. A second Clear then finds nothing to release.
  old.swap(members_);
  for (ZORBaseUnknown* m : old) m->Release();
  part_ = nullptr;
  document_ = nullptr;
}

void ZORContainerObject::AddMember(ZORBaseUnknown* member) {
  // Members are stored by identity, so RemoveMember finds them through whichever interface pointer
  // it is given. Adding an object twice stores it twice, each entry with its own reference.
  ZORBaseUnknown* id = ZORIdentityOf(member);
  if (!id) return;
  id->AddRef();
  if (members_.empty()) members_.reserve(4);
  members_.push_back(id);
}

ZORResult ZORContainerObject::ListMembers(const char* ifaceName,
                                          ZORListValZORBaseUnknown_var*& out) {
  out = nullptr;
  if (!ifaceName) return E_FAIL;
  // The caller owns this list; when no member offers the interface it is empty, not null.
  out = new ZORListValZORBaseUnknown_var();
  for (ZORBaseUnknown* m : members_) {
    void* p = nullptr;
    if (ZOR_FAILED(m->QueryInterface(ifaceName, &p)) || !p) continue;
    m->Release();  // the reference of the query; the list holds its own
    out->Append(ZORBaseUnknown_var(m));
  }
  return S_OK;
}

ZORBaseUnknown* ZORContainerObject::GetPart() { return part_; }

bool ZORContainerObject::RemoveMember(ZORBaseUnknown* member) {
  ZORBaseUnknown* id = ZORIdentityOf(member);
  // Drops the first match only, with the one reference that AddMember took for it. A null member
  // matches nothing, since nulls are not stored.
  for (auto it = members_.begin(); it != members_.end(); ++it)
    if (*it == id) {
      members_.erase(it);
      id->Release();
      return true;
    }
  return false;
}

ZORCompoundContainerObject::ZORCompoundContainerObject(ZORDocument* document)
    : ZORImplements("ZORCompoundCont", document) {
  DeclareClassKind("ZORCompoundContainerObject");
}

ZORCompoundContainerObject::~ZORCompoundContainerObject() = default;

ZORResult ZORCompoundContainerObject::PrepareForWindows() {
  zhost::detail::AppendLog("product", "SimContainer6", this, "");
  return S_OK;
}

void* ZORContainerObject::BuiltInInterface(const char* ifaceName) {
  // Without a part the container does not offer this interface; Clear() therefore withdraws it
  // too.
  if (std::strcmp(ifaceName, "ZORIPrtContainer") == 0 && !part_) return nullptr;
  return ZORImplements::BuiltInInterface(ifaceName);
}

// ---------------------------------------------------------------- material bearers
ZORBaseUnknown* ZORMaterialBearer::GetAppliedMaterial() { return material_; }

ZORResult ZORMaterialBearer::GetMaterial(int* which, ZORBaseUnknown*& out) {
  out = nullptr;
  // Only a selector pointing to 1 is accepted. On success the caller receives a reference of its
  // own, unlike with GetAppliedMaterial.
  if (!which || *which != 1 || !material_) return E_FAIL;
  material_->AddRef();
  out = material_;
  return S_OK;
}

ZORResult ZORMaterialBearer::GetDensity(double& kgPerM3) {
  kgPerM3 = 0.0;
  if (!material_) return E_FAIL;
  // Goes through the material's own GetDensity, so a fault injected there shows up here as well.
  return material_->GetDensity(kgPerM3);
}

void* ZORMaterialBearer::BuiltInInterface(const char* ifaceName) {
  if (std::strcmp(ifaceName, "ZORIDensity") == 0 && !material_) return nullptr;
  return ZORImplements::BuiltInInterface(ifaceName);
}
