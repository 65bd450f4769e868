#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORMetaClass.h"
#include "system/ZORUnicodeString.h"

class ZORNavigInstance;

// Base of the module's extensions of tree nodes ("<type>_node" objects).
class ZOR_HOST_EXPORT ZORNodeExtension : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  ZORNodeExtension() = default;
  // The host's own node modification: the node is left as it is. Extensions
  // that adapt their node define their own.
  void ModifyNode(ZORNavigInstance*) {}
  // The host's short help is kept as it is.
  void ModifyShortHelp(ZORUnicodeString&) {}
  // The node's selection, kept by the extension of that node (not selected
  // at first).
  void Select(int selected) { selected_ = selected != 0; }
  int IsSelected() { return selected_ ? 1 : 0; }

protected:
  ~ZORNodeExtension() override = default;

private:
  bool selected_ = false;
};
