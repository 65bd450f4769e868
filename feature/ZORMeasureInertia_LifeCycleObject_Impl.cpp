/*
 * Takes an inertia measure out of its surroundings before the feature itself is removed. The
 * measure first leaves the document's move controller; then, unless the document is closing, its
 * deletion is announced and the views that may show it are redrawn. The inherited removal comes
 * last, because the steps before it still need the feature's document, container and father.
 */
#include "ZORMeasureInertia_LifeCycleObject_Impl.h"

#include <cstring>

#include "ZORMeasureVisuUtils.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORISpecObject.h"
#include "feature/ZORSpecIsClipSource.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORSiMuDeleteModelEvent.h"
#include "product/ZORDocument.h"
#include "visu/ZORIRedrawEvent.h"
#include "vyx/ZORIVYXMoveController.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_LifeCycleObject_Impl, ZORSpecLifeCycleObjectExt, ZORCodeExtension, "MEASURE_INERTIA")
ZOR_QEL_TIE(LifeCycleObject, ZORMeasureInertia_LifeCycleObject_Impl)

namespace {
void Redraw(ZORBaseUnknown* object) {
  ZORIRedrawEvent_var redraw(object);
  if (!!redraw) redraw->Redraw();
}
}  // namespace

void ZORMeasureInertia_LifeCycleObject_Impl::remove(int closing) {
  ZORBaseUnknown* extended = GetImpl(0);
  ZORISiMeasureInertia_var measure(extended);
  ZORILinkableObject_var linkable(extended);
  ZORDocument* document = !!linkable ? linkable->GetDocument() : nullptr;

  // The measure leaves the move controller before it goes.
  if (!!measure && document) {
    ZORIVYXMoveController_var controller(static_cast<ZORBaseUnknown*>(document));
    if (!!controller) controller->RemoveListenerFromAll(measure);
  }

  // A nonzero closing skips the announcement and the redraws, but not the controller step above or
  // the removal below.
  if (closing == 0 && !!measure) {
    ZORISpecObject_var feature(extended);
    if (!!feature) {
      ZORBaseUnknown* container = feature->GetFeatContainer();
      ZORISpecObject_var father;
      measure->GetFather(father);
      // A measure held by a clip source is removed without announcement or redraw.
      if (!(container && ZORSpecIsClipSource(container))) {
        ZORBaseUnknown* target = !!father ? static_cast<ZORBaseUnknown*>(father) : container;
        ZORSiMuDeleteModelEvent(extended, target);
        if (target) Redraw(target);
        if (document) {
          const char* type = document->IsA();
          // The product's compound container is redrawn only for a measure without a father; with
          // one, the redraw of the father above has to do.
          if (std::strcmp(type, "ZORProduct") == 0 && !father) {
            if (ZORBaseUnknown* compound = document->GetCompoundContainer()) Redraw(compound);
          } else if (std::strcmp(type, "ZORPart") == 0) {
            QEL_RedrawPartTree(document);
          }
        }
      }
    }
  }
  ZORSpecLifeCycleObjectExt::remove(closing);
}
