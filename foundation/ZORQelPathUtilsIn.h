#pragma once
// Provisional: the members of ZORQelPathUtilsIn built in this branch. The
// class's full header comes with the selection-path utilities.
#include "ZORQelInertiaExport.h"
#include "object/ZORResult.h"
#include "object/ZORVar.h"
#include "path/ZORListPtrZORPathElement.h"
#include "system/ZORLists.h"

class ZORBaseUnknown;
class ZORPathElement;
class ZORRepPath;
using ZORListValZORBaseUnknown_var = ZORListVal<ZORBaseUnknown_var>;

class ZOR_QEL_EXPORT ZORQelPathUtilsIn {
 public:
  // --- Only-shown-elements option and load-time flags ----------------------
  // -1 not read yet; 0 hidden elements are measured too; 1 only shown ones.
  static int _MeasureWithOnlyShownElement;
  // 0 from the settings; 1 read the settings again at the next
  // initialisation; 2 set through SetOnlyShownStatus.
  static int _OnlyShownStatusSetThoughUI;
  // 1 when "Automatic_update_options_MI" existed when the module was loaded.
  static const int _Automatic_update_options_MI;
  // 1 when "MEASURE_WITH_GEOMETRY_TYPE" existed when the module was loaded.
  static const int _Measure_With_Geomtry_Type;

  static void InitMeasureOnlyShownElementStatus();
  static unsigned char IsMeasureOnlyShownElementsChecked();
  static void SetOnlyShownStatus(int value);
  static int AutomaticUpdateOptionAvailable();
  static int MeasureWithGeomtryTypeOptionAvailable();

  // --- Visibility ----------------------------------------------------------
  static unsigned char IsItANoShowEntity(ZORBaseUnknown* object, unsigned char recurse);
  static int IsHiddenInPathElement(ZORPathElement* path);
  static bool IsLeafInSketch(ZORPathElement* path);
  static ZORResult GetListofShownChildren(ZORPathElement* path,
                                          ZORListValZORBaseUnknown_var*& list);
  static ZORResult GetShownPathElementsList(ZORListPtrZORPathElement& paths,
                                            ZORListValZORBaseUnknown_var*& objects);
};
