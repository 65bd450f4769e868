// The objects tied to a parameter: the relations that read it and what they drive.
#include "knowledge/ZORMoxParmObjects.h"
#include "knowledge/ZORMoxRelationObject.h"

ZORListValZORBaseUnknown_var* ZORMoxParmObject::GetRelatedObjects(int which) {
  if (which != 1) return nullptr;
  auto* list = new ZORListValZORBaseUnknown_var();
  for (ZORMoxRelationObject* relation : dependants_) {
    list->Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(relation)));
    if (ZORMoxParmObject* output = relation->Output())
      list->Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(output)));
  }
  return list;
}
