#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

// Replacement of an object's inputs: the host first asks whether `newElement`
// may take the place of `oldElement`, then asks the object to take it.
class ZOR_HOST_EXPORT ZORIReplace : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIReplace)
 public:
  // Slot 1 of ZORIReplace: sets `validity` (1 accepted, 0 refused) and answers
  // S_OK when the element is accepted. `role` and `message` belong to the host.
  virtual ZORResult CheckElement(const char* role, ZORBaseUnknown_var& newElement,
                                 ZORUnicodeString& message, int& validity,
                                 ZORBaseUnknown_var& oldElement) = 0;
  // Slot 2 of ZORIReplace: puts `newElement` in the place of `oldElement`.
  virtual ZORResult ReplaceElement(const char* role, ZORBaseUnknown_var& newElement,
                                   ZORBaseUnknown_var& oldElement) = 0;
};
using ZORIReplace_var = ZORVar<ZORIReplace>;

template <class T>
class TIE_ZORIReplace : public ZORTie<ZORIReplace, T> {
 public:
  using ZORTie<ZORIReplace, T>::ZORTie;
  ZORResult CheckElement(const char* role, ZORBaseUnknown_var& newElement,
                         ZORUnicodeString& message, int& validity,
                         ZORBaseUnknown_var& oldElement) override {
    return this->Impl()->CheckElement(role, newElement, message, validity, oldElement);
  }
  ZORResult ReplaceElement(const char* role, ZORBaseUnknown_var& newElement,
                           ZORBaseUnknown_var& oldElement) override {
    return this->Impl()->ReplaceElement(role, newElement, oldElement);
  }
};
