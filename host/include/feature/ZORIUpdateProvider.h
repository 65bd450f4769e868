#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Provider of extra updates of a document, registered in a document's
// providers (ZORIProviders) and run when the document is updated.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIUpdateProvider : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIUpdateProvider)
 public:
  // Slot 1 of ZORIUpdateProvider: updates what the provider keeps while
  // `updated` (may be null) is being updated; `context` may be null.
  // Answers 1 when the provider's objects are updated, else 0.
  virtual int Update(ZORBaseUnknown* updated, ZORBaseUnknown_var context) = 0;

  // Slots 2 to 4 of ZORIUpdateProvider (same arguments as Update for slot 2):
  // whether the provider's objects need an update for `updated`; the end of an
  // update; the number of objects the provider keeps out of date.
  virtual bool IsUpdateNeeded(ZORBaseUnknown* updated, ZORBaseUnknown_var context) = 0;
  virtual void EndUpdate() = 0;
  virtual int GetNotUpToDateCount() = 0;
};
using ZORIUpdateProvider_var = ZORVar<ZORIUpdateProvider>;

template <class T>
class TIE_ZORIUpdateProvider : public ZORTie<ZORIUpdateProvider, T> {
 public:
  using ZORTie<ZORIUpdateProvider, T>::ZORTie;
  int Update(ZORBaseUnknown* updated, ZORBaseUnknown_var context) override {
    return this->Impl()->Update(updated, context);
  }
  bool IsUpdateNeeded(ZORBaseUnknown* updated, ZORBaseUnknown_var context) override {
    return this->Impl()->IsUpdateNeeded(updated, context);
  }
  void EndUpdate() override { this->Impl()->EndUpdate(); }
  int GetNotUpToDateCount() override { return this->Impl()->GetNotUpToDateCount(); }
};
