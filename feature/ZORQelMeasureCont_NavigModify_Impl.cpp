#include "ZORQelMeasureCont_NavigModify_Impl.h"

#include "command/ZORRecord.h"
#include "navig/ZORNavigController.h"
#include "navig/ZORNavigInstance.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_NavigModify_Impl, ZORNodeExtension, ZORDataExtension, "contmeasure_node")
ZOR_QEL_TIE(ZORINavigModify, ZORQelMeasureCont_NavigModify_Impl)

namespace {
constexpr const char* kExpandLevel = "MeasureExpand";
}  // namespace

void ZORQelMeasureCont_NavigModify_Impl::ModifyNode(ZORNavigInstance* instance) {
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
