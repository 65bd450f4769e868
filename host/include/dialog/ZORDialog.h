#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "command/ZORCommand.h"

// Style bits of a dialog object (unsigned 64-bit, handed over unchanged).
using ZORDlgStyle = std::uint64_t;

// Visibility values.
inline constexpr int ZORDlgShow = 2;
inline constexpr int ZORDlgHide = 4;

// Base of the dialog toolkit's objects (windows, notifications, widgets): a
// name, a parent, children in creation order, a style, a visibility and a
// title. A dialog object is made with new under its parent, which holds its
// first reference: destroying a dialog (RequestDelayedDestruction then idle,
// or ZORCommandDeletion) destroys its children first, newest first. A dialog
// without a parent is destroyed only through its own destruction request.
class ZOR_HOST_EXPORT ZORDialog : public ZORCommand {
public:
  ZORDialog(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);

  ZORDialog* GetParent() const { return parent_; }
  const std::vector<ZORDialog*>& GetChildren() const { return children_; }
  ZORDlgStyle GetStyle() const { return style_; }

  // ZORDlgShow or ZORDlgHide (the default); other values are ignored.
  void SetVisibility(int visibility);
  int GetVisibility() const { return visibility_; }
  void SetTitle(const std::string& title) { title_ = title; }
  const std::string& GetTitle() const { return title_; }

protected:
  ~ZORDialog() override;
  void Discard() override;

private:
  ZORDialog* parent_;
  std::vector<ZORDialog*> children_;
  ZORDlgStyle style_;
  int visibility_ = ZORDlgHide;
  std::string title_;
};

// The toolkit's widget base is the dialog object itself.
using ZORDlgWidget = ZORDialog;
