/*
 * Holds a set of optional graphic properties, each value paired with a flag that its setter
 * raises. A getter checks the flag first: without it the answer is E_FAIL and the caller's
 * variable stays untouched. Has reads the same flags, so it tells beforehand whether a getter will
 * succeed. No method here lowers a flag again.
 */
#include "visu/ZORVisPropertiesValues.h"

void ZORVisPropertiesValues::SetColor(unsigned int red, unsigned int green, unsigned int blue,
                                      unsigned int alpha) {
  color_[0] = red;
  color_[1] = green;
  color_[2] = blue;
  color_[3] = alpha;
  // One flag covers all four components, so they are present or absent together.
  hasColor_ = true;
}

ZORResult ZORVisPropertiesValues::GetColor(unsigned int& red, unsigned int& green,
                                           unsigned int& blue, unsigned int& alpha) const {
  if (!hasColor_) return E_FAIL;
  red = color_[0];
  green = color_[1];
  blue = color_[2];
  alpha = color_[3];
  return S_OK;
}

void ZORVisPropertiesValues::SetSymbol(int symbol) {
  symbol_ = symbol;
  hasSymbol_ = true;
}

ZORResult ZORVisPropertiesValues::GetSymbol(int& symbol) const {
  if (!hasSymbol_) return E_FAIL;
  symbol = symbol_;
  return S_OK;
}

void ZORVisPropertiesValues::SetLineType(int lineType) {
  lineType_ = lineType;
  hasLineType_ = true;
}

ZORResult ZORVisPropertiesValues::GetLineType(int& lineType) const {
  if (!hasLineType_) return E_FAIL;
  lineType = lineType_;
  return S_OK;
}

void ZORVisPropertiesValues::SetWidth(int width) {
  width_ = width;
  hasWidth_ = true;
}

ZORResult ZORVisPropertiesValues::GetWidth(int& width) const {
  if (!hasWidth_) return E_FAIL;
  width = width_;
  return S_OK;
}

void ZORVisPropertiesValues::SetShowAttr(ZORShowAttribut show) {
  show_ = show;
  hasShow_ = true;
}

ZORResult ZORVisPropertiesValues::GetShowAttr(ZORShowAttribut& show) const {
  if (!hasShow_) return E_FAIL;
  show = show_;
  return S_OK;
}

// Same flag and value as the overload above, for callers that keep the attribute as a plain int.
ZORResult ZORVisPropertiesValues::GetShowAttr(int& show) const {
  if (!hasShow_) return E_FAIL;
  show = show_;
  return S_OK;
}

bool ZORVisPropertiesValues::Has(ZORVisPropertyType type) const {
  switch (type) {
  case ZORVPColor:
    return hasColor_;
  case ZORVPSymbol:
    return hasSymbol_;
  case ZORVPLineType:
    return hasLineType_;
  case ZORVPWidth:
    return hasWidth_;
  case ZORVPShow:
    return hasShow_;
  // A type without a case here counts as not set.
  default:
    return false;
  }
}
