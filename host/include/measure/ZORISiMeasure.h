#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "path/ZORPathElement.h"

// The host's generic measure (late type "MEASURE"): up to two selections,
// stored with the measure start-up's attributes ("Selection1", "Selection2").
class ZOR_HOST_EXPORT ZORISiMeasure : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasure)
 public:
  // Type object of the measure.
  // Sets `type` to a new reference on the measure's type object, whose type
  // code is 0 for a measure between two items and 1 for a measure of one
  // item, or to null when the measure has none (E_FAIL). The last argument
  // is not read.
  virtual ZORResult GetMeasureTypeObject(class ZORSiMeasureTypeObject*& type, int reserved) {
    (void)reserved;
    type = nullptr;
    return E_NOTIMPL;
  }

  // Appends the stored elements of selection `which` (1 or 2) to `path`.
  // S_OK when at least one was appended; E_FAIL otherwise (null path, other
  // index, nothing stored, or an element that no longer reads).
  virtual ZORResult GetSelection(int which, ZORPathElement* path) = 0;
  // Replaces selection `which` (1 or 2) by the linkable elements of `path`,
  // from the top; a null path empties it. Selection 1 also loses the end
  // positions of a multi-selection. E_FAIL for another index or when
  // the measure lacks the attribute. Logged ("measure", "SetSelection").
  virtual ZORResult SetSelection(int which, ZORPathElement* path) = 0;
  // Kind of the measure: 0 one item, 1 between two items, 3 arcs (a fixture
  // fact, 0 by default). E_FAIL with `kind` untouched when the fixture gives none.
  virtual ZORResult GetMeasureKind(int& kind) = 0;
};
using ZORISiMeasure_var = ZORVar<ZORISiMeasure>;
