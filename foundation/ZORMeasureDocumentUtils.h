#pragma once
// Services about the current document and editor used by the measure
// commands, the measurable filter of picked leaves and the lifecycle review
// test of a document.
#include "ZORQelInertiaExport.h"
#include "measure/ZORSiMeasureType.h"
#include "object/ZORVar.h"

class ZORBaseUnknown;
class ZORDocument;
class ZORPathElement;
class ZORISiMeasure;
class ZORISiMeasureInertia;
using ZORISiMeasure_var = ZORVar<ZORISiMeasure>;
using ZORISiMeasureInertia_var = ZORVar<ZORISiMeasureInertia>;

class ZOR_QEL_EXPORT ZORMeasureDocumentUtils {
 public:
  // The undo engine switch of the current editor made available (1) or not
  // (0): S_OK, or E_FAIL without an editor or a switch.
  static long ActivateUndoRedo();
  static long DeActivateUndoRedo();
  // The leaf of the current editor's UI-active path (no reference added), or
  // null.
  static ZORBaseUnknown* GetUIActivatedObject();
  // 1 when the running modeler level is above the one the measure was built
  // with; 0 otherwise, and for a measure that stores no configuration.
  static unsigned char IsChangeInVersion(ZORISiMeasureInertia_var& measure);
  static unsigned char IsChangeInVersion(ZORISiMeasure_var& measure);
  // 1 when the current editor reports an active scene.
  static unsigned char IsSceneActivated();
  // The part of a part document, else the first root product: S_OK. A first
  // root that is not a product is given with E_FAIL; no root (or no
  // document): E_FAIL, root untouched.
  static long QEL_GetDocumentRootElement(ZORDocument* document, ZORBaseUnknown_var& root);
};

// 0 when the leaf of the path must not be measured (relations, parameters,
// templates, materials; sketches and B-rep access objects unless type is 1);
// E_FAIL when it may be measured, also when the path has no leaf.
ZOR_QEL_EXPORT long FilterNonMeasurableEntities(ZORPathElement* path, ZORSiMeasureType type);

// 1 when the current document is under lifecycle review and its compound
// container is a lifecycle compound.
ZOR_QEL_EXPORT unsigned char IsQRBAndVYXReviewActivated();
