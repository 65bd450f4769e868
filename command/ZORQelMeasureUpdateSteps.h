#pragma once
// The steps the update, force-update and upgrade commands share: finding
// what a selected path designates, the guards, the refresh of the stored
// stamps, the colour and the redraw of a measure.
#include "ZORMeasUpdateState.h"
#include "feature/ZORISpecObject.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "product/ZORIContainer.h"

class ZORBaseUnknown;

namespace ZORQelMeasureUpdateSteps {

// The object nearest the leaf of the selected element (a path) that answers
// the interface, or an empty handle (also without a search interface). A
// path that ends at a container that is no feature designates no feature.
ZORISpecObject_var FindFeature(ZORBaseUnknown* element);
ZORIContainer_var FindContainer(ZORBaseUnknown* element);

// True when the guard lets the measure be updated.
bool GuardPasses(ZORISiMeasure_var& measure, int quiet);
bool GuardPasses(ZORISiMeasureInertia_var& measure, int quiet);

// Rewrites the stored stamps that differ from the current ones and answers
// the state the measure then reads.
ZORMeasUpdateState RefreshStamps(ZORISiMeasure_var& measure);
ZORMeasUpdateState RefreshStamps(ZORISiMeasureInertia_var& measure);

// The measure's colour follows the state (generic measures only).
void Colour(ZORISiMeasure_var& measure, ZORMeasUpdateState state);

// Sends the object's redraw event when it has one.
void Redraw(ZORBaseUnknown* object);

// The update with an empty domain, preceded by its preparation when asked.
void Update(ZORISpecObject_var& feature, bool prepare);

// The members of the container that are measures ("MEASURE" or
// "MEASURE_INERTIA" by the kind of their implementation), in member order.
void ListMeasures(ZORIContainer_var& container, ZORListValZORISpecObject_var& measures);

} // namespace ZORQelMeasureUpdateSteps
