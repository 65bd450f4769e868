#pragma once
// SEAM of the computation driver: services of other parts of the module that
// are still being written, declared with the signatures they are written to.
// Each block goes when its real header lands; ZORMeasureComputeInertiaSeams.cpp
// holds weak stand-ins so the driver links and runs until then.
#include "ZORMeasureInertia.h"
#include "ZORQelInertiaExport.h"
#include "measure/ZORSiMeasureItemType.h"
#include "object/ZORResult.h"
#include "partdesign/ZORIPrtPart.h"
#include "product/ZORIProduct.h"

#include <memory>
#include <vector>

class ZORPathElement;
class ZORRepPath;

// --- per-item builders (engine): declared in ZORMeasureInertiaBuilders.h ---
#include "ZORMeasureInertiaBuilders.h"

// --- representation paths (foundation) --------------------------------------
ZOR_QEL_EXPORT int MEAS_GenerateRepPathFromProductWithOutRoot(ZORIProduct_var& product,
                                                              ZORRepPath& repPath);
ZOR_QEL_EXPORT int MEAS_CleanRepPathFromRep(ZORRepPath* repPath);

// --- load mode of the container of a linkable object (host) ------------------
// The value of the container's ZORIMfLoadMode, 0 when there is none.
int ZORMeasureContainerLoadMode(ZORBaseUnknown* object);

// --- list of equivalents (engine) -------------------------------------------
// One unit of a product tree: a product (or a part and its product) measured
// from its geometry, or replaced by the mass properties it declares.
class ZORMeasureUnit {
 public:
  ZORMeasureUnit(ZORIProduct_var product, ZORIPrtPart_var part)
      : product_(std::move(product)), part_(std::move(part)) {}
  int IsInertialEquivalent() const { return 0; }
  const ZORMeasureInertia* GetMeasureInertia() const { return nullptr; }
  void GetProduct(ZORIProduct_var& out) const { out = product_; }
  void GetPart(ZORIPrtPart_var& out) const { out = part_; }

 private:
  ZORIProduct_var product_;
  ZORIPrtPart_var part_;
};

// The units below the leaf of a path (a product and its loaded components,
// depth first; or the part of a path ending at a part), in the order found.
class ZORMeasureUnits {
 public:
  ZORMeasureUnits(ZORPathElement* path, int useEquivalents);
  int GetNb() const { return static_cast<int>(units_.size()); }
  const ZORMeasureUnit* GetEquivalent(int index) const {
    return index >= 0 && index < GetNb() ? units_[index].get() : nullptr;
  }

 private:
  void Walk(ZORIProduct* product);
  std::vector<std::unique_ptr<ZORMeasureUnit>> units_;
};
