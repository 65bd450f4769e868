#include "ZORDlgMeasureInertiaCustomDialog.h"

#include <cstring>

ZORMetaClass* ZORDlgMeasureInertiaCustomDialog::MetaObject() {
  static ZORMetaClass* meta = fct_RetrieveMetaObject(
      "ZORDlgMeasureInertiaCustomDialog", ZORImplementation,
      fct_RetrieveMetaObject("ZORCommand", ZORTypeDescription, ZORBaseUnknown::MetaObject(),
                             nullptr, "ZORHost", sizeof(ZORCommand)),
      "ZORNull", "Brenvost", sizeof(ZORDlgMeasureInertiaCustomDialog));
  return meta;
}

ZORDlgMeasureInertiaCustomDialog::ZORDlgMeasureInertiaCustomDialog(
    ZORDialog* parent, ZORDlgMeasureInertiaDialog* owner, int mode, int /*itemType*/,
    const int* flags, int twoD)
    : ZORDlgDialog(parent, "MeasInertiaCustomise", ZORDlgOkApplyCancelStyle), owner_(owner),
      mode_(mode), twoD_(twoD) {
  if (flags) std::memcpy(flags_, flags, sizeof flags_);
}

ZORDlgMeasureInertiaCustomDialog::~ZORDlgMeasureInertiaCustomDialog() { owner_ = nullptr; }

ZORString ZORDlgMeasureInertiaCustomDialog::GetResourceFilename(int level) const {
  if (level <= 0) return ZORString("ZORDlgMeasureInertiaCustomDialog");
  return ZORDlgDialog::GetResourceFilename(level - 1);
}

void ZORDlgMeasureInertiaCustomDialog::OnApply(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                               void*, ZORCallback) {}
void ZORDlgMeasureInertiaCustomDialog::OnOK(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                            ZORCallback) {}
void ZORDlgMeasureInertiaCustomDialog::OnCancel(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                void*, ZORCallback) {}
void ZORDlgMeasureInertiaCustomDialog::OnCheckButtonChanged(const char*, ZORBaseUnknown*,
                                                            ZORBaseUnknown*, void*, ZORCallback) {}
void ZORDlgMeasureInertiaCustomDialog::SaveCustomisation() {}
