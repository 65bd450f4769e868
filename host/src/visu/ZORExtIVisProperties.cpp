/*
 * Keeps an object's visual properties in memory and answers with fixed defaults for what was never
 * set. Color, symbol, line type and width are filed under the pair of property type and geometry
 * type, so one property can differ per geometry, while the show attribute is a single value for
 * the object. SetPropertiesAtt writes through Store and logs each call; GetPropertiesAtt reads the
 * same places and logs only failures. The two trailing int arguments of both are ignored.
 */
#include "visu/ZORExtIVisProperties.h"

#include <string>

#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "visu/ZORIVisProperties.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"

namespace {

// Given in the order red, green, blue, alpha when no color is stored for the geometry type asked
// for.
constexpr unsigned int kDefaultColor[4] = {210, 210, 255, 255};
constexpr int kDefaultLineType = 0;
constexpr int kDefaultWidth = 1;
constexpr int kDefaultSymbol = 0;

bool KnownType(ZORVisPropertyType type) {
  return type == ZORVPColor || type == ZORVPOpacity || type == ZORVPSymbol ||
         type == ZORVPLineType || type == ZORVPWidth || type == ZORVPShow;
}

// Value text for the log. A value that is not set, opacity and unknown types all give "none".
std::string ValueText(const ZORVisPropertiesValues& values, ZORVisPropertyType type) {
  unsigned int r = 0, g = 0, b = 0, a = 0;
  int v = 0;
  ZORShowAttribut show = ZORShowAttr;
  switch (type) {
  case ZORVPColor:
    if (ZOR_SUCCEEDED(values.GetColor(r, g, b, a)))
      return "color=" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) +
             "," + std::to_string(a);
    break;
  case ZORVPSymbol:
    if (ZOR_SUCCEEDED(values.GetSymbol(v))) return "symbol=" + std::to_string(v);
    break;
  case ZORVPLineType:
    if (ZOR_SUCCEEDED(values.GetLineType(v))) return "linetype=" + std::to_string(v);
    break;
  case ZORVPWidth:
    if (ZOR_SUCCEEDED(values.GetWidth(v))) return "width=" + std::to_string(v);
    break;
  case ZORVPShow:
    if (ZOR_SUCCEEDED(values.GetShowAttr(show))) return "show=" + std::to_string(show);
    break;
  default:
    break;
  }
  return "none";
}

// Created on first call, so the static row below can use it during load-time initialization.
ZORMetaClass* Meta() {
  static ZORMetaClass* meta =
      fct_RetrieveMetaObject("ZORExtIVisProperties", ZORDataExtension, ZORBaseUnknown::MetaObject(),
                             "ZORBaseUnknown", "ZORHost", sizeof(ZORExtIVisProperties));
  return meta;
}

ZORBaseUnknown* CreateDefaultVisProperties(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIVisProperties<ZORExtIVisProperties>, ZORExtIVisProperties>(
      extended, Meta(), ZORIVisProperties::ClassName());
}

const ZORFillDictionary defaultRow(Meta(), ZORIVisProperties::MetaObject(),
                                   &CreateDefaultVisProperties, nullptr, ZORDefaultRowLevel);

} // namespace

ZORMetaClass* ZORExtIVisProperties::MetaObject() { return Meta(); }

ZORExtIVisProperties::ZORExtIVisProperties() = default;

ZORExtIVisProperties::~ZORExtIVisProperties() = default;

ZORResult ZORExtIVisProperties::Store(const ZORVisPropertiesValues& values, ZORVisPropertyType type,
                                      ZORVisGeomType geom) {
  // The order of these checks decides the result: an unknown type fails, opacity is accepted and
  // dropped, and only then must the value be present. Opacity therefore succeeds even when values
  // holds none.
  if (!KnownType(type)) return E_FAIL;
  if (type == ZORVPOpacity) return S_OK;
  if (!values.Has(type)) return E_FAIL;
  // The geometry type plays no part here: setting show for one geometry changes it for the whole
  // object.
  if (type == ZORVPShow) {
    values.GetShowAttr(show_);
    return S_OK;
  }
  // Starts zeroed, and only the part that belongs to the type is filled: a width of 3 is stored as
  // color 0,0,0,0 and value 3.
  Stored s{{0, 0, 0, 0}, 0};
  if (type == ZORVPColor) values.GetColor(s.color[0], s.color[1], s.color[2], s.color[3]);
  if (type == ZORVPSymbol) values.GetSymbol(s.value);
  if (type == ZORVPLineType) values.GetLineType(s.value);
  if (type == ZORVPWidth) values.GetWidth(s.value);
  // A second set for the same pair overwrites the first.
  stored_[{type, geom}] = s;
  return S_OK;
}

ZORResult ZORExtIVisProperties::SetPropertiesAtt(ZORVisPropertiesValues& values,
                                                 ZORVisPropertyType type, ZORVisGeomType geom, int,
                                                 int) {
  // Stored before logging so that the entry can carry the result; refused calls are logged as
  // well.
  ZORResult rc = Store(values, type, geom);
  zhost::detail::AppendLog("visu", "SetPropertiesAtt", ZORIdentityOf(this),
                           "ptype=" + std::to_string(type) + " gtype=" + std::to_string(geom) +
                               " " + ValueText(values, type) + " rc=" + std::to_string(rc));
  return rc;
}

ZORResult ZORExtIVisProperties::GetPropertiesAtt(ZORVisPropertiesValues& values,
                                                 ZORVisPropertyType type, ZORVisGeomType geom, int,
                                                 int) {
  ZORBaseUnknown* object = ZORIdentityOf(this);
  // Asked before the type is checked, so a read of an unknown type reaches the injection point
  // too.
  zhost::Fault fault = zhost::detail::Injected("visprop.get", object);
  if (fault.kind == zhost::Fault::Kind::Fail || fault.kind == zhost::Fault::Kind::Null ||
      !KnownType(type)) {
    zhost::detail::AppendLog("visu", "GetPropertiesAtt", object,
                             "failed ptype=" + std::to_string(type));
    return E_FAIL;
  }
  // Opacity matches neither branch: values stays untouched and the call still succeeds, in line
  // with Store, which keeps no opacity.
  if (type == ZORVPShow) {
    values.SetShowAttr(show_);
  } else if (type != ZORVPOpacity) {
    // The lookup needs both parts of the pair. After a width of 3 is set for one geometry type,
    // another one still answers with the default 1.
    auto it = stored_.find({type, geom});
    const Stored* s = it == stored_.end() ? nullptr : &it->second;
    switch (type) {
    case ZORVPColor:
      if (s)
        values.SetColor(s->color[0], s->color[1], s->color[2], s->color[3]);
      else
        values.SetColor(kDefaultColor[0], kDefaultColor[1], kDefaultColor[2], kDefaultColor[3]);
      break;
    case ZORVPSymbol:
      values.SetSymbol(s ? s->value : kDefaultSymbol);
      break;
    case ZORVPLineType:
      values.SetLineType(s ? s->value : kDefaultLineType);
      break;
    case ZORVPWidth:
      values.SetWidth(s ? s->value : kDefaultWidth);
      break;
    default:
      break;
    }
  }
  // A Code fault changes only the result; values has already been filled in as usual.
  return fault.kind == zhost::Fault::Kind::Code ? fault.code : S_OK;
}

// Answers subtype 0 whatever the path or property, and leaves the last argument as the caller set
// it.
ZORResult ZORExtIVisProperties::GetSubTypeFromPath(ZORPathElement*, ZORVisPropertyType,
                                                   int& subType, unsigned int&) {
  subType = 0;
  return S_OK;
}

// Succeeds for any geometry type and does not change the argument.
ZORResult ZORExtIVisProperties::IsGeomTypeDefined(ZORVisGeomType&) { return S_OK; }
