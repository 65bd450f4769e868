/*
 * Keeps the selected page of a tab container. Pages are the children that are tab pages, counted
 * from 0 in child order, so other children take no index. The selection is held as a page and
 * turned into an index by a search.
 */
#include "dialog/ZORDlgTabContainer.h"

#include "dialog/ZORDlgTabPage.h"

ZORDlgTabContainer::ZORDlgTabContainer(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(parent, name, style) {
  DeclareClassKind("ZORDlgTabContainer");
  SetVisibility(ZORDlgShow);
}

ZORDlgTabContainer::~ZORDlgTabContainer() = default;

int ZORDlgTabContainer::GetPageCount() const {
  int count = 0;
  for (ZORDialog* child : GetChildren())
    if (dynamic_cast<ZORDlgTabPage*>(child)) ++count;
  return count;
}

ZORDlgTabPage* ZORDlgTabContainer::GetPage(int index) const {
  int i = 0;
  for (ZORDialog* child : GetChildren())
    if (auto* page = dynamic_cast<ZORDlgTabPage*>(child))
      if (i++ == index) return page;
  return nullptr;
}

int ZORDlgTabContainer::GetSelectedPage() const {
  int i = 0;
  for (ZORDialog* child : GetChildren())
    if (auto* page = dynamic_cast<ZORDlgTabPage*>(child)) {
      if (page == selected_) return i;
      ++i;
    }
  // Nothing is selected, or the selected page is no longer a child.
  return -1;
}

void ZORDlgTabContainer::SetSelectedPage(int index, int notify) {
  ZORDlgTabPage* page = GetPage(index);
  // An index out of range keeps the current selection.
  if (!page) return;
  const bool changed = page != selected_;
  selected_ = page;
  if (notify && changed) ZORDispatchCallbacks(this, PAGE_SELECTED);
}
