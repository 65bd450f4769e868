#pragma once
// How measures look in the 3-D view: colours by update state, the user's
// colours, width and symbol, show and no-show, and the helpers around them
// (measures of a part hidden while the part is edited in an assembly, the
// part's tree redraw, visualisation connection, current selection set and
// sight direction). Everything goes through the host's visual properties
// and model events; nothing is kept here.
#include "ZORMeasUpdateState.h"
#include "ZORQelInertiaExport.h"
#include "math/ZORMathVector.h"
#include "measure/ZORISiMeasure.h"
#include "visu/ZORVisPropertiesValues.h"

class ZORBaseUnknown;
class ZORCSO;
class ZORDocument;

class ZOR_QEL_EXPORT ZORMeasureVisuUtils {
public:
  // Broken measure (state 2): every graphical item is notified of the colour
  // red 128, green 0, blue 0 (stored properties untouched). Any other state:
  // a model-modification event per item, which redraws it. S_OK once done;
  // E_FAIL for a null measure or a measure without items.
  static long ChangeMeasureColorAccordingToState(ZORISiMeasure_var& measure,
                                                 ZORMeasUpdateState state);
  // Gives the measure the user's settings ("MeasureSettings": "ColorParam",
  // "WidthParam", "TextColorParam", "CheckBoxDisplay", with defaults green
  // geometry, width 1, black text, line type 0) and the symbol 5, and
  // notifies the change. S_OK (also for a measure without visual properties,
  // which is left alone).
  static long SetPropertiesOnMeasure(ZORISiMeasure_var& measure);
  // Notifies the show attribute (0 shown, 1 hidden) of the object; its stored
  // attribute is not written. S_OK, or E_FAIL without visual properties.
  static long SetShowNoShowMode(ZORBaseUnknown* object, ZORShowAttribut attribute);
  // The current editor's selection set (borrowed), or null.
  static ZORCSO* MEAS_GetCSO();
  // The sight direction of the current viewer's main 3-D viewpoint
  // (unitless). S_OK, or E_FAIL without a current viewer.
  static long MEAS_GetSightDirection(ZORMathVector& direction);
};

// Applies `values` to every graphical item of the measure: with setAttributes
// non-zero stores the colour for geometry types 1, 3 and 4, and notifies the
// colour for those types. S_OK once done; E_FAIL for a null measure or a
// measure without items. Module only (not exported).
long ApplyVisPropertiesOnMeasure(ZORISiMeasure_var& measure, ZORVisPropertiesValues& values,
                                 unsigned char setAttributes);

// Hides the shown measures of a part document's measure container while the
// part is UI-active as an instance of an assembly, and shows them while the
// part itself is UI-active. Measures already hidden stay hidden. The result
// of the last show or no-show (E_FAIL when there was none), or E_FAIL when
// the argument is no container, nothing is UI-active, the document's root is
// no part or the UI-active object is neither the part nor one of its
// instances (nothing changed then).
ZOR_QEL_EXPORT long PerformShowNoShowOnUIActivation(ZORBaseUnknown* container);

// Redraws the part of a document whose first root is a product giving a part.
// S_OK when redrawn, else E_FAIL.
ZOR_QEL_EXPORT long QEL_RedrawPartTree(ZORDocument* document);

// Connects the child's visualisation under the father's model events; when
// `announce` is 1 it is set to 0 and the child's creation under the father
// is notified. S_OK when connected; E_FAIL for a null argument or when the
// father or the child has no model events.
ZOR_QEL_EXPORT long VisuConnection(ZORBaseUnknown* child, ZORBaseUnknown* father, int& announce);
