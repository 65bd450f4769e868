#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "object/ZORHostExport.h"

// Kind of a class (the host's class-kind value). 0 describes a type or an
// interface; 1 to 4 are implementation classes.
enum ENUMTypeOfClass {
  ZORTypeDescription = 0,     // late type or interface: description only
  ZORImplementation = 1,      // stand-alone implementation (late type "ZORNull")
  ZORDataExtension = 2,       // extension carrying data of its own
  ZORCodeExtension = 3,       // extension carrying no data of its own
  ZORContainerExtension = 4,  // extension of graphical-representation containers
};

// Metaclass of a class: name, kind, base metaclass, the late types it serves
// (its main late type and those added with SetExtensionOf), framework and
// object size. Metaclasses live for the whole process; kinds 2 to 4 behave
// alike (one implementation object cached per extended object).
class ZOR_HOST_EXPORT ZORMetaClass {
 public:
  const char* GetName() const { return name_.c_str(); }
  int GetKind() const { return kind_; }
  const ZORMetaClass* GetBase() const { return base_; }
  const char* GetFramework() const { return framework_.c_str(); }
  std::size_t GetSize() const { return size_; }
  // The late types served: the main one first, then the added ones in order.
  const std::vector<std::string>& GetLateTypes() const { return lateTypes_; }
  bool Extends(const char* lateType) const;

  // Adds a late type served by this class (a repeated one is ignored). A null
  // argument is ignored.
  void SetExtensionOf(const char* lateType);
  void SetExtensionOf(const ZORMetaClass* lateTypeMeta);

  ZORMetaClass(std::string name, int kind, const ZORMetaClass* base, const char* lateType,
               std::string framework, std::size_t size);
  ZORMetaClass(const ZORMetaClass&) = delete;
  ZORMetaClass& operator=(const ZORMetaClass&) = delete;

 private:
  std::string name_;
  int kind_;
  const ZORMetaClass* base_;
  std::vector<std::string> lateTypes_;
  std::string framework_;
  std::size_t size_;
};

// The metaclass of `className`, made at the first call; later calls answer the
// same pointer whatever their arguments (differing arguments are logged as a
// warning: area "object", operation "fct_RetrieveMetaObject"). lateType may be
// null (no main late type). Null className: null.
ZOR_HOST_EXPORT ZORMetaClass* fct_RetrieveMetaObject(const char* className, int kind,
                                                     const ZORMetaClass* baseMeta,
                                                     const char* lateType, const char* framework,
                                                     std::size_t size);
// The metaclass named `name`, or null. A late type of the type table or of a
// class's late types answers its description metaclass (kind 0), made on
// first use, so that `SetExtensionOf(fct_FindMetaObject("MEASURE_INERTIA"))`
// works.
ZOR_HOST_EXPORT ZORMetaClass* fct_FindMetaObject(const char* name);

// The stand-in's type table: every late type has at most one parent kind
// ("Pad" -> "ZORShapeFeature" -> "ZORFeature"; "ZORPart" -> "ZORDocument").
// Every chain ends, implicitly, at "ZORBaseUnknown". The table lives for the
// process; host areas declare their types with ZORDeclareLateType. A second
// declaration with another parent is ignored and logged as a warning.
ZOR_HOST_EXPORT void ZORDeclareLateType(const char* lateType, const char* parentKind);
// Parent kind of `lateType`, or null when it has none.
ZOR_HOST_EXPORT const char* ZORParentKind(const char* lateType);
// The kind chain of a late type, most specific first, ending with "ZORBaseUnknown".
ZOR_HOST_EXPORT std::vector<std::string> ZORKindChain(const char* lateType);
