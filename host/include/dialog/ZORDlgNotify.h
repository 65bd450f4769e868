#pragma once
#include "dialog/ZORDialog.h"
#include "system/ZORUnicodeString.h"

// Kind of a notification window (style bits; one of them).
inline constexpr ZORDlgStyle ZORDlgNfyInformation = 0x4000000;
inline constexpr ZORDlgStyle ZORDlgNfyWarning = 0x10000000;
inline constexpr ZORDlgStyle ZORDlgNfyError = 0x20000000;
inline constexpr ZORDlgStyle ZORDlgNfyQuestion = 0x40000000;
// Buttons of a notification window (style bits; OK alone when none is set).
inline constexpr ZORDlgStyle ZORDlgNfyOkCancel = 0x100;
inline constexpr ZORDlgStyle ZORDlgNfyYesNo = 0x200;
inline constexpr ZORDlgStyle ZORDlgNfyYesNoCancel = 0x400;

// Answers of DisplayBlocked.
inline constexpr int ZORDlgNfyAnswerClosed = 0;
inline constexpr int ZORDlgNfyAnswerOK = 1;
inline constexpr int ZORDlgNfyAnswerYes = 3;
inline constexpr int ZORDlgNfyAnswerNo = 4;

// A message window over a parent dialog (the main window or a module dialog).
// It is made, given a visibility and a text, then shown with DisplayBlocked,
// which answers at once with the answer the test scripted (OK when none).
class ZOR_HOST_EXPORT ZORDlgNotify : public ZORDialog {
public:
  ZORDlgNotify(ZORDialog* parent, const char* name, ZORDlgStyle style);

  void SetText(const ZORUnicodeString& text) { text_ = text; }
  const ZORUnicodeString& GetText() const { return text_; }

  // Shows `message` under `title` and answers the user's choice: the next
  // scripted answer (zhost::AnswerNext), else ZORDlgNfyAnswerOK. Never waits.
  // Every call is recorded (zhost::Notifications) and logged ("dialog",
  // "DisplayBlocked"; detail: parent, name, style, kind, buttons, title,
  // text and answer).
  int DisplayBlocked(const ZORUnicodeString& message, const ZORUnicodeString& title);

protected:
  ~ZORDlgNotify() override;

private:
  ZORUnicodeString text_;
};
