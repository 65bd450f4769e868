/*
 * Gives the tree node of an inertia measure its icon. The measure is reached through the
 * instance's reference; its feature type and a suffix for its update state form a key, which is
 * looked up in an icon catalog. The name found goes to the graph node, and the instance is then
 * passed on to the shared expansion helper.
 */
#include "ZORMeasureInertia_NavigModify_Impl.h"

#include <string>

#include "ZORMeasUpdateState.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelNodeExpansion.h"
#include "feature/ZORISpecObject.h"
#include "measure/ZORISiMeasureInertia.h"
#include "navig/ZORIGraphNode.h"
#include "navig/ZORNavigInstance.h"
#include "system/ZORRscCatalog.h"
#include "system/ZORUnicodeString.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_NavigModify_Impl, ZORNodeExtension, ZORDataExtension, "MEASURE_INERTIA_node")
ZOR_QEL_TIE(ZORINavigModify, ZORMeasureInertia_NavigModify_Impl)

namespace {
constexpr const char* kIconCatalog = "ZORQelInertiaTypes";

// The suffix of the icon key for the measure's combined update state.
std::string StateSuffix(ZORISiMeasureInertia_var& measure) {
  // These start as up to date, so a state the check leaves unwritten reads as up to date. Only the
  // combined state chooses the suffix.
  ZORMeasUpdateState overall = ZORMeasUpToDate, selection = ZORMeasUpToDate,
                     axis = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureInertiaUpdateState(measure, overall, selection, axis, 0);
  switch (overall) {
    case ZORMeasUpToDate: {
      int shown = 0;
      // A failed read counts as not limited to shown elements, which gives the plain icon.
      if (ZOR_FAILED(ZORQelMeasFeatServices::GetMeasShownElemsStatus(measure, shown))) shown = 0;
      return shown == 1 ? ".IconNameOnlyShown" : ".IconName";
    }
    case ZORMeasBroken:
      return ".IconNameNotValid";
    case ZORMeasNoStamps:
      return ".IconNameLocked";
    default:
      return ".IconNameNoUpdate";
  }
}
}  // namespace

void ZORMeasureInertia_NavigModify_Impl::ModifyNode(ZORNavigInstance* instance) {
  if (!instance) return;
  ZORIGraphNode_var node(GetImpl(0));
  if (!node) return;
  // Set before the reference is read, so the mode applies even when the instance leads to no
  // feature.
  node->SetNodeMode(0);
  ZORISpecObject_var feature(instance->GetReference());
  if (!feature) return;

  // A broken measure of type "MEASURE_INERTIA" gives the key "MEASURE_INERTIA.IconNameNotValid". A
  // feature that is no inertia measure is looked up by its bare type.
  std::string key = feature->GetType() ? feature->GetType() : "";
  ZORISiMeasureInertia_var measure(static_cast<ZORISpecObject*>(feature));
  if (!!measure) key += StateSuffix(measure);

  ZORRscCatalog catalog;
  ZORUnicodeString icon;
  // If the catalog does not load, the icon keeps its default text and is still passed to the node.
  if (ZOR_SUCCEEDED(catalog.LoadRscCatalog(kIconCatalog))) catalog.GetCatalogRsc(key.c_str(), icon);
  node->SetIconName(icon.ConvertToChar());

  ZORQelExpandRecordedNode(instance);
}
