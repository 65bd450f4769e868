#include "frame/ZORFrmLayout.h"

#include "dialog/ZORDlgDocument.h"
#include "frame/ZORFrameState.h"

ZORFrmLayout* ZORFrmLayout::GetCurrentLayout() { return zorhost::CurrentLayout(); }

ZORDlgDocument* ZORFrmLayout::applicationWindow() {
  if (!zorhost::Frame().mainWindowPresent) return nullptr;
  return zorhost::MainWindow();
}

ZORFrmLayout::ZORFrmLayout() : ZORNativeObject("ZORFrmLayout") { DeclareClassKind("ZORFrmLayout"); }

ZORFrmLayout::~ZORFrmLayout() {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    (*it)->Release();
}

ZORListPtrZORFrmWindow ZORFrmLayout::GetWindowList(int, int) const {
  ZORListPtrZORFrmWindow list;
  for (ZORFrmWindow* w : windows_)
    list.Append(w);
  return list;
}

ZORFrmWindow* ZORFrmLayout::GetCurrentWindow() const { return current_; }

ZORCallback ZORFrmLayout::AddCallback(ZOREventSubscriber* subscriber, const char* event,
                                      ZORSubscriberMethod method, void* data) {
  return subscriber ? subscriber->AddCallback(this, event, method, data) : 0;
}

void ZORFrmLayout::RemoveCallback(ZOREventSubscriber* subscriber, ZORCallback id) {
  if (subscriber) subscriber->RemoveCallback(id);
}
