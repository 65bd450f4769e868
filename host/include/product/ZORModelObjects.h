#pragma once
// The stand-in's model objects: containers, products, parts, bodies and sets,
// features, B-rep sub-elements, reference surfaces and materials. They are
// native objects; the host's interfaces are built in. Other host areas (the
// representations, the feature modeler) reach their geometry and positions
// through the accessors marked "host side".
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "feature/ZORIBRepAccess.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORISpecEvents.h"
#include "feature/ZORISpecObject.h"
#include "feature/ZORSpecAttributes.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORISiMeasureOperations.h"
#include "modeler/ZORPolyGeometry.h"
#include "object/ZORNativeObject.h"
#include "partdesign/ZORIBodyRequest.h"
#include "partdesign/ZORIDensity.h"
#include "partdesign/ZORIMaterialSupport.h"
#include "partdesign/ZORIPartRequest.h"
#include "partdesign/ZORIPrtContainer.h"
#include "partdesign/ZORIPrtPart.h"
#include "partdesign/ZORIRSur.h"
#include "path/ZORIBuildPath.h"
#include "product/ZORDocument.h"
#include "product/ZORIContainer.h"
#include "product/ZORIMovable.h"
#include "product/ZORIProduct.h"
#include "product/ZORIProductInSession.h"
#include "product/ZORISimContainer.h"

class ZORPartObject;
class ZORMaterialObject;

// What an object offers to measure as a point, line, plane or axis system (mm).
struct ZORMeasurableData {
  int kind = 0;  // 0: not measurable
  enum class Shape { None, Point, Line, Plane, Axis } shape = Shape::None;
  ZORMathPoint origin;            // the point, or the origin of the line/plane/axis
  ZORMathVector first, second, third;  // line direction; plane directions; axis directions
};

// One result of the measurement operations.
struct ZORMeasureItem {
  std::shared_ptr<const ZORPolyGeometry> geometry;  // part frame, mm
  double density = -1.0;  // kg/m3 of the material, -1 for the default
  std::string name;
};

// A material: its density (kg/m3).
class ZOR_HOST_EXPORT ZORMaterialObject : public ZORImplements<ZORNativeObject, ZORIDensity> {
 public:
  explicit ZORMaterialObject(double kgPerM3);
  ZORResult GetDensity(double& kgPerM3) override;
  double Density() const { return density_; }

 protected:
  ~ZORMaterialObject() override;

 private:
  double density_;
};

// Base of every model object of a document.
class ZOR_HOST_EXPORT ZORModelObject
    : public ZORImplements<ZORNativeObject, ZORILinkableObject, ZORIMeasurable, ZORIMeasurablePoint,
                           ZORIMeasurableLine, ZORIMeasurablePlane, ZORIMeasurableAxisSystem> {
 public:
  ZORUnicodeString GetAlias() override;
  ZORDocument* GetDocument() override { return document_; }
  ZORResult GetMeasurableKind(int& kind) override;
  ZORResult PlacedIn(const ZORMathAxis& axis, ZORIMeasurable*& out) override;
  ZORResult GetPoint(ZORMathPoint& point) override;
  ZORResult GetOrigin(ZORMathPoint& origin) override;
  ZORResult GetDirection(ZORMathVector& direction) override;
  ZORResult GetPlane(ZORMathPlane& plane) override;
  ZORResult GetAxis(ZORMathAxis& axis) override;

  // Host side.
  const std::string& AliasText() const { return alias_; }
  void SetAliasText(std::string alias) { alias_ = std::move(alias); }
  ZORModelObject* Father() const { return father_; }
  const std::vector<ZORModelObject*>& Children() const { return children_; }
  // Appends `child` below this object; the child's first reference passes to
  // this object (its father holds it).
  void AdoptChild(ZORModelObject* child);
  // Feature removal: takes `child` out of this object's children; the
  // reference this object held passes to the caller. False when not a child.
  bool DetachChild(ZORModelObject* child);
  // The object's geometry in its part's frame (mm): its own, or the union of
  // what it holds; null when it has none.
  virtual std::shared_ptr<const ZORPolyGeometry> Geometry();
  // The part the object belongs to, or null.
  virtual ZORPartObject* OwningPart();
  // The material applied to this object itself (no reference added), or null.
  ZORMaterialObject* Material() const { return material_; }
  void SetMaterial(double kgPerM3);
  // The density that applies to the object's results: its own material, then
  // the ones above it within its part; -1 for the default.
  virtual double EffectiveDensity();
  // The measurable geometry and kind (the fixture's kind overrides).
  virtual ZORMeasurableData Measurable();
  // The results of the measurement operations for this object.
  virtual void MeasureItems(int granularity, std::vector<ZORMeasureItem>& out);
  virtual bool IsLegacyCompound() const { return false; }
  // Fixture facts.
  bool notMeasurable = false;
  int measurableKindOverride = 0;
  // Leaves the document: the subtree's document becomes null.
  void LeaveDocument();
  // Document files: the object's id in its document's file, kept from save to
  // save and from a load (0 until the document is first saved).
  int persistentId = 0;

 protected:
  ZORModelObject(const char* lateType, ZORDocument* document);
  ~ZORModelObject() override;
  void* BuiltInInterface(const char* ifaceName) override;

  ZORDocument* document_;
  ZORModelObject* father_ = nullptr;
  std::vector<ZORModelObject*> children_;  // one reference each
  std::string alias_;
  ZORMaterialObject* material_ = nullptr;  // one reference

 private:
  friend class ZORContainerObject;
};

// Containers of a document: the root container (late type "ZORRootCont"; the
// part document's one also answers ZORIPrtContainer) and the compound
// container ("ZORCompoundCont"). Members are held with one reference each.
class ZOR_HOST_EXPORT ZORContainerObject
    : public ZORImplements<ZORNativeObject, ZORIContainer, ZORIPrtContainer> {
 public:
  ZORContainerObject(const char* lateType, ZORDocument* document);
  ZORResult ListMembers(const char* ifaceName, ZORListValZORBaseUnknown_var*& out) override;
  ZORBaseUnknown* GetPart() override;
  // Host side.
  void AddMember(ZORBaseUnknown* member);  // adds a reference
  // Removes the member (by identity) and releases its reference; false when absent.
  bool RemoveMember(ZORBaseUnknown* member);
  const std::vector<ZORBaseUnknown*>& Members() const { return members_; }
  ZORDocument* Document() const { return document_; }
  void SetPart(ZORPartObject* part) { part_ = part; }
  void Clear();
  // Document files: the container's id in its document's file (0 until saved).
  int persistentId = 0;

 protected:
  ~ZORContainerObject() override;
  void* BuiltInInterface(const char* ifaceName) override;

 private:
  ZORDocument* document_;
  ZORPartObject* part_ = nullptr;  // not held (the document holds it)
  std::vector<ZORBaseUnknown*> members_;
};

// The compound container of product and process documents ("ZORCompoundCont").
class ZOR_HOST_EXPORT ZORCompoundContainerObject
    : public ZORImplements<ZORContainerObject, ZORISimContainer, ZORInit> {
 public:
  explicit ZORCompoundContainerObject(ZORDocument* document);
  ZORResult PrepareForWindows() override;
  // Simulation operations 1 and 2 and the initialisation (ZORCompoundContainerInit.cpp).
  int NeedsSimulationUpdate() override;
  ZORResult UpdateSimulation() override;
  ZORBaseUnknown* GetRootContainer(const char* ifaceName) override;
  void Init(unsigned char flag) override;
  // Fixture facts: whether ZORInit is answered (no by default) and the
  // answer of simulation operation 1 (0 by default).
  bool offersInit = false;
  int simulationAnswer = 0;

 protected:
  ~ZORCompoundContainerObject() override;
  void* BuiltInInterface(const char* ifaceName) override;
};

// A model object: features, bodies, sets, parts, products.
//
// Every model object carries the feature modeler's state: an update
// stamp, an up-to-date flag and an attribute store (empty for the geometry
// objects; start-up instances get their start-up's definitions).
class ZOR_HOST_EXPORT ZORSpecModelObject
    : public ZORImplements<ZORModelObject, ZORISpecObject, ZORIBuildPath, ZORISiMeasureOperations,
                           ZORISpecAttrAccess, ZORISpecEvents> {
 public:
  const char* GetModifyEventName() override;
  ZORListValZORBaseUnknown_var* GetRelatedObjects(const char* kind) override;
  int GetUpdateStamp() override { return stamp_; }
  int IsUpToDate(void* unused = nullptr) override;
  void SetUpToDate(int upToDate) override;
  ZORResult Update(void* unused = nullptr) override;
  ZORUnicodeString GetName() override { return ZORUnicodeString(AliasText().c_str()); }
  const char* GetType() override { return IsA(); }
  ZORSpecAttrKey* AddAttribute(const char* name, int kindCode, int quality) override;
  ZORBaseUnknown* GetFeatContainer() override;
  // The linkable object's container: its feature container.
  ZORBaseUnknown* GetContainer() override;
  ZORResult SetDocumentRoot(ZORISpecObject* root) override;
  // Father and pre-update.
  ZORISpecObject* GetFather() override;
  ZORResult PreUpdate(void* unused = nullptr) override;

  int GetListSize(ZORSpecAttrKey* key) override;
  ZORResult GetInteger(ZORSpecAttrKey* key, int& value, int index = 0) override;
  ZORResult GetReal(ZORSpecAttrKey* key, double& value, int index = 0) override;
  ZORResult GetString(ZORSpecAttrKey* key, ZORUnicodeString& value, int index = 0) override;
  ZORResult GetSpecObject(ZORSpecAttrKey* key, ZORISpecObject*& value, int index = 0) override;
  ZORResult GetLink(ZORSpecAttrKey* key, ZORBaseUnknown*& value, int index) override;
  ZORResult GetListOfIntegers(ZORSpecAttrKey* key, std::vector<int>& values) override;
  ZORResult GetListOfReals(ZORSpecAttrKey* key, std::vector<double>& values) override;
  ZORResult SetInteger(ZORSpecAttrKey* key, int value, int index = 0) override;
  ZORResult SetReal(ZORSpecAttrKey* key, double value, int index = 0) override;
  ZORResult SetString(ZORSpecAttrKey* key, const ZORUnicodeString& value, int index = 0) override;
  ZORResult SetSpecObject(ZORSpecAttrKey* key, ZORISpecObject* value, int index = 0) override;
  ZORResult AppendLink(ZORSpecAttrKey* key, ZORBaseUnknown* object) override;
  ZORResult SetListOfIntegers(ZORSpecAttrKey* key, int count, const int* values) override;
  ZORResult SetListOfReals(ZORSpecAttrKey* key, int count, const double* values) override;
  ZORResult RemoveValue(ZORSpecAttrKey* key, int index) override;
  ZORResult UnsetValues(ZORSpecAttrKey* key) override;
  ZORResult RemoveAttribute(ZORSpecAttrKey* key) override;
  int IsValuated(ZORSpecAttrKey* key) override;
  int TestAttributeName(const char* name) override;

  // Host side.
  ZORSpecAttributes& Attributes() { return attributes_; }
  // Increments the stamp and publishes ZORSpecNewEvents::UpdateStampEvent.
  void IncrementStamp();
  // A loaded document restores the stamp and the flag it kept.
  void RestoreStamp(int stamp, bool upToDate) { stamp_ = stamp; upToDate_ = upToDate; }
  ZORResult BuildFullPath(ZORBaseUnknown* context, ZORPathElement*& out) override;
  ZORResult SetPositioning(const ZORMathTransformation& placement) override;
  ZORResult SetGranularity(int granularity) override;
  int IsSurface() override;
  int IsVolume() override;
  int IsCompound() override;
  int IsPoint() override;
  int IsWire() override;
  ZORResult GetSurfaceResults(double*& areas, ZORMathPoint*& centres, ZORMath3x3Matrix*& matrices,
                              double*& densities, ZORUnicodeString*& names, int& count) override;
  ZORResult GetVolumeResults(double*& areas, double*& volumes, ZORMathPoint*& centres,
                             ZORMath3x3Matrix*& matrices, double*& densities,
                             ZORUnicodeString*& names, int& count) override;
  // Host side: the positioning and granularity last set.
  const ZORMathTransformation& Positioning() const { return positioning_; }
  int Granularity() const { return granularity_; }

 protected:
  // Whether the object offers the measurement operations at all.
  virtual bool HasMeasureOperations() { return true; }
  void* BuiltInInterface(const char* ifaceName) override;
  ZORSpecModelObject(const char* lateType, ZORDocument* document);
  ~ZORSpecModelObject() override;

 private:
  int Query(int which);
  // The attribute the key names, when the object defines it; null otherwise.
  ZORSpecAttribute* Attr(ZORSpecAttrKey* key);
  ZORResult Written(ZORResult rc);
  // True when a model object that a feature or link attribute holds has
  // changed (its stamp grew) since this object was made, loaded or last built.
  bool InputChangedSinceBuilt();
  ZORMathTransformation positioning_;
  int granularity_ = 1;
  int stamp_ = 1;
  bool upToDate_ = true;
  // Ticks of the session's change clock: the last stamp increment, and the
  // making or the last successful build.
  unsigned long long changedAt_ = 0;
  unsigned long long builtAt_ = 0;
  ZORSpecAttributes attributes_;
};

// Objects that carry a material: products, parts, bodies and sets.
class ZOR_HOST_EXPORT ZORMaterialBearer
    : public ZORImplements<ZORSpecModelObject, ZORIMaterialSupport, ZORIDensity> {
 public:
  ZORBaseUnknown* GetAppliedMaterial() override;
  ZORResult GetMaterial(int* which, ZORBaseUnknown*& out) override;
  // Offered only with a material. Injection point material.density.
  ZORResult GetDensity(double& kgPerM3) override;

 protected:
  using ZORImplements::ZORImplements;
  void* BuiltInInterface(const char* ifaceName) override;
};

// A product ("ASMPRODUCT"): the root product of a document (a reference) or
// an instance of a reference inside an assembly.
class ZOR_HOST_EXPORT ZORProductObject
    : public ZORImplements<ZORMaterialBearer, ZORIProduct, ZORIMovable, ZORIProductInSession> {
 public:
  ZORProductObject(ZORDocument* document, ZORProductObject* reference, ZORPartObject* part);
  ZORIProduct* GetReferenceProduct() override;
  ZORListValZORBaseUnknown_var* GetChildren(const char* ifaceName) override;
  int GetChildrenCount() override;
  ZORIProduct* GetFatherProduct() override;
  int GetShapeStatus(int which) override;
  ZORBaseUnknown* GetPart(int which) override;
  ZORResult GetAbsPosition(ZORMathTransformation& out) override;
  ZORBaseUnknown* GetShapeObject() override;
  ZORResult GetShapeRepresentation(int* representation, int flag) override;
  ZORResult GetShapeRepresentationName(ZORUnicodeString& name, int* representation,
                                       int flag) override;
  ZORBaseUnknown* GetLinkable(const char* name) override;

  // Host side.
  ZORPartObject* ShapePart() const { return unloaded || referenceAbsent ? nullptr : part_; }
  ZORProductObject* Reference() const { return reference_ ? reference_ : const_cast<ZORProductObject*>(this); }
  // The number of children that are instances of `reference`. Children are
  // only ever added, so the count is kept and brought up to date from the
  // children added since the last call: numbering many instances stays
  // linear.
  int InstancesOf(const ZORProductObject* reference) const;
  ZORProductObject* FatherProduct() const;
  // Position relative to the father (mm); the identity for a root.
  const ZORMathTransformation& LocalPosition() const { return local_; }
  void SetLocalPosition(const ZORMathTransformation& t) { local_ = t; }
  // The composed position from the root down, without injection.
  ZORMathTransformation AbsolutePosition() const;
  std::string workMode = "EditMode";
  bool unloaded = false;  // fixture: an unloaded instance has no geometry object
  // Fixture: the instance's reference is not loaded: no reference product
  // (GetReferenceProduct null) and, like an unloaded instance, no geometry object.
  bool referenceAbsent = false;
  // Fixture: the geometry object of a product without a part (a legacy model's
  // container or linkable, ...); a reference is held. Null clears it.
  void SetShapeObject(ZORBaseUnknown* shape);

  std::shared_ptr<const ZORPolyGeometry> Geometry() override;
  double EffectiveDensity() override;
  ZORMeasurableData Measurable() override;
  void MeasureItems(int granularity, std::vector<ZORMeasureItem>& out) override;

 protected:
  ~ZORProductObject() override;
  bool HasMeasureOperations() override { return ShapePart() != nullptr; }

 private:
  ZORProductObject* reference_;  // one reference, null for a root (its own reference)
  ZORPartObject* part_;          // one reference, or null
  ZORBaseUnknown* shape_ = nullptr;  // one reference, or null; only without a part
  ZORMathTransformation local_;
  mutable std::size_t countedChildren_ = 0;
  mutable std::unordered_map<const ZORProductObject*, int> instancesOf_;
};

// A part ("MechanicalPart"): its children are the bodies and sets.
class ZOR_HOST_EXPORT ZORPartObject
    : public ZORImplements<ZORMaterialBearer, ZORIPrtPart, ZORIPartRequest> {
 public:
  explicit ZORPartObject(ZORDocument* document);
  ZORBaseUnknown* GetProduct() override;
  ZORBaseUnknown* GetCurrentFeature() override;
  ZORResult SetCurrentFeature(ZORBaseUnknown* feature) override;
  ZORResult GetMainBody(const ZORUnicodeString& label, ZORBaseUnknown_var& out) override;
  ZORResult GetAllBodies(const ZORUnicodeString& label, ZORListValZORBaseUnknown_var& out) override;

  // Host side.
  ZORModelObject* MainBody() const { return children_.empty() ? nullptr : children_.front(); }
  // Bodies then sets, in tree order (main body first).
  std::vector<ZORModelObject*> BodiesInTreeOrder() const;
  void SetRootProduct(ZORProductObject* product) { product_ = product; }
  ZORProductObject* RootProduct() const { return product_; }
  // Next number for a default alias of `base` in this part ("Pad" -> 1, 2...).
  int NextNumber(const std::string& base) { return ++numbers_[base]; }

  std::shared_ptr<const ZORPolyGeometry> Geometry() override;
  ZORPartObject* OwningPart() override { return this; }
  // The part's feature container: the root container of its part document.
  ZORBaseUnknown* GetFeatContainer() override;
  // Feature removal: the current feature goes back to the main body.
  void ResetCurrentFeature() { current_ = nullptr; }
  double EffectiveDensity() override;
  ZORMeasurableData Measurable() override;
  void MeasureItems(int granularity, std::vector<ZORMeasureItem>& out) override;
  // The part's results for `granularity`, the name of a single result being `soleName`.
  void PartItems(int granularity, const std::string& soleName, double outerDensity,
                 std::vector<ZORMeasureItem>& out);

 protected:
  ~ZORPartObject() override;

 private:
  ZORProductObject* product_ = nullptr;  // not held
  ZORModelObject* current_ = nullptr;    // not held
  std::map<std::string, int> numbers_;
};

// Bodies ("MechanicalTool": the main body "PartBody" and additional bodies)
// and geometrical sets ("HybridBody" non-ordered, "TOVTool" ordered). Their
// children are features.
class ZOR_HOST_EXPORT ZORBodyObject : public ZORImplements<ZORMaterialBearer, ZORIBodyRequest> {
 public:
  ZORBodyObject(const char* lateType, ZORDocument* document);
  ZORResult GetResults(const ZORUnicodeString& label, ZORListValZORBaseUnknown_var& out) override;
  bool IsSolidBody() const;

  // The union of the solid features (bodies) or of all features (sets).
  std::shared_ptr<const ZORPolyGeometry> Geometry() override;
  // The index in Geometry() of the first face of `child` (0-based): the faces
  // of the merged features follow one another in tree order. -1 when `child`
  // is not merged (not a child, taken in by a successor, or without geometry).
  long FirstFaceOf(ZORModelObject* child);
  double EffectiveDensity() override;
  ZORMeasurableData Measurable() override;

 protected:
  ~ZORBodyObject() override;

private:
  static bool TakenIn(ZORModelObject* child);
};

class ZORBRepElement;

// Features: "Pad", "ZORSolidImport" (solids), "Extrude", "Trim" (surfaces),
// "Wire", "Point", "Line", "TOVPlane", "AxisSystem". Geometry in the part's
// frame (mm); an axis system carries its axis instead.
//
// A rebuild of a body makes a successor: a later feature of the body that
// takes a feature's shape in and gives its own geometry out. The feature
// taken in stays in the tree but its cells are no longer in the body's
// result; it answers ZORIShapeInOutAccess, whose feature is the last of its
// successors.
class ZOR_HOST_EXPORT ZORFeatureObject
    : public ZORImplements<ZORSpecModelObject, ZORIShapeInOutAccess> {
public:
  ZORFeatureObject(const char* lateType, ZORDocument* document,
                   std::shared_ptr<const ZORPolyGeometry> geometry);
  // The last of the successors (one reference); null when the feature has none.
  ZORResult GetShapeFeature(ZORISpecObject*& feature) override;
  // Host side: this feature takes `input`'s shape in (one reference held).
  // False when `input` is null, this feature itself, or already taken in.
  bool TakeShapeIn(ZORFeatureObject* input);
  ZORFeatureObject* Input() const { return input_; }
  // The feature that took this one's shape in, while that one is in a body.
  ZORFeatureObject* Successor() const;
  // Host side.
  std::shared_ptr<const ZORPolyGeometry> Geometry() override { return geometry_; }
  void SetGeometry(std::shared_ptr<const ZORPolyGeometry> geometry) { geometry_ = std::move(geometry); }
  void SetAxis(const ZORMathAxis& axis) { axis_ = axis; hasAxis_ = true; }
  bool HasAxis() const { return hasAxis_; }
  const ZORMathAxis& AxisValue() const { return axis_; }
  // The sub-element of dimension 0..2 with cell index `index` (0-based),
  // the same object while it lives; a new reference, or null out of range.
  ZORBRepElement* SubElement(int dimension, std::uint32_t index);
  void ForgetSubElement(ZORBRepElement* element);
  double EffectiveDensity() override;
  ZORMeasurableData Measurable() override;

 protected:
  ~ZORFeatureObject() override;
  void* BuiltInInterface(const char* ifaceName) override;

private:
  ZORFeatureObject* input_ = nullptr;     // one reference
  ZORFeatureObject* successor_ = nullptr; // not held: it clears this when it goes
  std::shared_ptr<const ZORPolyGeometry> geometry_;
  ZORMathAxis axis_;
  bool hasAxis_ = false;
  std::vector<ZORBRepElement*> subElements_;  // not held: each removes itself when it goes
};

// A B-rep cell of the feature above it: "ZORBRepFace" (dimension 2),
// "ZORBRepEdge" (1), "ZORBRepVertex" (0). Not a feature: no ZORISpecObject,
// no measurement operations. It holds one reference to its feature.
//
// Its B-rep access: the result feature and the owner feature are its
// feature; the elements corresponding to it on a successor of its feature
// (mode 5) are the cells of the successor's geometry that lie where it lies
// (a face in the same oriented plane, an edge on the same line, a vertex at
// the same point). Nothing corresponds on another feature or in another mode.
class ZOR_HOST_EXPORT ZORBRepElement
    : public ZORImplements<ZORModelObject, ZORIBuildPath, ZORIBRepAccess> {
public:
  ZORBRepElement(ZORFeatureObject* owner, int dimension, std::uint32_t index);
  ZORResult BuildFullPath(ZORBaseUnknown* context, ZORPathElement*& out) override;
  ZORResult GetResultFeature(ZORISpecObject*& feature) override;
  ZORResult GetCorrespondingElements(ZORISpecObject* feature, int mode,
                                     ZORListValZORBaseUnknown_var& elements) override;
  ZORResult GetOwnerFeature(ZORISpecObject*& feature) override;
  // Host side: persisted as (owner, dimension, index).
  ZORFeatureObject* Owner() const { return owner_; }
  int Dimension() const { return dimension_; }
  std::uint32_t Index() const { return index_; }
  ZORPartObject* OwningPart() override;
  ZORMeasurableData Measurable() override;

 protected:
  ~ZORBRepElement() override;

 private:
  ZORFeatureObject* owner_;
  int dimension_;
  std::uint32_t index_;
};

// A reference surface made on a feature ("ZORRSurImpl"); holds one reference
// to the feature. It measures as its feature: the measurement operations and
// the measurable plane (offered when the feature offers one) forward to the
// feature's.
class ZOR_HOST_EXPORT ZORRSurObject
    : public ZORImplements<ZORNativeObject, ZORIRSur, ZORISiMeasureOperations,
                           ZORIMeasurablePlane> {
 public:
  explicit ZORRSurObject(ZORFeatureObject* feature);
  ZORListPtrZORFace* GetFaces() override;
  ZORBaseUnknown* GetUnderlyingObject() override;
  ZORResult SetPositioning(const ZORMathTransformation& placement) override;
  ZORResult SetGranularity(int granularity) override;
  int IsSurface() override;
  int IsVolume() override;
  int IsCompound() override;
  int IsPoint() override;
  int IsWire() override;
  ZORResult GetSurfaceResults(double*& areas, ZORMathPoint*& centres, ZORMath3x3Matrix*& matrices,
                              double*& densities, ZORUnicodeString*& names, int& count) override;
  ZORResult GetVolumeResults(double*& areas, double*& volumes, ZORMathPoint*& centres,
                             ZORMath3x3Matrix*& matrices, double*& densities,
                             ZORUnicodeString*& names, int& count) override;
  ZORResult GetPlane(ZORMathPlane& plane) override;

 protected:
  ~ZORRSurObject() override;
  void* BuiltInInterface(const char* ifaceName) override;

 private:
  ZORFeatureObject* feature_;
};

// The geometry of an object (mm, its part's frame), or null.
ZOR_HOST_EXPORT std::shared_ptr<const ZORPolyGeometry> ZORModelGeometry(ZORBaseUnknown* object);
// The union of several geometries (null entries skipped; null when none).
ZOR_HOST_EXPORT std::shared_ptr<const ZORPolyGeometry> ZORMergeGeometries(
    const std::vector<std::shared_ptr<const ZORPolyGeometry>>& parts);
// The union of geometries given one at a time: ZORMergeGeometries of them,
// without a list while there is at most one (null and empty ones skipped).
class ZOR_HOST_EXPORT ZORGeometryUnion {
public:
  void Add(std::shared_ptr<const ZORPolyGeometry> geometry);
  std::shared_ptr<const ZORPolyGeometry> Merged() const;

private:
  std::shared_ptr<const ZORPolyGeometry> first_;
  std::vector<std::shared_ptr<const ZORPolyGeometry>> more_;
};
