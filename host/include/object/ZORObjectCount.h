#pragma once
#include "object/ZORHostExport.h"

// Live-object accounting of the stand-in. Every ZORBaseUnknown (host or
// module, ties and extension implementations included) is counted by its
// base class, under the name of its dynamic type. Every other host object that
// is created and destroyed calls ZORCountObject(className, +1) when it is
// built and (className, -1) when it goes. Process-lifetime objects
// (metaclasses, dictionary rows, trace objects, the unit dictionary) are not
// counted. Tests read the totals through zhost::LiveObjects().
ZOR_HOST_EXPORT void ZORCountObject(const char* className, int delta);

// RAII member that counts its owner under a fixed class name; copying an owner
// counts the copy as a new object.
class ZORCountedObject {
 public:
  explicit ZORCountedObject(const char* className) : name_(className) { ZORCountObject(name_, +1); }
  ZORCountedObject(const ZORCountedObject& other) : name_(other.name_) { ZORCountObject(name_, +1); }
  ZORCountedObject& operator=(const ZORCountedObject&) { return *this; }
  ~ZORCountedObject() { ZORCountObject(name_, -1); }

 private:
  const char* name_;
};
