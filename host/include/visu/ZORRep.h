#pragma once
#include "modeler/ZORGeomTypes.h"
#include "object/ZORNativeObject.h"
#include "object/ZORResult.h"

class ZORMathTransformation;
class ZORRep;

// The holder of an element's own representation (the element's side of the
// link). Host-internal: the representation services of the elements implement
// it; a representation calls Detach when it is destroyed while it is held.
class ZOR_HOST_EXPORT ZORRepOwner {
public:
  // Drops the element's reference to rep and forgets it (see ZORRep::Destroy).
  virtual void Detach(ZORRep* rep) = 0;

protected:
  ~ZORRepOwner() = default;
};

// Base of every visual representation: a reference-counted data holder with
//  - a local placement (mm, rigid; the identity at start), applied to its own
//    content and to its children, after the placements of its fathers;
//  - a link to the element it represents (null for a representation made on
//    its own); the link is not a reference and is cleared when the element
//    lets the representation go;
//  - content given by the derived classes: a mesh (ZOR3DRep) or children
//    (ZOR3DBagRep).
// A new representation holds one reference, its creator's. IsA() answers the
// class name ("ZOR3DBagRep", ...); IsAKindOf also answers the base classes.
class ZOR_HOST_EXPORT ZORRep : public ZORNativeObject {
public:
  const zhost::geom::Placement& GetLocalPlacement() const { return placement_; }
  // Sets the local placement. E_FAIL (unchanged) when it is not rigid
  // (|RᵀR − E| > 1e-9 per coefficient, det R ≤ 0) or not finite.
  ZORResult SetLocalPlacement(const zhost::geom::Placement& placement);
  ZORResult SetLocalPlacement(const ZORMathTransformation& placement);

  // The element this representation belongs to, or null.
  ZORBaseUnknown* GetElement() const { return element_; }
  // Links the representation to an element (by identity) without making it
  // the element's own representation; null unlinks.
  void SetElement(ZORBaseUnknown* element);

  // True when the element's stored show attribute is 1 (hidden). A
  // representation without element is shown.
  bool IsHidden() const;

  // Gives back the reference of the representation's owner, once:
  //  - an element's own representation is detached from its element (the
  //    element's reference is dropped; the element answers no representation
  //    until it builds a new one);
  //  - any other representation drops its creator's reference; a bag first
  //    releases its children, which are not destroyed.
  // The object goes when no other reference holds it. Later calls do nothing.
  virtual void Destroy();

  // Host-internal: `owner` adopts the creator's reference as the element's
  // own representation. ClearOwner is called by the owner when it lets go.
  void AttachOwner(ZORBaseUnknown* element, ZORRepOwner* owner);
  void ClearOwner();
  bool IsOwnedByElement() const { return owner_ != nullptr; }

protected:
  explicit ZORRep(const char* className);
  ~ZORRep() override;
  // Called by Destroy on a representation that is not an element's own,
  // before the creator's reference is dropped.
  virtual void ReleaseContent() {}

private:
  zhost::geom::Placement placement_;
  ZORBaseUnknown* element_ = nullptr;
  ZORRepOwner* owner_ = nullptr;
  bool creatorReference_ = true;
};

// True when the placement is rigid and finite (see SetLocalPlacement).
ZOR_HOST_EXPORT bool ZORIsRigidPlacement(const zhost::geom::Placement& placement);
// The same test of a transformation (product positions are rigid: a mirror
// or a scale is no position).
ZOR_HOST_EXPORT bool ZORIsRigidPlacement(const ZORMathTransformation& placement);
// a ∘ b: the placement b followed by a.
ZOR_HOST_EXPORT zhost::geom::Placement ZORComposePlacements(const zhost::geom::Placement& a,
                                                            const zhost::geom::Placement& b);
