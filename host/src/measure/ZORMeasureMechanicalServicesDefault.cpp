// The mechanical services of inertia measures: a data extension of
// "MEASURE_INERTIA" served through a default row (the generic measure has
// them built in). Operation 2 brings what depends on the measure along; the
// stand-in only logs it ("measure", "MechanicalServices2", the measure).
#include "measure/ZORIMeasureMechanicalServices.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "zhost/Log.h"

namespace {

class ZORMeasureMechanicalServicesDefault : public ZORBaseUnknown {
public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = fct_RetrieveMetaObject(
        "ZORMeasureMechanicalServicesDefault", ZORDataExtension, ZORBaseUnknown::MetaObject(),
        "MEASURE_INERTIA", "ZORHost", sizeof(ZORMeasureMechanicalServicesDefault));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

protected:
  ~ZORMeasureMechanicalServicesDefault() override = default;
};

template <class T>
class TIE_ZORIMeasureMechanicalServices : public ZORTie<ZORIMeasureMechanicalServices, T> {
public:
  using ZORTie<ZORIMeasureMechanicalServices, T>::ZORTie;
  ZORResult UpdateDependants() override {
    zhost::detail::AppendLog("measure", "MechanicalServices2",
                             static_cast<ZORIMeasureMechanicalServices*>(this));
    return S_OK;
  }
};

ZORBaseUnknown* CreateMechanicalServicesTie(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIMeasureMechanicalServices<ZORMeasureMechanicalServicesDefault>,
                    ZORMeasureMechanicalServicesDefault>(
      extended, ZORMeasureMechanicalServicesDefault::MetaObject(),
      ZORIMeasureMechanicalServices::ClassName());
}
ZORFillDictionary mechanicalServicesRow(ZORMeasureMechanicalServicesDefault::MetaObject(),
                                        ZORIMeasureMechanicalServices::MetaObject(),
                                        CreateMechanicalServicesTie, nullptr, ZORDefaultRowLevel);

} // namespace
