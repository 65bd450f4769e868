#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "command/ZORCommand.h"
#include "system/ZORUnicodeString.h"

// Style bits of a dialog object (unsigned 64-bit, handed over unchanged).
using ZORDlgStyle = std::uint64_t;

// Visibility values.
inline constexpr int ZORDlgShow = 2;
inline constexpr int ZORDlgHide = 4;

// Sensitivity values and check states of the toolkit's widgets.
inline constexpr int ZORDlgSensitive = 8;
inline constexpr int ZORDlgInsensitive = 16;
inline constexpr int ZORDlgChecked = 0x40000;
inline constexpr int ZORDlgUnchecked = 0x80000;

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
  void SetTitle(const std::string& title) { title_ = title; titled_ = true; }
  const std::string& GetTitle() const { return title_; }

  // Widget state of the toolkit: sensitivity, shown texts, grid places, window.
  // ZORDlgSensitive (the default) or ZORDlgInsensitive; other values are ignored.
  void SetSensitivity(int sensitivity);
  int GetSensitivity() const { return sensitivity_; }
  // The default orientation of the widget's children (dialogs and frames),
  // recorded: 0 until set.
  void SetDefaultOrientation(int orientation) { orientation_ = orientation; }
  int GetDefaultOrientation() const { return orientation_; }
  void SetTitle(const ZORUnicodeString& title);
  void SetTitle(const char* title) { SetTitle(std::string(title ? title : "")); }
  // True once a title was set (an empty title included).
  bool HasTitle() const { return titled_; }
  // The text the user sees as the title (UTF-8): the title set, else the
  // text of the object's name in the resource catalog of its nearest dialog
  // ancestor (itself included) whose resource file is not empty,
  // "<catalog>:<name>" when the catalog lacks it; without such a dialog, the
  // name itself.
  std::string GetShownTitle() const;
  // Grid places (recorded only, for ordering checks): the widgets, children
  // of this container, sit on row `row` with `mode` (horizontal attachment),
  // or have an edge on the vertical tabulation `tabulation` with `mode`
  // (vertical attachment, edges in the order they are attached). A widget
  // that is not a child of this container is ignored.
  void SetHorizontalAttachment(int row, int mode, std::initializer_list<ZORDialog*> widgets);
  void SetVerticalAttachment(int tabulation, int mode, std::initializer_list<ZORDialog*> widgets);
  int GetGridRow() const { return row_; } // -1 until attached
  int GetGridRowMode() const { return rowMode_; }
  const std::vector<std::pair<int, int>>& GetGridTabulations() const { return tabulations_; }
  // The nearest window at or above the object's parent (a dialog, a
  // notification window or the main window), or null.
  ZORDialog* GetFatherWindow() const;
  // True for windows: dialogs, notification windows, the main window.
  bool IsWindow() const;

protected:
  ~ZORDialog() override;
  void Discard() override;

private:
  ZORDialog* parent_;
  std::vector<ZORDialog*> children_;
  ZORDlgStyle style_;
  int visibility_ = ZORDlgHide;
  std::string title_;
  bool titled_ = false;
  int sensitivity_ = 8;
  int orientation_ = 0;
  int row_ = -1;
  int rowMode_ = 0;
  std::vector<std::pair<int, int>> tabulations_;
};

// The toolkit's widget base is the dialog object itself.
using ZORDlgWidget = ZORDialog;
