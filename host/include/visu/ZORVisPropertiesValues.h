#pragma once
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

// Show attribute: 0 shown, 1 hidden.
enum ZORShowAttribut { ZORShowAttr = 0, ZORNoShowAttr = 1 };

// Property types of visual properties.
using ZORVisPropertyType = int;
inline constexpr ZORVisPropertyType ZORVPColor = 0;    // colour, RGBA 0..255
inline constexpr ZORVisPropertyType ZORVPOpacity = 1;  // accepted, nothing stored
inline constexpr ZORVisPropertyType ZORVPSymbol = 2;   // point symbol
inline constexpr ZORVisPropertyType ZORVPLineType = 3; // line type
inline constexpr ZORVisPropertyType ZORVPWidth = 4;    // line width
inline constexpr ZORVisPropertyType ZORVPShow = 7;     // show attribute
// Geometry types are the host's integers (0 to 7); they are not interpreted.
using ZORVisGeomType = int;

// Values of visual properties: the last value given to each setter. A getter
// answers S_OK with the value once its setter was called, else E_FAIL with
// the output untouched.
class ZOR_HOST_EXPORT ZORVisPropertiesValues {
public:
  void SetColor(unsigned int red, unsigned int green, unsigned int blue, unsigned int alpha = 255);
  ZORResult GetColor(unsigned int& red, unsigned int& green, unsigned int& blue,
                     unsigned int& alpha) const;
  void SetSymbol(int symbol);
  ZORResult GetSymbol(int& symbol) const;
  void SetLineType(int lineType);
  ZORResult GetLineType(int& lineType) const;
  void SetWidth(int width);
  ZORResult GetWidth(int& width) const;
  void SetShowAttr(ZORShowAttribut show);
  ZORResult GetShowAttr(ZORShowAttribut& show) const;
  ZORResult GetShowAttr(int& show) const;

  // True when the property `type` has a value here (type 1: never).
  bool Has(ZORVisPropertyType type) const;

private:
  unsigned int color_[4] = {0, 0, 0, 0};
  int symbol_ = 0;
  int lineType_ = 0;
  int width_ = 0;
  ZORShowAttribut show_ = ZORShowAttr;
  bool hasColor_ = false, hasSymbol_ = false, hasLineType_ = false, hasWidth_ = false,
       hasShow_ = false;
};
