/*
 * Holds the stateless steps from which the update commands compose their work. The Find functions
 * turn a selected path into a feature or a container, the guard and stamp functions wrap the
 * module's services, and ListMeasures yields the measures of a container. Colour comes after
 * RefreshStamps because it needs the state that the refresh returns.
 */
#include "ZORQelMeasureUpdateSteps.h"

#include "ZORMeasUpdateState.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelUpdateGuards.h"
#include "path/ZORISearchObject.h"
#include "visu/ZORIRedrawEvent.h"

namespace ZORQelMeasureUpdateSteps {

namespace {

template <class I> ZORVar<I> Find(ZORBaseUnknown* element) {
  ZORVar<I> found;
  if (!element) return found;
  ZORISearchObject_var search(element);
  if (!search) return found;
  void* out = nullptr;
  // Success with a null result counts as nothing found.
  if (ZOR_SUCCEEDED(search->Search(I::ClassName(), &out)) && out) {
    I* object = static_cast<I*>(out);
    found = object;    // one more reference held by the handle
    object->Release(); // the search's reference
  }
  return found;
}

bool IsMeasureImpl(ZORBaseUnknown* member) {
  // The implementation's kind decides, not its interfaces, so a member that merely answers
  // ZORISiMeasure is not listed.
  ZORBaseUnknown* impl = member ? member->GetImpl(0) : nullptr;
  return impl && (impl->IsAKindOf("MEASURE") || impl->IsAKindOf("MEASURE_INERTIA"));
}

} // namespace

ZORISpecObject_var FindFeature(ZORBaseUnknown* element) {
  // A selected container is no feature, but the part or product above it
  // is: its path must not be taken for that feature.
  ZORBaseUnknown_var leaf = Find<ZORBaseUnknown>(element);
  ZORIContainer_var container(leaf);
  ZORISpecObject_var leafFeature(leaf);
  // With a path such as product, part, container, the search could answer the part; the empty
  // handle sends the callers on to FindContainer.
  if (!!container && !leafFeature) return ZORISpecObject_var();
  return Find<ZORISpecObject>(element);
}

ZORIContainer_var FindContainer(ZORBaseUnknown* element) { return Find<ZORIContainer>(element); }

bool GuardPasses(ZORISiMeasure_var& measure, int quiet) {
  return CheckMeasureBeforeUpdate(measure, quiet) == 0;
}

bool GuardPasses(ZORISiMeasureInertia_var& measure, int quiet) {
  return CheckInertiaMeasureBeforeUpdate(measure, quiet) == 0;
}

ZORMeasUpdateState RefreshStamps(ZORISiMeasure_var& measure) {
  // The variable works both ways: going in it asks for the stamps to be rewritten, coming out it
  // holds the state.
  ZORMeasUpdateState state = ZORMeasRefreshStamps;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(measure, state);
  return state;
}

ZORMeasUpdateState RefreshStamps(ZORISiMeasureInertia_var& measure) {
  ZORMeasUpdateState state = ZORMeasRefreshStamps;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(measure, state, 0);
  return state;
}

void Colour(ZORISiMeasure_var& measure, ZORMeasUpdateState state) {
  ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(measure, state);
}

void Redraw(ZORBaseUnknown* object) {
  if (!object) return;
  ZORIRedrawEvent_var redraw(object);
  if (!!redraw) redraw->Redraw();
}

void Update(ZORISpecObject_var& feature, bool prepare) {
  if (!feature) return;
  if (prepare) feature->PreUpdate(nullptr);
  feature->Update(nullptr);
}

void ListMeasures(ZORIContainer_var& container, ZORListValZORISpecObject_var& measures) {
  if (!container) return;
  ZORListValZORBaseUnknown_var* members = nullptr;
  if (ZOR_FAILED(container->ListMembers(ZORISpecObject::ClassName(), members)) || !members) {
    // The list is freed here on failure too; deleting null does nothing.
    delete members;
    return;
  }
  for (int i = 1; i <= members->Size(); ++i) {
    ZORBaseUnknown_var member = (*members)[i];
    if (!member || !IsMeasureImpl(member)) continue;
    ZORISpecObject_var feature(member);
    if (!!feature) measures.Append(feature);
  }
  delete members;
}

} // namespace ZORQelMeasureUpdateSteps
