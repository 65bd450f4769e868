#pragma once
#include <string>

#include "knowledge/ZORMox.h"
#include "object/ZORHostExport.h"

// A type of knowledge values (Boolean, Dimension, Length, Angle, and each
// magnitude). Types form a tree: a type is a sort of itself and of every type
// above it. Process lifetime (part of the unit dictionary).
class ZOR_HOST_EXPORT ZORMoxType {
public:
  ZORMoxType(std::string name, const ZORMoxType* parent)
      : name_(std::move(name)), parent_(parent) {}
  virtual ~ZORMoxType() = default;
  ZORMoxType(const ZORMoxType&) = delete;
  ZORMoxType& operator=(const ZORMoxType&) = delete;

  const std::string& Name() const { return name_; }
  // True when `type` is this type or one above it; False for null.
  ZORMox::Boolean IsaSortOf(const ZORMoxType* type) const;

private:
  std::string name_;
  const ZORMoxType* parent_;
};
