#pragma once
// The file dialog of the inertia command's export: the user picks a file and
// OK writes the text report of the shown result into it. The directory of
// the last export is remembered ("LastPathUsed" in "MeasureSettings").
//
// Operation used on the owner (the main dialog), when there is one:
//   void ResetExportDialog();   // forgets this dialog
// The owner calls Detach before it goes away or lets go of the result.
#include <string>

#include "ZORQelInertiaExport.h"
#include "dialog/ZORDlgFile.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathPoint.h"
#include "system/ZORString.h"
#include "system/ZORUnicodeString.h"

class ZORDlgMeasureInertiaDialog;
class ZORMeasureInertiaAssembly;

class ZOR_QEL_EXPORT ZORDlgFileInertiaExport : public ZORDlgFile {
public:
  static constexpr int kFlagCount = 40;

  // Every pointer is borrowed and may be null; `flags` (40 ints) null gives
  // all 0; `twoD` 1 in 2-D mode. Made hidden: the creator shows it.
  ZORDlgFileInertiaExport(ZORDialog* parent, ZORDlgMeasureInertiaDialog* owner,
                          ZORMeasureInertiaAssembly* assembly, const ZORString& name,
                          const int* flags, ZORMathLine* axis, ZORMathPoint* point,
                          ZORMathAxis* axisSystem, int twoD);

  void OnOK(const char* event, ZORBaseUnknown* sender, ZORBaseUnknown* notification, void* data,
            ZORCallback id);
  void OnCancel(const char* event, ZORBaseUnknown* sender, ZORBaseUnknown* notification, void* data,
                ZORCallback id);
  // Writes the report into the chosen file (called by OnOK).
  void ExportReport();

  // The owner goes away or drops what it lent: the dialog forgets the
  // owner, the result and the references (OK then only closes).
  void Detach();

protected:
  ~ZORDlgFileInertiaExport() override;

private:
  // Tells the owner and requests the delayed destruction.
  void Close();
  // Remembers `directory` as the start of the next export.
  void SaveDirectory(const std::string& directory);

  ZORDlgMeasureInertiaDialog* owner_ = nullptr;
  ZORMeasureInertiaAssembly* assembly_ = nullptr;
  ZORMathLine* axis_ = nullptr;
  ZORMathPoint* point_ = nullptr;
  ZORMathAxis* axisSystem_ = nullptr;
  int flags_[kFlagCount] = {};
  int twoD_ = 0;
};
