/*
 * Reacts to one controller event at a time by bringing the measure back in step with its products.
 * ReceiveEvent reads the update state first, then cleans out removed elements, refreshes on
 * work-mode events, recolours, marks the measure not up to date and may run its update, ending
 * with a redraw. The state read at the start decides whether a refresh happens, and its value
 * after the marking decides whether the update may run. That update goes ahead only when the
 * setting is on and the event mask, active command, edited document and shown elements all allow
 * it.
 */
#include "ZORQelMeasure_VYXController_Impl.h"

#include "ZORMeasureVisuUtils.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureCont_Init.h"
#include "ZORQelMeasureControllerServices.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRedraw.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORISpecObject.h"
#include "feature/ZORIWUDCopyData.h"
#include "frame/ZORCommandSelector.h"
#include "frame/ZORFrmEditor.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "object/ZORError.h"
#include "product/ZORDocument.h"
#include "product/ZORPrdServices.h"
#include "product/ZORPrdSetWorkModeNotification.h"
#include "system/ZORGetEnv.h"
#include "system/ZORSettingRepository.h"
#include "visu/ZORIVisProperties.h"
#include "visu/ZORVisPropertiesValues.h"
#include "vyx/ZORIVYXController.h"
#include "vyx/ZORVYXEventRecord.h"
#include "vyx/ZORVYXPersistencyServices.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_VYXController_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_VYXController_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIVYXListener, ZORQelMeasure_VYXController_Impl)

namespace {

// Masks of the controller's events, as the listener reads them.
constexpr int kPartElementsRemoved = 0x20 | 0x40;
// Only one of these two work-mode masks is in force for an event, chosen in ReceiveEvent by the
// environment variable DESIGN_MODE_MEASURE_PCS.
constexpr int kWorkModeMask = 0x4000;
constexpr int kWorkModeMaskDesign = 0x40000;
constexpr int kMoveMask = 0x80;
constexpr int kModifyMask = 1;

// 1 when the measure's owner document was found and is not the edited one.
bool NotInEditedDocument(ZORBaseUnknown* measure) {
  // Stays false when a lookup fails, so an owner that cannot be found does not hold back the
  // automatic update.
  bool notInEditedDoc = false;
  ZORBaseUnknown* support = nullptr;
  if (ZOR_SUCCEEDED(ZORVYXPersistencyServices::GetPersistencySupport(measure, support)) && support) {
    ZORDocument* owner = nullptr;
    ZORDocument* edited = nullptr;
    if (ZOR_SUCCEEDED(ZORVYXPersistencyServices::GetOwnerDocument(support, owner)) && owner &&
        ZOR_SUCCEEDED(ZORVYXPersistencyServices::GetEditedDocument(edited)))
      notInEditedDoc = ZORIdentityOf(owner) != ZORIdentityOf(edited);
  }
  if (support) support->Release();
  return notInEditedDoc;
}

// Re-roots, declares again and resubscribes the measure (a broken measure or
// one outside a document with a mock-up controller is left alone).
void Refresh(ZORBaseUnknown* measure, ZORISiMeasure_var& generic,
             ZORISiMeasureInertia_var& inertia, ZORMeasUpdateState state) {
  ZORILinkableObject_var linkable(measure);
  if (!linkable) return;
  ZORDocument* document = linkable->GetDocument();
  if (!document) return;
  ZORIVYXController_var controller(static_cast<ZORBaseUnknown*>(document));
  if (!controller || state == ZORMeasBroken) return;
  ZORIWUDCopyData_var copy(measure);
  // Re-rooting comes before the declaration and the subscription, so that both start from the new
  // selections.
  if (!!copy) copy->ReRootSelections(nullptr, nullptr);
  ZORQelMeasureControllerServices::DeclareMeasureToVYXController(measure);
  if (!!generic)
    generic->RebuildSpecObjListAndSubscribe();
  else if (!!inertia)
    inertia->RebuildSpecObjListAndSubscribe();
}

// Refreshes once per work-mode notification of the record whose product is
// now in "EditMode" or "BRepMode".
void RefreshOnWorkModeNotifications(ZORVYXEventRecord* record, ZORBaseUnknown* measure,
                                    ZORISiMeasure_var& generic, ZORISiMeasureInertia_var& inertia,
                                    ZORMeasUpdateState state) {
  ZORListPtr<ZORBaseUnknown>* notifications = record ? record->GetNotifications() : nullptr;
  if (!notifications) return;
  for (int i = 1; i <= notifications->Size(); ++i) {
    ZORBaseUnknown* entry = (*notifications)[i];
    if (!entry || !entry->IsAKindOf(ZORPrdSetWorkModeNotification::ClassName())) continue;
    // The cast is made on the identity object, since the entry may be an interface pointer to it.
    auto* modify = dynamic_cast<ZORPrdModify*>(ZORIdentityOf(entry));
    ZORBaseUnknown* product = modify ? modify->GetModifiedProduct() : nullptr;
    if (!product) continue;
    ZORString mode;
    ZORPrdWorkModeServices::CurrentWorkMode(mode, product);
    const std::string& text = mode.Bytes();
    if (text == "EditMode" || text == "BRepMode") Refresh(measure, generic, inertia, state);
    product->Release();
  }
}

// The automatic-update setting of the measure (0 when it cannot be read);
// false without the settings repository.
bool ReadAutomaticUpdate(bool isInertia, int& value) {
  value = 0;
  ZORSettingRepository* settings = ZORSettingRepository::GetRepository("MeasureSettings", 0, 1, nullptr);
  if (!settings) return false;
  // An inertia measure has its own key only while that option is available; otherwise it shares
  // the key of generic measures.
  const char* key = isInertia && ZORQelPathUtilsIn::AutomaticUpdateOptionAvailable()
                        ? "CheckUpdateInertiaProd"
                        : "CheckUpdateProd";
  // Fewer than one value read counts as off, whatever the call left in value.
  if (settings->ReadSetting(key, &value, 1) < 1) value = 0;
  return true;
}

bool CommandActive() {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  ZORCommandSelector* selector = editor ? editor->GetCommandSelector() : nullptr;
  return selector && selector->GetActivatedCommand();
}

// A generic measure kept with only shown elements, in mode 1, one of whose
// selected objects is now hidden.
bool HasHiddenElement(ZORISiMeasure_var& generic) {
  if (!generic) return false;
  int shown = 0;
  ZORQelMeasFeatServices::GetMeasShownElemsStatus(generic, shown);
  if (shown != 1) return false;
  // Preset to a value other than 1, so a mode that is not filled in gives no hidden element.
  int mode = 2;
  generic->GetMeasureMode(mode);
  if (mode != 1) return false;
  ZORListPtrZORPathElement paths;
  bool hidden = false;
  if (ZOR_SUCCEEDED(ZORQelMeasFeatServices::GetSelections(generic, paths))) {
    for (int i = 1; i <= paths.Size() && !hidden; ++i) {
      ZORPathElement* path = paths[i];
      if (!path) continue;
      path->InitToLeafElement();
      // One object per path is looked at, the first met when walking up from the leaf; hidden
      // fathers further up do not count.
      ZORIVisProperties_var properties(path->NextFatherObject());
      if (!properties) continue;
      ZORVisPropertiesValues values;
      properties->GetPropertiesAtt(values, ZORVPShow, 0, 0, 0);
      int show = 0;
      if (ZOR_SUCCEEDED(values.GetShowAttr(show)) && show == 1) hidden = true;
    }
  }
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
  return hidden;
}

// The feature's update, guarded: a host error is flushed and the event goes on.
void GuardedUpdate(ZORISpecObject_var& feature) {
  // Only ZORError is stopped here; an exception of another type still leaves ReceiveEvent before
  // the redraw.
  try {
    feature->Update(nullptr);
  } catch (ZORError& error) {
    error.Flush();
  }
}

}  // namespace

ZORResult ZORQelMeasure_VYXController_Impl::ReceiveEvent(int mask, ZORVYXEventRecord* record) {
  ZORBaseUnknown* measure = GetImpl(0);
  const bool notInEditedDoc = NotInEditedDocument(measure);

  ZORISpecObject_var feature(measure);
  if (!feature) return E_FAIL;

  ZORMeasUpdateState state = ZORMeasUpToDate;
  const ZORResult code = ZORQelMeasFeatServices::CheckMeasureUpdateState(measure, state);

  ZORISiMeasure_var generic(measure);
  ZORISiMeasureInertia_var inertia(measure);
  if (!generic && !inertia) return E_FAIL;
  // A generic measure goes on even when its state could not be read; only an inertia measure is
  // withdrawn from the controller.
  if (code == E_FAIL && !generic) {
    ZORQelMeasureControllerServices::RemoveMeasureFromVYXController(measure);
    return E_FAIL;
  }

  if ((mask & kPartElementsRemoved) != 0) {
    ZORQelMeasFeatServices::RemoveSelectionElementInPart(1, feature);
    ZORQelMeasFeatServices::RemoveSelectionElementInPart(2, feature);
  }

  // Holds the one mask value that needs no marking or update after the work-mode step.
  int handled = kWorkModeMask;
  if (ZORGetEnv("DESIGN_MODE_MEASURE_PCS")) {
    handled = kWorkModeMaskDesign;
    if ((mask & kWorkModeMaskDesign) != 0) Refresh(measure, generic, inertia, state);
  } else if ((mask & kWorkModeMask) != 0) {
    RefreshOnWorkModeNotifications(record, measure, generic, inertia, state);
  }

  if (!!generic) ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(generic, state);

  // The whole mask is compared, so a work-mode event alone skips this block, while 0x4001 with the
  // variable unset enters it: bit 0x80 is clear, so the measure is marked not up to date.
  if (mask != handled) {
    // An event carrying the move bit does not mark the measure, so its update can run only if the
    // state was already not up to date.
    if ((mask & kMoveMask) == 0) {
      ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
      state = ZORMeasNotUpToDate;
    }
    int automatic = 0;
    // A measure of neither kind has already returned, so not generic means inertia here.
    if (ReadAutomaticUpdate(!generic, automatic) && automatic != 0) {
      const bool activeCommand = CommandActive();
      // For a measure in the edited document, mask 1 has just marked it and lets it update even
      // without an active command, whereas mask 0x20 marks it too but is held back unless a
      // command is active.
      const bool blocked = (mask == kMoveMask && _IdleReached == 0) ||
                           (!activeCommand && mask != kModifyMask) || notInEditedDoc ||
                           state != ZORMeasNotUpToDate;
      if (!blocked && !HasHiddenElement(generic)) GuardedUpdate(feature);
    }
  }

  ZORQelRedraw(measure);
  return S_OK;
}

ZORResult ZORQelMeasure_VYXController_Impl::ReceiveRequest(void* request) {
  (void)request;
  return E_FAIL;
}
