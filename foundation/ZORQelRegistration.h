#pragma once
// Load-time registration of the module: each macro below is a file-scope
// declaration whose static initialiser fills the host's extension dictionary
// when the library is loaded; the rows go again when it is unloaded.
//
// An extension class:
//   // header, in the class body
//   class ZORInertia2D : public ZORBaseUnknown {
//     ZOR_QEL_DECLARE_CLASS(ZORInertia2D)
//    public:
//     ...the operations its ties forward to...
//   };
//   // source file
//   ZOR_QEL_IMPLEMENT_CLASS(ZORInertia2D, ZORBaseUnknown, ZORCodeExtension, "ZORRSurImpl")
//   ZOR_QEL_EXTENSION_OF(ZORInertia2D, "ZORRSurImplOther")   // each further late type
//   ZOR_QEL_TIE(ZORIInertia2D, ZORInertia2D)                  // each interface served
// ZOR_QEL_TIE exports the factory CreateTIE<Interface><Class> and adds its row;
// the interface header provides the forwarding tie template TIE_<Interface>.
// A stand-alone class (kind ZORImplementation) uses the late type "ZORNull":
// its interfaces are served on its own instances.
#include "ZORQelInertiaExport.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "system/ZORTrace.h"

#define ZOR_QEL_CAT_(a, b) a##b
#define ZOR_QEL_CAT(a, b) ZOR_QEL_CAT_(a, b)

// In the body of an implementation class: its metaclass accessor.
#define ZOR_QEL_DECLARE_CLASS(Class)                                                  \
 public:                                                                              \
  static ZORMetaClass* MetaObject();                                                  \
  const ZORMetaClass* GetMetaObject() const override { return Class::MetaObject(); } \
                                                                                      \
 private:

// In the class's source file: the metaclass (class name, kind, base class's
// metaclass, main late type, framework "Brenvost", object size), made by
// whichever comes first, the accessor or the load-time initialiser.
#define ZOR_QEL_IMPLEMENT_CLASS(Class, Base, kind, lateType)                                  \
  ZORMetaClass* Class::MetaObject() {                                                         \
    static ZORMetaClass* meta = fct_RetrieveMetaObject(#Class, kind, Base::MetaObject(),      \
                                                       lateType, "Brenvost", sizeof(Class)); \
    return meta;                                                                              \
  }                                                                                           \
  namespace {                                                                                 \
  [[maybe_unused]] const ZORMetaClass* const ZOR_QEL_CAT(zorQelMeta_, Class) =               \
      Class::MetaObject();                                                                    \
  }

// A further late type served by the class.
#define ZOR_QEL_EXTENSION_OF(Class, lateType)                                          \
  namespace {                                                                          \
  [[maybe_unused]] const bool ZOR_QEL_CAT(zorQelExtensionOf_, __LINE__) =              \
      (Class::MetaObject()->SetExtensionOf(lateType), true);                           \
  }

// The class serves Interface: exported factory CreateTIE<Interface><Class>
// (extern "C", ZORBaseUnknown* (ZORBaseUnknown* extended)) and its row.
#define ZOR_QEL_TIE(Interface, Class)                                                      \
  extern "C" ZOR_QEL_EXPORT ZORBaseUnknown* CreateTIE##Interface##Class(                   \
      ZORBaseUnknown* extended) {                                                          \
    return ZORMakeTie<TIE_##Interface<Class>, Class>(extended, Class::MetaObject(),        \
                                                     Interface::ClassName());              \
  }                                                                                        \
  namespace {                                                                              \
  const ZORFillDictionary zorQelRow_##Interface##Class(Class::MetaObject(),                \
                                                       Interface::MetaObject(),            \
                                                       &CreateTIE##Interface##Class);      \
  }

// Conditional row: the interface named ifaceName is served on lateType only
// while condition() answers true (a bool function without arguments).
#define ZOR_QEL_CONDITIONAL_ROW(lateType, ifaceName, condition)        \
  namespace {                                                          \
  const ZORFillDictionary ZOR_QEL_CAT(zorQelConditional_, __LINE__)(   \
      lateType, ifaceName, nullptr, condition);                        \
  }

// Command row: the command named commandName is created by creator
// (ZORBaseUnknown* (void* argument)).
#define ZOR_QEL_COMMAND(commandName, creator)                                   \
  namespace {                                                                   \
  const ZORFillDictionary ZOR_QEL_CAT(zorQelCommand_, __LINE__)(commandName,    \
                                                                creator);       \
  }

// The trace object of a tracing source file, named `variable` in that file:
// "QELNTrace", "Brenvost framework traces", mode 0, "STDERR", size 1024. It
// lives from load to unload.
#define ZOR_QEL_TRACE(variable) \
  static ZORTrace variable("QELNTrace", "Brenvost framework traces", 0, "STDERR", 1024)
