#include "zhost/MeasureLists.h"

#include "measure/ZORSiListObject.h"

namespace zhost {

ZORBaseUnknown* NewMeasureList(std::initializer_list<ZORBaseUnknown*> members) {
  auto* list = new ZORSiListObject();
  for (ZORBaseUnknown* member : members)
    list->AddMember(member);
  return static_cast<ZORISiList*>(list);
}

} // namespace zhost
