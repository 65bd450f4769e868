#pragma once
// The expansion of a measure's tree node, kept in step with a recorded session.
#include "command/ZORRecord.h"
#include "navig/ZORNavigController.h"
#include "navig/ZORNavigInstance.h"

// Expands the node shown for `instance` (depth 0 of its tree's controller).
// While a session is captured the expansion is recorded; during a replay the
// node expands only where the record says it did. Nothing for a null instance.
inline void ZORQelExpandRecordedNode(ZORNavigInstance* instance) {
  constexpr const char* kExpandLevel = "MeasureExpand";
  if (ZORRecord* record = ZORRecord::GetMain()) {
    if (record->IsReplay()) {
      int level = 0;
      if (!record->GetSoftwareRecordLevel(kExpandLevel, level) || level == 0) return;
    } else if (record->IsCapture()) {
      record->SetSoftwareRecordLevel(kExpandLevel, 1);
    }
  }
  // The tree's controller is reached through the instance shown.
  if (ZORNavigController* controller = instance ? instance->GetController() : nullptr)
    controller->SetDepth(0);
}
