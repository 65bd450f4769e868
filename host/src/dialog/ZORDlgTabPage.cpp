#include "dialog/ZORDlgTabPage.h"

#include "dialog/ZORDlgTabContainer.h"

ZORDlgTabPage::ZORDlgTabPage(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(parent, name, style) {
  DeclareClassKind("ZORDlgTabPage");
  SetVisibility(ZORDlgShow);
  // The first page of a container is its selected page.
  if (auto* container = dynamic_cast<ZORDlgTabContainer*>(parent))
    if (container->GetSelectedPage() < 0) container->SetSelectedPage(0, 0);
}

ZORDlgTabPage::~ZORDlgTabPage() = default;
