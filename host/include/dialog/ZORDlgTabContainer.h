#pragma once
#include "dialog/ZORDialog.h"

class ZORDlgTabPage;

// A tab container: its pages (ZORDlgTabPage children, in creation order),
// of which one is selected. The first page made is selected. Made shown.
class ZOR_HOST_EXPORT ZORDlgTabContainer : public ZORDialog {
public:
  // Published on the container when the selected page changes (see
  // SetSelectedPage) and whenever the user selects a page.
  static constexpr const char* PAGE_SELECTED = "ZORDlgTabContainer::PAGE_SELECTED";

  ZORDlgTabContainer(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);

  int GetPageCount() const;
  // The page at 0-based `index`, or null.
  ZORDlgTabPage* GetPage(int index) const;
  // The 0-based index of the selected page, -1 without pages.
  int GetSelectedPage() const;
  // Selects the page at `index` (an index outside the pages is ignored).
  // With notify 0 nothing is published; with notify 1, PAGE_SELECTED is
  // published when the selection changes.
  void SetSelectedPage(int index, int notify = 0);

protected:
  ~ZORDlgTabContainer() override;

private:
  ZORDlgTabPage* selected_ = nullptr;
};
