// Visibility of objects and selection paths, and the process-wide
// only-shown-elements option with the flags read at load.
#include "ZORQelPathElementTypes.h"
#include "ZORQelPathUtilsIn.h"
#include "measure/ZORISiMeasureOperations.h"
#include "navig/ZORINavigateObject.h"
#include "object/ZORComponent.h"
#include "path/ZORPathElement.h"
#include "system/ZORGetEnv.h"
#include "system/ZORIQELMeasureSettingAtt.h"
#include "system/ZORSettingRepository.h"
#include "visu/ZORIVisProperties.h"

namespace {

// Tells whether objects and selection paths are hidden, filters object lists, and keeps the
// process-wide choice to measure only shown elements. The object's own show attribute is the
// basis; the recursive test adds the children found by navigation, and the path test adds the
// fathers. The choice sits in two static fields, one for the value and one for how it was last
// set. InitMeasureOnlyShownElementStatus weighs both against a marker in the settings repository
// before it reads the setting again.
constexpr const char* kChangeMarkerRepository = "Wendrix";
constexpr const char* kChangeMarkerKey = "MeasureOnlyShownElementsStatusChanged";

using ZORQelPathElementTypes::LateTypeIs;

// The object's own show attribute (read for property type 7): 1 hidden, 0
// shown, -1 when the object has no visual properties or the read fails.
int ShowAttribute(ZORBaseUnknown* object) {
  ZORIVisProperties_var properties(object);
  if (!properties) return -1;
  ZORVisPropertiesValues values;
  if (!ZOR_SUCCEEDED(properties->GetPropertiesAtt(values, ZORVPShow, 0, 0, 0))) return -1;
  ZORShowAttribut show = ZORShowAttr;
  if (!ZOR_SUCCEEDED(values.GetShowAttr(show))) return -1;
  return show == ZORNoShowAttr ? 1 : 0;
}

// Hidden by its own show attribute; unreadable counts as shown.
bool HasHiddenShowAttribute(ZORBaseUnknown* object) { return ShowAttribute(object) == 1; }

// The children of `object` through its navigation (a new list owned by the
// caller), or null.
ZORListValZORBaseUnknown_var* NavigationChildren(ZORBaseUnknown* object) {
  ZORINavigateObject_var navigation(object);
  if (!navigation) return nullptr;
  return navigation->GetChildren();
}

} // namespace

// -1 means never read; a read stores 0 or 1, while SetOnlyShownStatus stores its argument
// unchanged.
int ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = -1;
// 0 after a read from the settings, 1 to request a new read, 2 after SetOnlyShownStatus, which
// shields the value from the change marker.
int ZORQelPathUtilsIn::_OnlyShownStatusSetThoughUI = 0;
// Read when the module is loaded, each from its own variable (set, whatever
// the value, gives 1).
const int ZORQelPathUtilsIn::_Automatic_update_options_MI =
    ZORGetEnv("Automatic_update_options_MI") ? 1 : 0;
const int ZORQelPathUtilsIn::_Measure_With_Geomtry_Type =
    ZORGetEnv("MEASURE_WITH_GEOMETRY_TYPE") ? 1 : 0;

void ZORQelPathUtilsIn::InitMeasureOnlyShownElementStatus() {
  int marker = 0;
  ZORSettingRepository* repository = ZORSettingRepository::GetRepository(kChangeMarkerRepository);
  if (repository) {
    int value = 0;
    // The marker only counts when exactly one value was read; otherwise it stays 0, as if nothing
    // had changed.
    if (repository->ReadSetting(kChangeMarkerKey, &value, 1) == 1) marker = value;
  }
  const bool neverRead = _MeasureWithOnlyShownElement == -1;
  const bool rereadRequested = _OnlyShownStatusSetThoughUI == 1;
  // After SetOnlyShownStatus(1) the fields are 1 and 2, so even a marker of 1 leads to the return
  // below and the value 1 stays.
  const bool changedInSettings = marker != 0 && _OnlyShownStatusSetThoughUI != 2;
  if (!neverRead && !rereadRequested && !changedInSettings) return;

  const unsigned char checked = IsMeasureOnlyShownElementsChecked();
  _OnlyShownStatusSetThoughUI = 0;
  _MeasureWithOnlyShownElement = checked ? 1 : 0;

  // The marker is cleared and saved once it has been acted on; left set, it would force a new read
  // at each later call.
  if (repository && marker != 0) {
    const int cleared = 0;
    repository->WriteSetting(kChangeMarkerKey, &cleared, 1, 0);
    repository->SaveRepository();
  }
}

unsigned char ZORQelPathUtilsIn::IsMeasureOnlyShownElementsChecked() {
  unsigned char checked = 0;
  void* out = nullptr;
  const ZORResult rc = ZORInstantiateComponent("ZORQELMeasureSettingCtrl",
                                               ZORIQELMeasureSettingAtt::ClassName(), &out);
  ZORIQELMeasureSettingAtt* settings = static_cast<ZORIQELMeasureSettingAtt*>(out);
  // The pointer is tested apart from the return code, so that an object that was handed out is
  // released even when the code reports failure. Every failure answers 0.
  if (!settings) return 0;
  if (ZOR_SUCCEEDED(rc)) {
    unsigned char value = 0;
    if (ZOR_SUCCEEDED(settings->GetOnlyShownElements(value))) checked = value ? 1 : 0;
  }
  settings->Release();
  return checked;
}

void ZORQelPathUtilsIn::SetOnlyShownStatus(int value) {
  _MeasureWithOnlyShownElement = value;
  _OnlyShownStatusSetThoughUI = 2;
}

int ZORQelPathUtilsIn::AutomaticUpdateOptionAvailable() { return _Automatic_update_options_MI; }

int ZORQelPathUtilsIn::MeasureWithGeomtryTypeOptionAvailable() {
  return _Measure_With_Geomtry_Type;
}

// Returns 1 for hidden. An unreadable show attribute counts as shown and ends the test, and
// children are only looked at when recurse is exactly 1.
unsigned char ZORQelPathUtilsIn::IsItANoShowEntity(ZORBaseUnknown* object, unsigned char recurse) {
  if (!object) return 0;
  const int show = ShowAttribute(object);
  if (show == 1) return 1;
  if (show == -1 || recurse != 1) return 0;

  // A shown object counts as hidden when every relevant child is hidden.
  if (LateTypeIs(object, "StrFunRibSweep") || LateTypeIs(object, "Split")) return 0;
  ZORListValZORBaseUnknown_var* children = NavigationChildren(object);
  if (!children) return 0;
  // Sketches are skipped as children except under these three types, where a shown sketch is
  // enough to make the parent count as shown.
  const bool sketchesCount = LateTypeIs(object, "MechanicalTool") ||
                             LateTypeIs(object, "TOVTool") || LateTypeIs(object, "HybridBody");
  int tested = 0;
  unsigned char result = 1;
  for (int i = 1; i <= children->Size(); ++i) {
    ZORBaseUnknown_var child = (*children)[i];
    if (!child) continue;
    unsigned char childRecurse = 1;
    if (LateTypeIs(child, "PRTSketch")) {
      if (!sketchesCount) continue;
      // A sketch is judged by its own attribute alone, without its children.
      childRecurse = 0;
    } else if (LateTypeIs(child, "contmeasure") || LateTypeIs(child, "ZORCompoundCont") ||
               LateTypeIs(child, "TOVPlane")) {
      continue;
    }
    ++tested;
    // One shown child settles the answer, so the loop ends there.
    if (!IsItANoShowEntity(child, childRecurse)) {
      result = 0;
      break;
    }
  }
  delete children;
  // With no child tested, the object keeps its own shown state. One hidden child next to a
  // contmeasure gives tested 1 and the answer 1; a contmeasure alone gives tested 0 and the answer
  // 0.
  return tested == 0 ? 0 : result;
}

int ZORQelPathUtilsIn::IsHiddenInPathElement(ZORPathElement* path) {
  if (!path) return 0;
  path->InitToLeafElement();
  ZORBaseUnknown* leaf = path->NextFatherElement();
  if (!leaf) return 0;

  // The fathers are tested by their own attribute and the leaf by the recursive test at the end.
  // In a path of three elements the loop covers the top two.
  const int aboveLeaf = path->GetSize() - 1;
  path->InitToTopElement();
  for (int i = 0; i < aboveLeaf; ++i) {
    ZORBaseUnknown* element = path->NextChildElement();
    if (!HasHiddenShowAttribute(element)) continue;
    // A graphic-element intersection on the path shows through hidden fathers.
    void* intersection = nullptr;
    path->SearchObject("ZORGraphicElementIntersection", &intersection);
    if (!intersection) return 1;
    // The search hands out a reference, needed here only as proof that the object exists. The
    // answer 0 is final: neither the remaining fathers nor the leaf are tested.
    static_cast<ZORBaseUnknown*>(intersection)->Release();
    return 0;
  }
  return IsItANoShowEntity(leaf, 1) == 1 ? 1 : 0;
}

bool ZORQelPathUtilsIn::IsLeafInSketch(ZORPathElement* path) {
  if (!path) return false;
  path->InitToLeafElement();
  // The walk starts at the leaf, so a path that ends in the sketch itself also answers true.
  while (ZORBaseUnknown* element = path->NextFatherElement())
    if (element->IsAKindOf("PRTSketch")) return true;
  return false;
}

// On E_FAIL the list may still be set, so the caller has to delete it whenever it is not null.
// S_OK means that a hidden child or a plane was removed; children contmeasure and one shown object
// leave the shown one in the list, yet give E_FAIL.
ZORResult ZORQelPathUtilsIn::GetListofShownChildren(ZORPathElement* path,
                                                    ZORListValZORBaseUnknown_var*& list) {
  list = nullptr;
  ZORBaseUnknown* leaf = nullptr;
  if (path) GetLeafElement(path, leaf);
  if (!leaf) return E_FAIL;
  list = NavigationChildren(leaf);
  if (!list || list->Size() == 0) return E_FAIL;

  const bool productOrPart = leaf->IsAKindOf("ASMPRODUCT") || leaf->IsAKindOf("MechanicalPart");
  ZORResult result = E_FAIL;
  // Going from the end keeps the positions still to come valid: removing 3 of 5 only shifts 4 and
  // 5, which are done.
  for (int i = list->Size(); i >= 1; --i) {
    ZORBaseUnknown_var child = (*list)[i];
    if (!child) continue;
    if (LateTypeIs(child, "contmeasure") || LateTypeIs(child, "ZORCompoundCont")) {
      list->RemovePosition(i);
    } else if (productOrPart && LateTypeIs(child, "TOVPlane")) {
      list->RemovePosition(i);
      result = S_OK;
    } else if (HasHiddenShowAttribute(child)) {
      list->RemovePosition(i);
      result = S_OK;
    }
  }
  return result;
}

ZORResult ZORQelPathUtilsIn::GetShownPathElementsList(ZORListPtrZORPathElement& paths,
                                                      ZORListValZORBaseUnknown_var*& objects) {
  if (!objects || objects->Size() == 0) return E_FAIL;
  for (int i = 1; i <= objects->Size(); ++i) {
    // Each object gets a path of its own with one element. The paths are appended to what the list
    // already holds, and the caller has to release them.
    ZORPathElement* single = new ZORPathElement();
    if (!single) return E_FAIL;
    single->AddFatherElement((*objects)[i]);
    paths.Append(single);
  }
  return S_OK;
}

ZORResult ZORQelPathUtilsIn::GetTheElementsOfSameType(ZORListValZORBaseUnknown_var*& list,
                                                      ZORSiMeasureItemType& type) {
  if (!list) return E_FAIL;
  for (int i = list->Size(); i >= 1; --i) {
    ZORISiMeasureOperations_var operations((*list)[i]);
    // Objects without the measure operations can't be asked and stay in the list.
    if (!operations) continue;
    int answer = 1;
    switch (static_cast<int>(type)) {
    case 0:
      answer = operations->IsPoint();
      break;
    case 1:
      answer = operations->IsWire();
      break;
    case ItemSurface:
      answer = operations->IsSurface();
      break;
    case ItemVolume:
      answer = operations->IsVolume();
      break;
    default:
      // No query for any other type: the object stays.
      break;
    }
    // Only an answer of exactly 0 removes the object; the initial 1 keeps it for types without a
    // query.
    if (answer == 0) list->RemovePosition(i);
  }
  return S_OK;
}
