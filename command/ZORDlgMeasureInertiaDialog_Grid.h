#pragma once
// Placement of the main inertia dialog's widgets on the toolkit's grid:
// each container places its children on rows numbered from 0; the k-th
// child of a row sits between the vertical tabulations 2k (mode 1) and
// 2k + 1 (mode 3, or mode 4 when it stretches).
#include <initializer_list>
#include <utility>

#include "dialog/ZORDialog.h"

namespace ZORQelDialogGrid {

inline constexpr int kRowMode = 5;
inline constexpr int kStretch = 4;
inline constexpr int kFixed = 3;
inline constexpr const char* kCatalog = "ZORDlgMeasureInertiaDialog";

// The children of one row, left to right, each with its stretch flag.
inline void PlaceRow(ZORDialog* container, int row,
                     std::initializer_list<std::pair<ZORDialog*, bool>> children,
                     int rowMode = kRowMode) {
  if (!container) return;
  int k = 0;
  for (const auto& [child, stretch] : children) {
    if (!child) continue;
    container->SetHorizontalAttachment(row, rowMode, {child});
    container->SetVerticalAttachment(2 * k, 1, {child});
    container->SetVerticalAttachment(2 * k + 1, stretch ? kStretch : kFixed, {child});
    ++k;
  }
}

} // namespace ZORQelDialogGrid
