/*
 * Keeps a representation's placement, its link to the element it draws, and the rules for ending
 * its life. Placements enter through SetLocalPlacement, which accepts rigid ones only, so
 * measuring code can rely on lengths being kept. The element and owner are plain pointers without
 * a counted reference, and ClearOwner resets both.
 */
#include "visu/ZORRep.h"

#include <cmath>

#include "math/ZORMathTransformation.h"
#include "zhost/Reps.h"

namespace {
using zhost::geom::Placement;
}

bool ZORIsRigidPlacement(const Placement& p) {
  const auto& R = p.rotation.m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!std::isfinite(R[i][j])) return false;
  if (!std::isfinite(p.translation.x) || !std::isfinite(p.translation.y) ||
      !std::isfinite(p.translation.z))
    return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      // Dot product of columns i and j, which must be 1 on the diagonal and 0 elsewhere.
      for (int k = 0; k < 3; ++k)
        s += R[k][i] * R[k][j];
      if (std::fabs(s - (i == j ? 1.0 : 0.0)) > 1e-9) return false;
    }
  const double det = R[0][0] * (R[1][1] * R[2][2] - R[1][2] * R[2][1]) -
                     R[0][1] * (R[1][0] * R[2][2] - R[1][2] * R[2][0]) +
                     R[0][2] * (R[1][0] * R[2][1] - R[1][1] * R[2][0]);
  // Orthogonality alone also admits mirrors: diag(1, 1, -1) passes the loop but has determinant
  // -1.
  return det > 0.0;
}

// The result applies b first and then a, so the order of the arguments matters: a is the parent, b
// the child.
Placement ZORComposePlacements(const Placement& a, const Placement& b) {
  Placement out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k)
        s += a.rotation.m[i][k] * b.rotation.m[k][j];
      out.rotation.m[i][j] = s;
    }
  const double t[3] = {b.translation.x, b.translation.y, b.translation.z};
  double r[3];
  for (int i = 0; i < 3; ++i)
    r[i] = a.rotation.m[i][0] * t[0] + a.rotation.m[i][1] * t[1] + a.rotation.m[i][2] * t[2];
  out.translation = {r[0] + a.translation.x, r[1] + a.translation.y, r[2] + a.translation.z};
  return out;
}

ZORRep::ZORRep(const char* className) : ZORNativeObject(className) { DeclareClassKind("ZORRep"); }

ZORRep::~ZORRep() = default;

ZORResult ZORRep::SetLocalPlacement(const Placement& placement) {
  // A refused placement leaves the previous one in force.
  if (!ZORIsRigidPlacement(placement)) return E_FAIL;
  placement_ = placement;
  return S_OK;
}

namespace {
Placement PlacementOf(const ZORMathTransformation& placement) {
  const ZORMath3x3Matrix R = placement.GetMatrix();
  const ZORMathVector t = placement.GetVector();
  Placement p;
  // The matrix class counts rows and columns from 1, the placement from 0.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      p.rotation.m[i][j] = R.GetCoef(i + 1, j + 1);
  p.translation = {t.GetX(), t.GetY(), t.GetZ()};
  return p;
}
} // namespace

bool ZORIsRigidPlacement(const ZORMathTransformation& placement) {
  return ZORIsRigidPlacement(PlacementOf(placement));
}

ZORResult ZORRep::SetLocalPlacement(const ZORMathTransformation& placement) {
  return SetLocalPlacement(PlacementOf(placement));
}

void ZORRep::SetElement(ZORBaseUnknown* element) { element_ = ZORIdentityOf(element); }

bool ZORRep::IsHidden() const { return element_ && zhost::detail::RepElementHidden(element_); }

void ZORRep::AttachOwner(ZORBaseUnknown* element, ZORRepOwner* owner) {
  element_ = ZORIdentityOf(element);
  owner_ = owner;
  creatorReference_ = false; // the creator's reference is now the element's
}

void ZORRep::ClearOwner() {
  owner_ = nullptr;
  element_ = nullptr;
}

// With an owner, ending is left to the owner. Otherwise the creator's reference is given up once;
// a second call finds the flag cleared and does nothing.
void ZORRep::Destroy() {
  if (owner_) {
    owner_->Detach(this); // may release the last reference
    return;
  }
  if (!creatorReference_) return;
  creatorReference_ = false;
  // Must precede Release, after which this object may no longer exist.
  ReleaseContent();
  Release(); // may destroy this object
}
