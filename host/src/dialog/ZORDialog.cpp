/*
 * Keeps the tree of widgets. A constructed widget joins its parent's child list and gets a session
 * id built from its ancestors' names; it leaves the tree through Discard, not through the
 * destructor. The setters store plain state and ignore values they do not know, and the lookups
 * walk the parent links upward to find a catalog for the title or the enclosing window.
 */
#include "dialog/ZORDialog.h"

#include <algorithm>

#include "dialog/ZORDlgDialog.h"

#include "zhost/Objects.h"

ZORDialog::ZORDialog(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORCommand(name, parent), parent_(parent), style_(style) {
  DeclareClassKind("ZORDialog");
  if (parent_) parent_->children_.push_back(this);
  std::string id = GetName();
  // Ancestors' names go in front one by one: a button OK in dialog D below R gets the id R/D/OK.
  for (ZORDialog* p = parent_; p; p = p->parent_)
    id = std::string(p->GetName()) + "/" + id;
  zhost::detail::SetSessionId(this, id);
}

ZORDialog::~ZORDialog() = default;

void ZORDialog::SetVisibility(int visibility) {
  if (visibility == ZORDlgShow || visibility == ZORDlgHide) visibility_ = visibility;
}

void ZORDialog::Discard() {
  // The list is read afresh on each turn, because a child's own Discard erases it from this list.
  while (!children_.empty()) {
    ZORDialog* child = children_.back();
    ZORCommandDeletion(child);
    // A child whose Discard did not run (already destroyed) leaves the list here.
    if (!children_.empty() && children_.back() == child) children_.pop_back();
  }
  if (parent_) {
    auto& siblings = parent_->children_;
    // The widget must leave its parent's list before Release, which may end the object.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
  }
  Release();
}

// Widget state of the toolkit.

void ZORDialog::SetSensitivity(int sensitivity) {
  if (sensitivity == 8 || sensitivity == 16) sensitivity_ = sensitivity;
}

void ZORDialog::SetTitle(const ZORUnicodeString& title) {
  title_ = title.ConvertToChar();
  titled_ = true;
}

std::string ZORDialog::GetShownTitle() const {
  // The flag, not the text, tells whether a title was set, so an empty title stays empty.
  if (titled_) return title_;
  // The name's text as the nearest dialog window looks up its texts: the name
  // itself when no window names a catalog.
  for (const ZORDialog* p = this; p; p = p->parent_)
    if (const auto* dialog = dynamic_cast<const ZORDlgDialog*>(p))
      return dialog->GetResourceValueFromKey(GetName()).ConvertToChar();
  return GetName();
}

void ZORDialog::SetHorizontalAttachment(int row, int mode,
                                        std::initializer_list<ZORDialog*> widgets) {
  for (ZORDialog* w : widgets) {
    // Null entries and children of another parent are skipped without an error.
    if (!w || w->parent_ != this) continue;
    w->row_ = row;
    w->rowMode_ = mode;
  }
}

void ZORDialog::SetVerticalAttachment(int tabulation, int mode,
                                      std::initializer_list<ZORDialog*> widgets) {
  for (ZORDialog* w : widgets)
    if (w && w->parent_ == this) w->tabulations_.emplace_back(tabulation, mode);
}

bool ZORDialog::IsWindow() const {
  return IsAKindOf("ZORDlgDialog") || IsAKindOf("ZORDlgNotify") || IsAKindOf("ZORDlgDocument");
}

ZORDialog* ZORDialog::GetFatherWindow() const {
  for (ZORDialog* p = parent_; p; p = p->parent_)
    if (p->IsWindow()) return p;
  return nullptr;
}
