#include "ZORQelMeasure_StructureAnalyse_Impl.h"

#include "ZORQelMeasFeatServices.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxRelation.h"
#include "knowledge/ZORIParmPublisher.h"
#include "measure/ZORISiMeasure.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_StructureAnalyse_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_StructureAnalyse_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIStructureAnalyse, ZORQelMeasure_StructureAnalyse_Impl)

namespace {

bool Answers(ZORBaseUnknown* object, const char* ifaceName) {
  if (!object || !ifaceName) return false;
  void* iface = nullptr;
  if (ZOR_FAILED(object->QueryInterface(ifaceName, &iface)) || !iface) return false;
  // The interface shares the object's reference count.
  object->Release();
  return true;
}

}  // namespace

void ZORQelMeasure_StructureAnalyse_Impl::ListParents(const char*, ZORListValZORBaseUnknown_var&) {}

void ZORQelMeasure_StructureAnalyse_Impl::ListAllParents(const char* ifaceName,
                                                         ZORListValZORBaseUnknown_var& list) {
  ListParents(ifaceName, list);
}

void ZORQelMeasure_StructureAnalyse_Impl::ListChildren(const char* ifaceName,
                                                       ZORListValZORBaseUnknown_var& list) {
  ZORBaseUnknown* measure = GetImpl(0);
  ZORIParmPublisher_var publisher(measure);
  if (!!publisher) {
    ZORListValZORBaseUnknown_var* parameters = nullptr;
    publisher->GetDirectChildren("ZORIMoxParm", parameters);
    for (int i = 1; parameters && i <= parameters->Size(); ++i) {
      ZORIMoxParm_var parm((*parameters)[i]);
      if (!parm) continue;
      ZORListValZORBaseUnknown_var* related = parm->GetRelatedObjects(1);
      if (!related) continue;
      for (int j = 1; j <= related->Size(); ++j) {
        ZORBaseUnknown* entry = (*related)[j];
        ZORIMoxRelation_var relation(entry);
        if (!!relation) {
          if (relation->IsActive() == ZORMox::True && Answers(entry, ifaceName))
            list.Append(ZORBaseUnknown_var(entry));
        } else if (!!ZORIMoxParm_var(entry) && Answers(entry, ifaceName)) {
          list.Append(ZORBaseUnknown_var(entry));
        }
      }
      delete related;
    }
    delete parameters;
  }
  ZORISiMeasure_var generic(measure);
  if (!generic) return;
  ZORListValZORBaseUnknown_var external;
  if (ZOR_FAILED(ZORQelMeasFeatServices::GetExternalParameters(generic, external, nullptr))) return;
  for (int i = 1; i <= external.Size(); ++i)
    if (!!ZORIMoxParm_var(external[i])) list.Append(external[i]);
}

void ZORQelMeasure_StructureAnalyse_Impl::ListAllChildren(const char* ifaceName,
                                                          ZORListValZORBaseUnknown_var& list) {
  ListChildren(ifaceName, list);
}
