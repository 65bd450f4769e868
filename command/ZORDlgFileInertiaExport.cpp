#include "ZORDlgFileInertiaExport.h"

#include <cstring>

ZORDlgFileInertiaExport::ZORDlgFileInertiaExport(ZORDialog* parent,
                                                 ZORDlgMeasureInertiaDialog* owner,
                                                 ZORMeasureInertiaAssembly* assembly,
                                                 const ZORString& name, const int* flags,
                                                 ZORMathLine* axis, ZORMathPoint* point,
                                                 ZORMathAxis* axisSystem, int twoD)
    : ZORDlgFile(parent, name.CastToCharPtr(), ZORDlgFileStyle), owner_(owner),
      assembly_(assembly), axis_(axis), point_(point), axisSystem_(axisSystem), twoD_(twoD) {
  if (flags) std::memcpy(flags_, flags, sizeof flags_);
}

ZORDlgFileInertiaExport::~ZORDlgFileInertiaExport() { Detach(); }

void ZORDlgFileInertiaExport::Detach() {
  owner_ = nullptr;
  assembly_ = nullptr;
  axis_ = nullptr;
  point_ = nullptr;
  axisSystem_ = nullptr;
}

void ZORDlgFileInertiaExport::OnOK(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                   ZORCallback) {}
void ZORDlgFileInertiaExport::OnCancel(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                       ZORCallback) {}
void ZORDlgFileInertiaExport::ExportReport() {}
