#pragma once
// Static services on the host's selection paths: the leaf of a path, its
// display name, the part/product/measure-data tests and the cuts at a part or
// a product, positions along a path, the only-shown-elements option and the
// visibility tests, arrays and lists of paths with their membership searches,
// and the representation paths built from a selection.
//
// Result codes: S_OK (0) and E_FAIL. Every path an operation hands out is a
// new reference owned by the caller. Operations marked "module only" are not
// exported: they serve the other parts of this module.
//
// The class is split over several source files by role:
//   ZORQelPathUtilsIn.cpp             leaf rule, path tests, cuts, positions
//   ZORQelPathUtilsIn_Names.cpp       leaf and display names, measurable in context
//   ZORQelPathUtilsIn_Arrays.cpp      arrays and lists of paths, membership searches
//   ZORQelPathUtilsIn_Visibility.cpp  only-shown-elements option, hidden tests
//   ZORQelPathUtilsIn_RepPath.cpp     representation paths
#include "ZORQelInertiaExport.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORMeasureAsType.h"
#include "measure/ZORSiMeasureItemType.h"
#include "object/ZORResult.h"
#include "object/ZORVar.h"
#include "path/ZORListPtrZORPathElement.h"
#include "system/ZORLists.h"
#include "system/ZORUnicodeString.h"

class ZORBaseUnknown;
class ZORPathElement;
class ZORRepPath;
class ZORIMeasurable;
class ZORIProduct;
using ZORIMeasurable_var = ZORVar<ZORIMeasurable>;
using ZORIProduct_var = ZORVar<ZORIProduct>;
using ZORListValZORBaseUnknown_var = ZORListVal<ZORBaseUnknown_var>;

// Members of an exported class that stay inside the module.
#ifndef ZOR_QEL_INTERNAL
#define ZOR_QEL_INTERNAL __attribute__((visibility("hidden")))
#endif

class ZOR_QEL_EXPORT ZORQelPathUtilsIn {
 public:
  // ---------------------------------------------------------------- leaf
  // The object the path designates: its last element, or the element above
  // it when the last is a geometric line or plane ("ZORLineWTQ",
  // "ZORPlaneWTQ"). Null for a null path, an empty path, or a path made of
  // such a line or plane alone. No reference is added: do not release it.
  static void GetLeafElement(ZORPathElement* path, ZORBaseUnknown*& leaf);
  // Alias of the leaf (empty when none). Module only.
  ZOR_QEL_INTERNAL static ZORUnicodeString GetLeafElementName(ZORPathElement* path);
  // Display name: leaf alias "..." feature alias "..." owner alias, names
  // already taken left out; with noCut 0 the owner alias is cut to 26
  // characters. Module only.
  ZOR_QEL_INTERNAL static ZORUnicodeString GetPathElementName(ZORPathElement* path, int noCut);
  // The measurable of the leaf placed at the absolute position of the
  // nearest movable element above it. Module only.
  ZOR_QEL_INTERNAL static ZORResult GetMeasurableInContext(ZORPathElement* path,
                                                           ZORIMeasurable_var& measurable);

  // ---------------------------------------------------------- path tests
  // 1 when an element's late type is "plx".
  static unsigned char CheckForPLXInPathElement(ZORPathElement* path);
  // S_OK when an element's late type is "MechanicalPart"; *part (when given)
  // receives the one nearest the top, no reference added.
  static ZORResult IsPartInPathElement(ZORPathElement* path, ZORBaseUnknown** part = nullptr);
  static ZORResult IsProductInLeafPathElement(ZORPathElement* path);
  static ZORResult IsProductInPathElement(ZORPathElement* path);
  // S_OK when the path points into measure data, E_FAIL for other analyses.
  static ZORResult IsApplicativeDataInPathElement(ZORPathElement* path);

  // ---------------------------------------------------------------- cuts
  // Cut the path below its part (product): S_OK only when something was
  // removed; a refused path is left unchanged.
  static ZORResult CheckPartPathElement(ZORPathElement* path);
  static ZORResult CheckProductPathElement(ZORPathElement* path);
  // Cut the path above its part, so that it starts at the part.
  static ZORResult TroncatePathElement(ZORPathElement* path);
  // S_OK when the given selections lie in the UI-active part and in one
  // instance of it; they are then cut to start at the part.
  static ZORResult CheckPathElementInPart(ZORPathElement* p1, ZORPathElement* p2 = nullptr,
                                          ZORPathElement* p3 = nullptr,
                                          ZORPathElement* p4 = nullptr);
  // Removes a legacy model surface leaf. Module only.
  ZOR_QEL_INTERNAL static ZORResult FilterModelSurfaceLeaf(ZORPathElement* path);
  ZOR_QEL_INTERNAL static ZORResult FilterModelSurfaceLeaves(int n, ZORPathElement** paths);
  // Puts the product and its fathers above what the path holds: 1 when done.
  static int GeneratePathElemFromProduct(ZORIProduct_var& product, ZORPathElement* path);

  // ----------------------------------------------------------- positions
  // Absolute position (mm) of the nearest movable element above the leaf.
  static ZORMathTransformation GetTransformationToLeaf(ZORPathElement* path);
  // Placements of the legacy compounds on the path, composed from the leaf up.
  static ZORMathTransformation GetDittoPositioningMatrix(ZORPathElement* path);
  // Position of the UI-active part, for a selection made inside it. Module only.
  ZOR_QEL_INTERNAL static ZORResult GetTransformationOfUIActivePart(ZORPathElement* path,
                                                                    ZORMathTransformation& out);
  // The current editor's UI-active path.
  static ZORResult GetUIActivePathElement(ZORPathElement& out);

  // ----------------------------------- only-shown-elements option, flags
  // -1 not read yet; 0 hidden elements are measured too; 1 only shown ones.
  static int _MeasureWithOnlyShownElement;
  // 0 the value came from the settings; 1 read them again at the next
  // initialisation; 2 the value was set through SetOnlyShownStatus.
  static int _OnlyShownStatusSetThoughUI;
  // 1 when "Automatic_update_options_MI" existed when the module was loaded.
  static const int _Automatic_update_options_MI;
  // 1 when "MEASURE_WITH_GEOMETRY_TYPE" existed when the module was loaded.
  static const int _Measure_With_Geomtry_Type;

  static void InitMeasureOnlyShownElementStatus();
  static unsigned char IsMeasureOnlyShownElementsChecked();
  static void SetOnlyShownStatus(int value);
  ZOR_QEL_INTERNAL static int AutomaticUpdateOptionAvailable();
  static int MeasureWithGeomtryTypeOptionAvailable();

  // ---------------------------------------------------------- visibility
  static unsigned char IsItANoShowEntity(ZORBaseUnknown* object, unsigned char recurse);
  ZOR_QEL_INTERNAL static int IsHiddenInPathElement(ZORPathElement* path);
  ZOR_QEL_INTERNAL static bool IsLeafInSketch(ZORPathElement* path);
  static ZORResult GetListofShownChildren(ZORPathElement* path,
                                          ZORListValZORBaseUnknown_var*& list);
  static ZORResult GetShownPathElementsList(ZORListPtrZORPathElement& paths,
                                            ZORListValZORBaseUnknown_var*& objects);
  static ZORResult GetTheElementsOfSameType(ZORListValZORBaseUnknown_var*& list,
                                            ZORSiMeasureItemType& type);

  // ------------------------------------------------ arrays and lists of paths
  // Arrays are new[] arrays of paths with a separate count; an entry may be
  // null. The caller owns an array handed out and every path in it, and
  // frees it with DeleteTabPathElem. Module only, except the list services.
  // A copy that fails (a negative count, a path whose clone fails) hands
  // out nothing: what was copied is released and the answer is E_FAIL.
  ZOR_QEL_INTERNAL static ZORResult CopyPathElem(ZORPathElement* path, ZORPathElement** copy);
  ZOR_QEL_INTERNAL static ZORResult CopyTabPathElem(ZORPathElement** paths, int n,
                                                    ZORPathElement**& copy);
  ZOR_QEL_INTERNAL static ZORResult CopyTabPathElemWithout(ZORPathElement** paths, int n,
                                                           int index, ZORPathElement**& copy,
                                                           int& count);
  ZOR_QEL_INTERNAL static ZORResult MergeTabPathElem(ZORPathElement** a, int na,
                                                     ZORPathElement** b, int nb,
                                                     ZORPathElement**& merged, int& count);
  ZOR_QEL_INTERNAL static ZORResult DeletePathElem(ZORPathElement** path);
  ZOR_QEL_INTERNAL static ZORResult DeleteTabPathElem(ZORPathElement**& paths, int n);
  // Releases every path of the list, from the last to the first. The list
  // keeps its (now dangling) entries: empty or destroy it right after.
  static ZORResult DeleteptrListPathElem(ZORListPtrZORPathElement& list);
  // Position (1-based) of the member whose leaf is the object met first when
  // walking up from the path's leaf.
  static ZORResult ObjLeafIsMemberOfTabPathElem(ZORListPtrZORPathElement& list,
                                                ZORPathElement* path, int& position);
  ZOR_QEL_INTERNAL static ZORResult ObjLeafModelIsMemberOfTabPathElem(ZORPathElement** paths,
                                                                      int n,
                                                                      ZORPathElement* path,
                                                                      int* index);
  // Position (1-based) of the member designating the same visual sub-element.
  static ZORResult ObjVisuLeafIsMemberOfTabPathElem(ZORListPtrZORPathElement& list,
                                                    ZORPathElement* path, int& position);
  ZOR_QEL_INTERNAL static ZORResult ObjVisuSubElementIsMemberOfTabPathElem(
      ZORPathElement** paths, int n, ZORPathElement* path, int* index);
  // 1 same elements, 0 different (or a null path), 2 one is a prefix of the other.
  ZOR_QEL_INTERNAL static int ComparePathElements(ZORPathElement* a, ZORPathElement* b);
  // 1 when the object is an element of both paths.
  static unsigned char ChkForSelectedElemetsOfActivePart(ZORPathElement* path1,
                                                         ZORPathElement* path2,
                                                         ZORBaseUnknown* object);

  // ------------------------------------------------ representation paths
  // 1 when the representation path holds representations afterwards; quiet 0
  // writes the trace lines.
  static int BuildRepPath(ZORPathElement* path, ZORRepPath* repPath, int quiet);
  static int BuildRepPath(ZORPathElement* path, ZORMeasureAsType kind, ZORRepPath* repPath,
                          int quiet);
};

// 1 when the current editor's UI-active path holds a part ("MechanicalPart");
// *part (when given) then receives it, no reference added. 0 otherwise, with
// *part untouched.
ZOR_QEL_EXPORT unsigned char IsPartUIActivated(ZORBaseUnknown** part = nullptr);
