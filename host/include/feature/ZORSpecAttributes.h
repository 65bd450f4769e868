#pragma once
// The attribute store of a feature (host side): the definitions the feature
// was made with and their values. The feature modeler's attribute access and
// the document format read and write it.
#include <string>
#include <vector>

#include "object/ZORHostExport.h"

class ZORBaseUnknown;

enum class ZORSpecAttrType { Integer, Real, String, SpecObject, Link };

struct ZOR_HOST_EXPORT ZORSpecAttrValue {
  int i = 0;
  double r = 0.0;
  std::string s;
  ZORBaseUnknown* object = nullptr;  // identity object, one reference (features and links)
};

// One attribute: its definition (name, value type, single or list, the kind
// code and quality it was added with) and its values.
struct ZOR_HOST_EXPORT ZORSpecAttribute {
  std::string name;
  ZORSpecAttrType type = ZORSpecAttrType::Integer;
  bool list = false;
  int kindCode = 0;
  int quality = 0;
  bool valuated = false;
  std::vector<ZORSpecAttrValue> values;
};

// A definition of a start-up's attribute.
struct ZORSpecAttrDefinition {
  const char* name;
  ZORSpecAttrType type;
  bool list;
};

class ZOR_HOST_EXPORT ZORSpecAttributes {
 public:
  ZORSpecAttributes() = default;
  ~ZORSpecAttributes();
  ZORSpecAttributes(const ZORSpecAttributes&) = delete;
  ZORSpecAttributes& operator=(const ZORSpecAttributes&) = delete;

  // Adds a definition (a name already defined keeps its first definition).
  ZORSpecAttribute& Define(const std::string& name, ZORSpecAttrType type, bool list,
                           int kindCode = 0, int quality = 0);
  ZORSpecAttribute* Find(const std::string& name);
  const std::vector<ZORSpecAttribute>& All() const { return attrs_; }
  // Stores `object` (its identity, one reference) into `value`, releasing
  // what it held.
  static void Hold(ZORSpecAttrValue& value, ZORBaseUnknown* object);
  static void ClearValues(ZORSpecAttribute& attribute);
  // Releases every object held by the values (they read null afterwards).
  void DropObjects();

 private:
  std::vector<ZORSpecAttribute> attrs_;
};
