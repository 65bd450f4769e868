/*
 * Builds a dialog window whose style decides its standard buttons, and resolves text keys through
 * the message catalogs of dialogs up the tree. The injected failure is raised while the base
 * class's arguments are evaluated, so no widget has joined the parent by then.
 */
#include "dialog/ZORDlgDialog.h"

#include "dialog/ZORDlgPushButton.h"
#include "system/ZORMsgCatalog.h"
#include "zhost/Inject.h"

namespace {

// Raises the injected construction failure before anything is made.
ZORDialog* CheckCreation(ZORDialog* parent, const char* name) {
  zhost::detail::Injected("dialog.create", zhost::Target(name ? name : ""));
  return parent;
}

ZORDlgPushButton* StandardButton(ZORDlgDialog* dialog, const char* name) {
  auto* button = new ZORDlgPushButton(dialog, name);
  button->SetTitle(name);
  return button;
}

bool HasDescendant(const ZORDialog* root, const ZORDialog* target) {
  // Depth first; the root does not count as its own descendant.
  for (const ZORDialog* child : root->GetChildren())
    if (child == target || HasDescendant(child, target)) return true;
  return false;
}

} // namespace

ZORDlgDialog::ZORDlgDialog(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(CheckCreation(parent, name), name, style) {
  DeclareClassKind("ZORDlgDialog");
  const bool okCancel = style == ZORDlgOkCancelStyle || style == ZORDlgOkCancelStyle2 ||
                        style == ZORDlgFileStyle;
  const bool okApplyCancel = style == ZORDlgOkApplyCancelStyle;
  if (okCancel || okApplyCancel) {
    ok_ = StandardButton(this, "OK");
    ok_->role_ = 1;
  }
  if (okApplyCancel) {
    apply_ = StandardButton(this, "Apply");
    apply_->role_ = 2;
  }
  if (okCancel || okApplyCancel) {
    cancel_ = StandardButton(this, "Cancel");
    cancel_->role_ = 3;
  }
}

ZORDlgDialog::~ZORDlgDialog() = default;

ZORString ZORDlgDialog::GetResourceFilename(int) const { return ZORString(""); }

ZORUnicodeString ZORDlgDialog::GetResourceValueFromKey(const char* key) const {
  const char* k = key ? key : "";
  for (const ZORDialog* p = this; p; p = p->GetParent()) {
    const auto* dialog = dynamic_cast<const ZORDlgDialog*>(p);
    if (!dialog) continue;
    ZORString catalog = dialog->GetResourceFilename(0);
    // A dialog without a catalog passes the search on to its ancestors. The first catalog found
    // decides, even for a key it does not hold.
    if (!*catalog.CastToCharPtr()) continue;
    ZORMsgCatalog messages;
    messages.LoadMsgCatalog(catalog.CastToCharPtr());
    return messages.GetCatalogMsg(k).BuildMessage();
  }
  return ZORUnicodeString(k);
}

ZORDialog* ZORDlgDialog::GetFocus() const {
  // focus_ may point to a widget that has left the tree. The search compares addresses only, so it
  // does not dereference focus_ itself.
  return focus_ && HasDescendant(this, focus_) ? focus_ : nullptr;
}
