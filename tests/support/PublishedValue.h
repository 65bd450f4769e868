// The value of a parameter a measure publishes, read through its publisher.
#pragma once

#include <cmath>
#include <map>
#include <string>

#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxValue.h"
#include "knowledge/ZORIParmPublisher.h"

namespace testsupport {

// The SI value of the measure's published parameter `name` (NaN when missing).
inline double PublishedValue(ZORBaseUnknown* measure, const std::string& name) {
  ZORIParmPublisher_var publisher(measure);
  if (!publisher) return NAN;
  ZORListValZORBaseUnknown_var* list = nullptr;
  publisher->GetDirectChildren("ZORIMoxParm", list);
  double value = NAN;
  for (int i = 1; list && i <= list->Size(); ++i) {
    ZORIMoxParm_var p((*list)[i]);
    if (!!p && name == p->GetName().ConvertToChar() && !!p->GetValue())
      value = p->GetValue()->AsReal();
  }
  delete list;
  return value;
}

// The SI values of all the parameters the measure publishes, by name.
inline std::map<std::string, double> PublishedValues(ZORBaseUnknown* measure) {
  std::map<std::string, double> values;
  ZORIParmPublisher_var publisher(measure);
  ZORListValZORBaseUnknown_var* list = nullptr;
  if (!!publisher) publisher->GetDirectChildren("ZORIMoxParm", list);
  for (int i = 1; list && i <= list->Size(); ++i) {
    ZORIMoxParm_var p((*list)[i]);
    if (!!p && !!p->GetValue()) values[p->GetName().ConvertToChar()] = p->GetValue()->AsReal();
  }
  delete list;
  return values;
}

}  // namespace testsupport
