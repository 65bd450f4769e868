// The value of a parameter a measure publishes, read through its publisher.
#pragma once

#include <cmath>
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

}  // namespace testsupport
