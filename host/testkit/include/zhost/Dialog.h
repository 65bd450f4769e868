#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "object/ZORHostExport.h"

namespace zhost {

// What one notification window showed (ZORDlgNotify::DisplayBlocked).
struct Notification {
  std::string parent; // session id of the parent dialog ("null" without)
  std::string name;   // the window's name
  unsigned long long style = 0;
  std::string kind;    // "information", "warning", "error", "question" or "unknown"
  std::string buttons; // "OK", "OK/Cancel", "Yes/No" or "Yes/No/Cancel"
  std::string title;   // UTF-8
  std::string text;    // the message shown (UTF-8)
  std::string setText; // the text given with SetText before (UTF-8)
  int visibility = 0;  // visibility when shown
  int answer = 0;
};

// Scripts the answers of the next notification windows, in order
// (1 OK, 3 Yes, 4 No, 0 closed). Unscripted windows answer 1.
ZOR_HOST_EXPORT void AnswerNext(std::initializer_list<int> answers);
// The notifications shown in this session, in order.
ZOR_HOST_EXPORT const std::vector<Notification>& Notifications();
ZOR_HOST_EXPORT void ClearNotifications();

} // namespace zhost
