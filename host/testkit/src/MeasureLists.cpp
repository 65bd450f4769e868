#include "zhost/MeasureLists.h"

#include "measure/ZORSiListObject.h"

namespace zhost {

ZORBaseUnknown* NewMeasureList(std::initializer_list<ZORBaseUnknown*> members) {
  auto* list = new ZORSiListObject();
  for (ZORBaseUnknown* member : members)
    list->AddMember(member);
  ZORBaseUnknown& object = *list;  // a reference: no null test on the way
  return &object;
}

} // namespace zhost
