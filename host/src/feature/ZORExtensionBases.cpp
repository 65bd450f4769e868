// Metaclasses of the host's base classes of module extensions.
#include "feature/ZORSpecReplaceExt.h"
#include "navig/ZORNodeExtension.h"
#include "object/ZOREventSubscriber.h"

namespace {
// C supplies only the size. The name is a separate argument, so each caller must keep the two in
// step.
template <class C>
ZORMetaClass* BaseMeta(const char* name) {
  return fct_RetrieveMetaObject(name, ZORTypeDescription, ZORBaseUnknown::MetaObject(), nullptr,
                                "ZORHost", sizeof(C));
}
}  // namespace

ZORMetaClass* ZORNodeExtension::MetaObject() {
  // Filled on the first call; later calls return the same pointer, so the metaclass is retrieved
  // once.
  static ZORMetaClass* meta = BaseMeta<ZORNodeExtension>("ZORNodeExtension");
  return meta;
}

ZORMetaClass* ZORSpecReplaceExt::MetaObject() {
  static ZORMetaClass* meta = BaseMeta<ZORSpecReplaceExt>("ZORSpecReplaceExt");
  return meta;
}

ZORMetaClass* ZOREventSubscriber::MetaObject() {
  static ZORMetaClass* meta = BaseMeta<ZOREventSubscriber>("ZOREventSubscriber");
  return meta;
}
