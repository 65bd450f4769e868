/*
 * Answers message boxes without a user. DisplayBlocked takes the next scripted answer, or OK when
 * none is left, then logs and records what the box would have shown. AnswerNext fills the queue
 * and Notifications gives the records; both live in the DialogState of the open session, so a
 * session is needed for each of these calls.
 */
#include "dialog/ZORDlgNotify.h"

#include <cstdio>

#include "dialog/ZORDialogState.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace zorhost {
DialogState& Dialogs() { return zhost::Session::Require().State<DialogState>(); }
} // namespace zorhost

namespace {

const char* KindOf(ZORDlgStyle style) {
  // The first matching bit wins: a style with the error and warning bits counts as an error.
  if (style & ZORDlgNfyError) return "error";
  if (style & ZORDlgNfyWarning) return "warning";
  if (style & ZORDlgNfyQuestion) return "question";
  if (style & ZORDlgNfyInformation) return "information";
  return "unknown";
}

const char* ButtonsOf(ZORDlgStyle style) {
  if (style & ZORDlgNfyYesNoCancel) return "Yes/No/Cancel";
  if (style & ZORDlgNfyYesNo) return "Yes/No";
  if (style & ZORDlgNfyOkCancel) return "OK/Cancel";
  return "OK";
}

std::string Utf8(const ZORUnicodeString& s) { return s.ConvertToChar(); }

} // namespace

ZORDlgNotify::ZORDlgNotify(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(parent, name, style) {
  DeclareClassKind("ZORDlgNotify");
}

ZORDlgNotify::~ZORDlgNotify() = default;

int ZORDlgNotify::DisplayBlocked(const ZORUnicodeString& message, const ZORUnicodeString& title) {
  zorhost::DialogState& state = zorhost::Dialogs();
  int answer = ZORDlgNfyAnswerOK;
  if (!state.answers.empty()) {
    // Answers are used up in order: with a and b queued, the third call answers OK.
    answer = state.answers.front();
    state.answers.pop_front();
  }
  zhost::Notification shown;
  shown.parent = zhost::SessionId(GetParent());
  shown.name = GetName();
  shown.style = GetStyle();
  shown.kind = KindOf(GetStyle());
  shown.buttons = ButtonsOf(GetStyle());
  shown.title = Utf8(title);
  shown.text = Utf8(message);
  shown.setText = Utf8(text_);
  shown.visibility = GetVisibility();
  shown.answer = answer;
  // 32 bytes hold the prefix, at most 16 digits and the end mark.
  char style[32];
  std::snprintf(style, sizeof style, "0x%llx", static_cast<unsigned long long>(GetStyle()));
  zhost::detail::AppendLog("dialog", "DisplayBlocked", this,
                           "parent=" + shown.parent + " name=" + shown.name + " style=" + style +
                               " kind=" + shown.kind + " buttons=" + shown.buttons +
                               " title=" + shown.title + " text=" + shown.text +
                               " answer=" + std::to_string(answer));
  // The record is moved away here, so the log line must be built before.
  state.shown.push_back(std::move(shown));
  return answer;
}

namespace zhost {

void AnswerNext(std::initializer_list<int> answers) {
  auto& queue = zorhost::Dialogs().answers;
  queue.insert(queue.end(), answers.begin(), answers.end());
}

// The reference is to the live list, which later calls extend or clear.
const std::vector<Notification>& Notifications() { return zorhost::Dialogs().shown; }

void ClearNotifications() { zorhost::Dialogs().shown.clear(); }

} // namespace zhost
