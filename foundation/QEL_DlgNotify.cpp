/*
 * Builds a notification window from two catalog texts and blocks until it is answered. The
 * overload without a parent looks up the application's main window and forwards to the other one,
 * which does all the window work.
 */
#include "ZORQelMessages.h"
#include "dialog/ZORDlgNotify.h"
#include "frame/ZORApplicationFrame.h"

#include <utility>

void QEL_DlgNotify(ZORDialog* parent, ZORString catalog, ZORString titleKey, ZORString textKey,
                   unsigned long long style) {
  if (!parent) return;
  const ZORUnicodeString title = GetUnicodeStringFromCatalog(catalog, titleKey);
  const ZORUnicodeString message = GetUnicodeStringFromCatalog(catalog, textKey);
  // The window belongs to its parent; it asks for its own destruction once
  // the user has acknowledged it.
  ZORDlgNotify* window = new ZORDlgNotify(parent, title.ConvertToChar(), style);
  window->SetVisibility(ZORDlgShow);
  window->SetText(message);
  if (window->DisplayBlocked(message, title) == ZORDlgNfyAnswerOK)
    window->RequestDelayedDestruction();
}

void QEL_DlgNotify(ZORString catalog, ZORString titleKey, ZORString textKey,
                   unsigned long long style) {
  ZORDialog* mainWindow = ZORApplicationFrame::GetFrame()->GetMainWindow();
  if (!mainWindow) return;
  // The three strings are this function's own copies, so they can be moved on instead of copied
  // again.
  QEL_DlgNotify(mainWindow, std::move(catalog), std::move(titleKey), std::move(textKey), style);
}
