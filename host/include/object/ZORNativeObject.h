#pragma once
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "object/ZORBaseUnknown.h"

// Base of the stand-in's native objects (documents, products, features, ...),
// which implement their built-in interfaces themselves. A native object has a
// late type fixed at construction (IsA), answers GetImpl(0) with itself and
// QueryInterface of a built-in interface with itself.
//
// Write a native class with ZORImplements, naming its base and the built-in
// interfaces it adds:
//   class ZORFeatureObject : public ZORImplements<ZORNativeObject, ZORIAlias, ZORISpecObject> {
//    public:
//     explicit ZORFeatureObject(const char* lateType) : ZORImplements(lateType) {
//       DeclareClassKind("ZORFeatureObject");
//     }
//     ...the operations of ZORIAlias and ZORISpecObject...
//   };
//   class ZORPadObject : public ZORImplements<ZORFeatureObject, ZORIPad> { ... };
// Interfaces derive virtually from ZORBaseUnknown, so the object has one
// ZORBaseUnknown and one reference count whatever the number of interfaces.
// Create with new; the creator owns the first reference.
class ZOR_HOST_EXPORT ZORNativeObject : public virtual ZORBaseUnknown {
 public:
  const char* IsA() const override { return lateType_.c_str(); }

 protected:
  explicit ZORNativeObject(std::string lateType) : lateType_(std::move(lateType)) {}
  ~ZORNativeObject() override;
  // Adds a C++ class kind answered by IsAKindOf (the class's own name and
  // the stand-in base classes it stands for, e.g. "ZOR3DViewer").
  void DeclareClassKind(const char* name);
  bool IsClassKind(const char* name) const override;

 private:
  std::string lateType_;
  // The declared kinds, as names kept for the whole process (a class and its
  // bases fit in place: no allocation per object).
  static constexpr int kKindsInPlace = 4;
  const char* kinds_[kKindsInPlace] = {};
  int kindCount_ = 0;
  std::vector<const char*> moreKinds_;
};

// Adds the built-in interfaces `Interfaces...` to the native base `Base`.
template <class Base, class... Interfaces>
class ZORImplements : public Base, public Interfaces... {
 protected:
  using Base::Base;
  void* BuiltInInterface(const char* ifaceName) override {
    void* found = nullptr;
    const std::string_view name(ifaceName); // names of other lengths are passed at once
    ((found == nullptr && name == std::string_view(Interfaces::ClassName())
          ? (found = static_cast<Interfaces*>(this), 0)
          : 0),
     ...);
    return found ? found : Base::BuiltInInterface(ifaceName);
  }
};
