/*
 * Implements a document window that finds the active frame window through the current layout, and
 * answers null when there is no layout.
 */
#include "dialog/ZORDlgDocument.h"

#include "frame/ZORFrameAccess.h"
#include "frame/ZORFrmLayout.h"

ZORDlgDocument::ZORDlgDocument(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(parent, name, style) {
  DeclareClassKind("ZORDlgDocument");
}

ZORDlgDocument::~ZORDlgDocument() = default;

ZORFrmWindow* ZORDlgDocument::MDIGetActive() const {
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  return layout ? ZORFrameAccess::Active(layout) : nullptr;
}
