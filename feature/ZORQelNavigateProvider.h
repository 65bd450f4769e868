#pragma once
#include "ZORQelRegistration.h"
#include "navig/ZORINavigateProvider.h"

// Stand-alone provider (late type "ZORNull") serving ZORINavigateProvider:
// the compound container of a product or process document as a further tree
// child of its root product.
class ZOR_QEL_EXPORT ZORQelNavigateProvider : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelNavigateProvider)
 public:
  ZORQelNavigateProvider() = default;
  // Appends the compound container of the root product's document (its
  // implementation, one reference) to *children, creating the list when
  // *children is null. S_OK when appended; E_FAIL for null arguments, an
  // object that is no root product, a document without compound container,
  // or a compound container already in the list. Until a window of kind
  // "ZORAsmGraphAnd3DWindow" has been seen in the current layout, each
  // successful call looks for one; the first time one is there, the compound
  // container's simulation side is prepared for windows.
  ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children);

 protected:
  ~ZORQelNavigateProvider() override = default;

 private:
  int _AssemblyWindowFound = 0;
};
