/*
 * Builds notifications that keep the objects they refer to alive: the constructors take a counted
 * reference on each non-null pointer, and the destructors give it back.
 */
#include "visu/ZORNotification.h"

#include "path/ZORPathElement.h"
#include "visu/ZORCreate.h"
#include "visu/ZORModifyVisProperties.h"

ZORNotification::ZORNotification(const char* className) : ZORNativeObject(className) {
  DeclareClassKind("ZORNotification");
  // Both the base name and the derived class's name become kinds of the object.
  DeclareClassKind(className);
}

ZORNotification::~ZORNotification() = default;

ZORModifyVisProperties::ZORModifyVisProperties(ZORBaseUnknown* object, ZORPathElement* path,
                                               ZORVisGeomType gtype, ZORVisPropertyType ptype,
                                               const ZORVisPropertiesValues& values)
    : ZORNotification("ZORModifyVisProperties"), object_(object), path_(path), gtype_(gtype),
      ptype_(ptype), values_(values) {
  if (object_) object_->AddRef();
  if (path_) path_->AddRef();
}

ZORModifyVisProperties::~ZORModifyVisProperties() {
  // Released in the reverse of the order taken; a null pointer was never counted and is skipped.
  if (path_) path_->Release();
  if (object_) object_->Release();
}

ZORCreate::ZORCreate(ZORBaseUnknown* child, ZORBaseUnknown* father, int mode)
    : ZORNotification("ZORCreate"), child_(child), father_(father), mode_(mode) {
  // Child and father may each be null.
  if (child_) child_->AddRef();
  if (father_) father_->AddRef();
}

ZORCreate::~ZORCreate() {
  if (father_) father_->Release();
  if (child_) child_->Release();
}
