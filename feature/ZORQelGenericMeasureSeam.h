#pragma once
// SEAM: the host's generic measure does not offer its subscriptions to the
// features it measures yet. These calls are made as soon as the operations
// exist on ZORISiMeasure; until then a generic measure is left as it is.
#include "measure/ZORISiMeasure.h"

template <class M = ZORISiMeasure>
void ZORQelRebuildGenericSubscriptions(M* measure) {
  if constexpr (requires { measure->RebuildSpecObjListAndSubscribe(); })
    if (measure) measure->RebuildSpecObjListAndSubscribe();
}

template <class M = ZORISiMeasure>
void ZORQelUnsubscribeGeneric(M* measure) {
  if constexpr (requires { measure->UnsubscribeSpecObjects(); })
    if (measure) measure->UnsubscribeSpecObjects();
}
