/*
 * Gives a compound its own element in a counted model and names it after that: element 7 becomes
 * Compound.7.
 */
#include "legacy/ZORLegacyCompound.h"

ZORLegacyCompound::ZORLegacyCompound(KELDOModel* model, const double placement[12],
                                     std::shared_ptr<const ZORPolyGeometry> geometry)
    : ZORImplements("ZOR_28_1", nullptr), model_(model), geometry_(std::move(geometry)) {
  DeclareClassKind("ZORLegacyCompound");
  // The model must not be null; this reference is returned by the destructor.
  model_->AddRef();
  element_ = model_->AddElement(placement);
  alias_ = "Compound." + std::to_string(element_);
}

ZORLegacyCompound::~ZORLegacyCompound() { model_->Release(); }
