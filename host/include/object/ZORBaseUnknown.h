#pragma once
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORMetaClass;
struct ZORExtensionSet;
struct ZORObjectModel;

// Declares the name of an interface class. Every interface derives virtually
// from ZORBaseUnknown and starts its body with this macro:
//   class ZORIFoo : public virtual ZORBaseUnknown {
//     ZOR_DECLARE_INTERFACE(ZORIFoo)
//    public:
//     virtual ZORResult Bar(int value) = 0;
//   };
// The interface is known to QueryInterface by ZORIFoo::ClassName() ("ZORIFoo").
#define ZOR_DECLARE_INTERFACE(Interface)                     \
 public:                                                     \
  static const char* ClassName() { return #Interface; }      \
  static ZORMetaClass* MetaObject() { return ZORInterfaceMetaObject(#Interface); }

// Metaclass (kind 0, a pure description) of the interface named `name`, made on
// first use and kept for the life of the process.
ZOR_HOST_EXPORT ZORMetaClass* ZORInterfaceMetaObject(const char* name);

// The reference-counted base of every host and module object.
//
// Reference counting: a new object holds one reference, owned by its creator;
// Release of the last reference destroys the object together with its
// extension instances (implementation objects and interface objects made for
// it from the extension dictionary). Interface objects (ties) and extension
// implementations share the reference count of the object they extend: their
// AddRef and Release act on that object.
//
// QueryInterface(name, out) answers S_OK and one new reference in *out, or
// E_NOINTERFACE with *out null (E_FAIL for a null argument). The order is:
// "ZORBaseUnknown" (the identity object), the built-in interfaces of the
// object, the rows of the object's own class (stand-alone classes, kind 1),
// then the dictionary rows along the kind chain of IsA(), most specific late
// type first. On a tie or an extension implementation it is QueryInterface on
// the extended object.
class ZOR_HOST_EXPORT ZORBaseUnknown {
 public:
  static const char* ClassName() { return "ZORBaseUnknown"; }
  static ZORMetaClass* MetaObject();

  unsigned long AddRef();
  unsigned long Release();
  ZORResult QueryInterface(const char* ifaceName, void** out);

  // Tie: its implementation object. Extension implementation: the extended
  // object. Any other object: itself. The argument is not read.
  virtual ZORBaseUnknown* GetImpl(int which = 0);
  // Late type of the object (documents: the document type). A module object
  // answers its metaclass name, an extension its extended object's late type.
  virtual const char* IsA() const;
  // True for the late type, its ancestors in the type table, "ZORBaseUnknown",
  // the C++ class kinds a native object declares and the extra kinds a
  // fixture gives the object (zhost::AddKind).
  bool IsAKindOf(const char* name) const;
  // Metaclass of the object's own class (module classes), or null.
  virtual const ZORMetaClass* GetMetaObject() const { return nullptr; }

  ZORBaseUnknown(const ZORBaseUnknown&) = delete;
  ZORBaseUnknown& operator=(const ZORBaseUnknown&) = delete;

 protected:
  ZORBaseUnknown();
  virtual ~ZORBaseUnknown();

  // The built-in interface `ifaceName` of this object as a pointer to that
  // interface (no reference added), or null. Native objects override it
  // (see ZORImplements in object/ZORNativeObject.h).
  virtual void* BuiltInInterface(const char* ifaceName);
  // True when `name` is a C++ class kind the object declares.
  virtual bool IsClassKind(const char* name) const;

 private:
  friend struct ZORObjectModel;
  long refs_ = 1;
  ZORBaseUnknown* extended_ = nullptr;  // set on ties and extension implementations
  ZORExtensionSet* ext_ = nullptr;      // extension instances and per-object host data
  // The chain of live objects the host counts (see zhost::LiveObjects).
  ZORBaseUnknown* livePrev_ = nullptr;
  ZORBaseUnknown* liveNext_ = nullptr;
  bool dying_ = false;
  bool counted_ = false;
};

// Identity of an object: GetImpl(0) followed until it answers itself. The
// same object as QueryInterface("ZORBaseUnknown"). Null for null.
ZOR_HOST_EXPORT ZORBaseUnknown* ZORIdentityOf(ZORBaseUnknown* object);
// True when both are the same object by identity (two nulls are the same).
ZOR_HOST_EXPORT bool ZORIsSameObject(ZORBaseUnknown* a, ZORBaseUnknown* b);
