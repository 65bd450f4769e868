#include "ZORDlgMeasureInertiaGeometryCreation.h"

#include "ZORQelMeasureGeomCreation.h"

ZORMetaClass* ZORDlgMeasureInertiaGeometryCreation::MetaObject() {
  static ZORMetaClass* meta = fct_RetrieveMetaObject(
      "ZORDlgMeasureInertiaGeometryCreation", ZORImplementation,
      fct_RetrieveMetaObject("ZORCommand", ZORTypeDescription, ZORBaseUnknown::MetaObject(),
                             nullptr, "ZORHost", sizeof(ZORCommand)),
      "ZORNull", "Brenvost", sizeof(ZORDlgMeasureInertiaGeometryCreation));
  return meta;
}

ZORDlgMeasureInertiaGeometryCreation::ZORDlgMeasureInertiaGeometryCreation(
    ZORDialog* parent, ZORDlgMeasureInertiaDialog* owner, ZORPathElement* /*path*/,
    const ZORISiMeasureInertia_var* /*measure*/, const double centre[3],
    const ZORMath3x3Matrix& axes)
    : ZORDlgDialog(parent, "MeasInertiaGeometryCreation", ZORDlgOkCancelStyle2), owner_(owner),
      axes_(axes) {
  if (centre) centre_ = ZORMathPoint(centre[0], centre[1], centre[2]);
}

ZORDlgMeasureInertiaGeometryCreation::~ZORDlgMeasureInertiaGeometryCreation() {
  delete creator_;
  creator_ = nullptr;
  owner_ = nullptr;
}

ZORString ZORDlgMeasureInertiaGeometryCreation::GetResourceFilename(int level) const {
  if (level <= 0) return ZORString("ZORDlgMeasureGeometryCreation");
  return ZORDlgDialog::GetResourceFilename(level - 1);
}

ZORResult ZORDlgMeasureInertiaGeometryCreation::StoreTransformation(
    ZORMathTransformation transformation) {
  if (!creator_) return E_FAIL;
  return creator_->StoreTransformation(transformation);
}

void ZORDlgMeasureInertiaGeometryCreation::OnOK(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                void*, ZORCallback) {}
void ZORDlgMeasureInertiaGeometryCreation::OnCancel(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                    void*, ZORCallback) {}
void ZORDlgMeasureInertiaGeometryCreation::OnCreateButton(const char*, ZORBaseUnknown*,
                                                          ZORBaseUnknown*, void*, ZORCallback) {}
void ZORDlgMeasureInertiaGeometryCreation::OnAssociativityChanged(const char*, ZORBaseUnknown*,
                                                                  ZORBaseUnknown*, void*,
                                                                  ZORCallback) {}
