#pragma once
#include "dialog/ZORDialog.h"
#include "system/ZORString.h"

class ZORDlgPushButton;

// Styles of dialogs with standard buttons (the other styles have none).
inline constexpr ZORDlgStyle ZORDlgOkCancelStyle = 0x3441100;
inline constexpr ZORDlgStyle ZORDlgOkCancelStyle2 = 0x3041200;
inline constexpr ZORDlgStyle ZORDlgOkApplyCancelStyle = 0x1043c00;
inline constexpr ZORDlgStyle ZORDlgFileStyle = 0x800200;

// A dialog window of the toolkit, with the standard buttons its style asks
// for: OK and Cancel for 0x3441100, 0x3041200 and 0x800200; OK, Apply and
// Cancel for 0x1043c00; none for any other style. The standard buttons are
// push buttons named "OK", "Apply" and "Cancel", made first among the
// dialog's children and titled "OK", "Apply" and "Cancel".
//
// Notifications (published on the dialog, through ZORDispatchCallbacks, with
// a null notification object): the user pressing OK, Apply or Cancel, and
// closing the window. A callback registered with the subscriber's
// AddCallback(dialog, ZORDlgDialog::DIALOG_OK, method, data) receives the
// event name (the kind), the dialog (the sender) and its data.
//
// Made hidden; a dialog is shown with SetVisibility(ZORDlgShow). Injection
// point "dialog.create" (target: the dialog's name; Throw raises ZORError
// before the dialog is made).
class ZOR_HOST_EXPORT ZORDlgDialog : public ZORDialog {
public:
  static constexpr const char* WINDOW_CLOSE = "ZORDlgDialog::WINDOW_CLOSE";
  static constexpr const char* DIALOG_OK = "ZORDlgDialog::DIALOG_OK";
  static constexpr const char* DIALOG_CANCEL = "ZORDlgDialog::DIALOG_CANCEL";
  static constexpr const char* DIALOG_APPLY = "ZORDlgDialog::DIALOG_APPLY";

  ZORDlgDialog(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);

  // The standard buttons (owned by the dialog), or null when the style has none.
  ZORDlgPushButton* GetOKButton() const { return ok_; }
  ZORDlgPushButton* GetApplyButton() const { return apply_; }
  ZORDlgPushButton* GetCancelButton() const { return cancel_; }

  // The resource catalog of the dialog's texts: "" here (no catalog of its
  // own). A dialog class with its own catalog answers it at level 0 and
  // the answer of its base for level - 1 above.
  virtual ZORString GetResourceFilename(int level = 0) const;
  // The text of `key` in the resource catalog of the dialog (or of its
  // nearest dialog ancestor with one): "<catalog>:<key>" when the catalog
  // lacks the key; the key itself when no dialog has a catalog.
  ZORUnicodeString GetResourceValueFromKey(const char* key) const;

  // The default button value, recorded (-1 until set).
  void SetDefaultButton(int value) { defaultButton_ = value; }
  int GetDefaultButton() const { return defaultButton_; }
  // The widget that has the keyboard focus: one of the dialog's descendants,
  // or null (also once that widget is gone).
  void SetFocusOn(ZORDialog* widget) { focus_ = widget; }
  ZORDialog* GetFocus() const;

protected:
  ~ZORDlgDialog() override;

private:
  ZORDlgPushButton* ok_ = nullptr;
  ZORDlgPushButton* apply_ = nullptr;
  ZORDlgPushButton* cancel_ = nullptr;
  int defaultButton_ = -1;
  ZORDialog* focus_ = nullptr;
};
