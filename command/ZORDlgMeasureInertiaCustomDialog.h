#pragma once
// The "Customise" dialog of the inertia command: one check button per
// displayed quantity. APPLY hands the choice to the main dialog, OK hands it
// over and closes, Cancel (or closing the window) closes. In command mode
// APPLY and OK also store the choice in the user's settings
// ("MeasInertiaCustomisation" in repository "Wendrix").
//
// Operations used on the owner (the main dialog), all optional at run time:
//   void ApplyCustomisation(const int* flags); // takes the 40 flags
//   void ResetCustomDialog();                 // forgets this dialog
//   void GetDisplayFlags(int* flags) const;   // copies its 40 current flags
// The owner calls DetachOwner before it goes away; the dialog then reaches
// nobody.
#include "ZORQelInertiaExport.h"
#include "dialog/ZORDlgDialog.h"
#include "object/ZORMetaClass.h"

class ZORDlgFrame;
class ZORDlgCheckButton;
class ZORDlgMeasureInertiaDialog;

class ZOR_QEL_EXPORT ZORDlgMeasureInertiaCustomDialog : public ZORDlgDialog {
public:
  static constexpr int kFlagCount = 40;

  // `owner` is borrowed. `mode` 1 when the owner edits an existing measure;
  // `itemType` (the type of the shown result) only decides sensitivities;
  // `flags` (40 ints) may be null (all 0); `twoD` 1 in 2-D mode. The dialog
  // is made visible.
  ZORDlgMeasureInertiaCustomDialog(ZORDialog* parent, ZORDlgMeasureInertiaDialog* owner, int mode,
                                   int itemType, const int* flags, int twoD);

  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  ZORString GetResourceFilename(int level = 0) const override;

  void OnApply(const char* event, ZORBaseUnknown* sender, ZORBaseUnknown* notification, void* data,
               ZORCallback id);
  void OnOK(const char* event, ZORBaseUnknown* sender, ZORBaseUnknown* notification, void* data,
            ZORCallback id);
  void OnCancel(const char* event, ZORBaseUnknown* sender, ZORBaseUnknown* notification, void* data,
                ZORCallback id);
  // Change of a check button; `data` is the flag index.
  void OnCheckButtonChanged(const char* event, ZORBaseUnknown* sender, ZORBaseUnknown* notification,
                            void* data, ZORCallback id);
  // Writes the 40 flags under "MeasInertiaCustomisation".
  void SaveCustomisation();

  // The owner goes away: the dialog no longer reaches it.
  void DetachOwner() { owner_ = nullptr; }
  const int* GetFlags() const { return flags_; }

protected:
  ~ZORDlgMeasureInertiaCustomDialog() override;

private:
  void Build(int itemType);
  void AddCheckButton(ZORDialog* frame, const char* name, int flag, int sensitivity);
  // Completes the flags from the owner, stores them (command mode) and
  // hands them to the owner.
  void HandOver();
  // Tells the owner and requests the delayed destruction.
  void Close();

  ZORDlgMeasureInertiaDialog* owner_ = nullptr;
  int mode_ = 0;
  int flags_[kFlagCount] = {};
  int twoD_ = 0;
};
