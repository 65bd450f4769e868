// Leaf rule, tests on a path and the cuts at a part or a product.
#include "ZORQelPathUtilsIn.h"

#include <cstring>
#include <string>

#include "ZORQelPathElementTypes.h"
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "path/ZORPathElement.h"
#include "system/ZORGetEnv.h"

// Answers what a selection path designates and what it runs through, and shortens a path so that
// it ends or starts at a part or product. The walks use a cursor kept in the path itself: an Init
// call places it at one end, then NextChildElement goes down or NextFatherElement goes up until
// null. A call here therefore moves the cursor its caller may be using, so a walk has to be
// started again afterwards. The cuts at the leaf end first scan for measure data, then check that
// the wanted element exists, and only then remove elements.
ZOR_QEL_TRACE(QELNTrace);

using namespace ZORQelPathElementTypes;

// ------------------------------------------------------------------- leaf

void ZORQelPathUtilsIn::GetLeafElement(ZORPathElement* path, ZORBaseUnknown*& leaf) {
  leaf = nullptr;
  QELNTrace.Trace("----------QEL_GetLeafElement-----------");
  if (!path) return;

  // The lines are written only while the trace is on.
  const bool tracing = QELNTrace.IsActive() != 0;
  ZORBaseUnknown* last = nullptr;
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement()) {
    if (tracing) QELNTrace.Trace(std::string("  Element is a --> ") + ClassNameOf(element));
    last = element;
  }

  // Example: for Part / Pad / ZORLineWTQ the walk down ends with the line in last, and the answer
  // becomes Pad.
  if (last && (last->IsAKindOf("ZORLineWTQ") || last->IsAKindOf("ZORPlaneWTQ"))) {
    // A line or plane of the modeler stands for the feature above it.
    path->InitToLeafElement();
    // The first step up from the leaf end returns the leaf itself, so this result is dropped and
    // the second call gives the element above. That is null when the line or plane is the only
    // element.
    path->NextFatherElement();
    ZORBaseUnknown* replacement = path->NextFatherElement();
    if (tracing) {
      std::string line = "  Bypass: Element is a ";
      if (replacement) line += ClassNameOf(replacement);
      QELNTrace.Trace(line);
    }
    leaf = replacement;
    return;
  }
  leaf = last;
}

// ------------------------------------------------------------- path tests

unsigned char ZORQelPathUtilsIn::CheckForPLXInPathElement(ZORPathElement* path) {
  if (!path) return 0;
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement())
    if (LateTypeIs(element, "plx")) return 1;
  return 0;
}

// When no part is met, *part is not written, so a caller that reads it without testing the result
// must set it beforehand. What it receives is the implementation got from the path element, not
// the element.
ZORResult ZORQelPathUtilsIn::IsPartInPathElement(ZORPathElement* path, ZORBaseUnknown** part) {
  if (!path) return E_FAIL;
  ZORResult rc = E_FAIL;
  path->InitToLeafElement();
  // The walk goes on to the top: the part nearest the top is the answer.
  while (ZORBaseUnknown* element = path->NextFatherElement()) {
    if (!LateTypeIs(element, "MechanicalPart")) continue;
    rc = S_OK;
    if (part) *part = element->GetImpl(0);
  }
  return rc;
}

// Tests the raw last element: unlike GetLeafElement, it does not step over a line or plane.
ZORResult ZORQelPathUtilsIn::IsProductInLeafPathElement(ZORPathElement* path) {
  if (!path) return E_FAIL;
  path->InitToLeafElement();
  ZORBaseUnknown* leaf = path->NextFatherElement();
  return ImplIsKindOf(leaf, "ASMPRODUCT") ? S_OK : E_FAIL;
}

ZORResult ZORQelPathUtilsIn::IsProductInPathElement(ZORPathElement* path) {
  if (!path) return E_FAIL;
  path->InitToLeafElement();
  while (ZORBaseUnknown* element = path->NextFatherElement())
    if (ImplIsKindOf(element, "ASMPRODUCT")) return S_OK;
  return E_FAIL;
}

// The deciding element nearest the leaf settles the answer, so the order of the walk matters: a
// List below a MEASURE gives E_FAIL before the MEASURE is reached.
ZORResult ZORQelPathUtilsIn::IsApplicativeDataInPathElement(ZORPathElement* path) {
  if (!path) return E_FAIL;
  ZORBaseUnknown* below = nullptr;
  path->InitToLeafElement();
  while (ZORBaseUnknown* element = path->NextFatherElement()) {
    if (LateTypeIs(element, "List")) return E_FAIL;
    if (LateTypeIs(element, "contmeasure") || LateTypeIs(element, "ZORCompoundCont") ||
        LateTypeIs(element, "MEASURE"))
      return S_OK;
    // With nothing below it, the distance result is itself the leaf and is accepted; a selection
    // inside it is refused.
    if (LateTypeIs(element, "DISTANCE_RESULT")) return below ? E_FAIL : S_OK;
    if (LateTypeIs(element, "INTERFERENCE") || LateTypeIs(element, "ZEMTrack")) return E_FAIL;
    // Only a ZOR3DBagRep directly under the section result stops here; with another element below,
    // the walk goes on up.
    if (LateTypeIs(element, "SECTION_RESULT") && below && LateTypeIs(below, "ZOR3DBagRep"))
      return E_FAIL;
    below = element;
  }
  return E_FAIL;
}

// ------------------------------------------------------------------- cuts

namespace {

// The scan shared by the two cuts at the leaf end: E_FAIL when the path lies
// in measure data (it must not be cut), S_OK otherwise.
ZORResult ScanBeforeCut(ZORPathElement* path) {
  ZORBaseUnknown* below = nullptr;
  path->InitToLeafElement();
  while (ZORBaseUnknown* element = path->NextFatherElement()) {
    if (LateTypeIs(element, "contmeasure") || LateTypeIs(element, "ZORCompoundCont") ||
        LateTypeIs(element, "MEASURE"))
      return E_FAIL;
    if (LateTypeIs(element, "List") || LateTypeIs(element, "INTERFERENCE") ||
        LateTypeIs(element, "ZEMTrack") || LateTypeIs(element, "DISTANCE_RESULT"))
      return S_OK;
    if (LateTypeIs(element, "SECTION_RESULT") && below && LateTypeIs(below, "ZOR3DBagRep"))
      return S_OK;
    below = element;
  }
  return S_OK;
}

// Removes leaves until the leaf's implementation is of kind `kind`: S_OK when
// something was removed. The caller has checked that such an element exists.
ZORResult CutBelow(ZORPathElement* path, const char* kind) {
  // Example: Product / Part / Body / Pad cut at the part loses Pad, then Body, and gives S_OK. A
  // path already ending at the part loses nothing and gives E_FAIL.
  bool removed = false;
  for (;;) {
    // Removing an element changes the leaf, so the cursor is placed again on each pass.
    path->InitToLeafElement();
    ZORBaseUnknown* leaf = path->NextFatherElement();
    if (!leaf || ImplIsKindOf(leaf, kind)) break;
    if (!ZOR_SUCCEEDED(path->RemoveElement(leaf))) break;
    removed = true;
  }
  return removed ? S_OK : E_FAIL;
}

}  // namespace

ZORResult ZORQelPathUtilsIn::CheckPartPathElement(ZORPathElement* path) {
  if (!path) return E_FAIL;
  if (!ZOR_SUCCEEDED(ScanBeforeCut(path))) return E_FAIL;
  // Without this test, a path holding no part would be stripped from the leaf up by CutBelow.
  if (!PathHoldsLateType(path, "MechanicalPart")) return E_FAIL;
  return CutBelow(path, "MechanicalPart");
}

ZORResult ZORQelPathUtilsIn::CheckProductPathElement(ZORPathElement* path) {
  if (!path) return E_FAIL;
  if (!ZOR_SUCCEEDED(ScanBeforeCut(path))) return E_FAIL;
  bool present = false;
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement())
    if (ImplIsKindOf(element, "ASMPRODUCT")) present = true;
  if (!present) return E_FAIL;
  return CutBelow(path, "ASMPRODUCT");
}

// Product / Part / Body becomes Part / Body. E_FAIL also covers a path that already starts at its
// part, where there is nothing to remove.
ZORResult ZORQelPathUtilsIn::TroncatePathElement(ZORPathElement* path) {
  if (!path) return E_FAIL;
  if (!PathHoldsLateType(path, "MechanicalPart")) return E_FAIL;

  bool removed = false;
  for (;;) {
    path->InitToTopElement();
    ZORBaseUnknown* top = path->NextChildElement();
    // A ZOR3DBagRep met above the part ends the cut early, and the path then starts there.
    if (!top || LateTypeIs(top, "MechanicalPart") || LateTypeIs(top, "ZOR3DBagRep")) break;
    if (!ZOR_SUCCEEDED(path->RemoveElement(top))) break;
    removed = true;
  }
  return removed ? S_OK : E_FAIL;
}

ZORResult ZORQelPathUtilsIn::CheckPathElementInPart(ZORPathElement* p1, ZORPathElement* p2,
                                                    ZORPathElement* p3, ZORPathElement* p4) {
  if (!p1) return E_FAIL;
  ZORBaseUnknown* uiActivePart = nullptr;
  if (IsPartUIActivated(&uiActivePart) != 1) return E_FAIL;
  int flag = 1;

  // Instance element (the element just above the part) of each path examined.
  ZORBaseUnknown* instance1 = nullptr;
  ZORBaseUnknown* instance2 = nullptr;
  ZORBaseUnknown* instance3 = nullptr;
  ZORBaseUnknown* instance4 = nullptr;
  struct Examined {
    ZORPathElement* path;
    ZORBaseUnknown** instance;
  };
  // Each entry ties a path to the variable that receives its instance, so one loop can fill all
  // four.
  const Examined order[] = {{p1, &instance1}, {p3, &instance3}, {p4, &instance4}, {p2, &instance2}};
  for (const Examined& e : order) {
    // Once a path has failed, the later ones are not walked and their instances stay null.
    if (!e.path || flag != 1) continue;
    e.path->InitToLeafElement();
    while (ZORBaseUnknown* element = e.path->NextFatherElement()) {
      if (LateTypeIs(element, "MechanicalPart")) {
        flag = ZORIsSameObject(element, uiActivePart) ? 1 : 0;
        *e.instance = e.path->NextFatherElement();
        break;
      }
      if (ImplIsKindOf(element, "ASMPRODUCT")) flag = 0;
    }
  }

  if (flag == 0) {
    // With this variable set, geometry outside the active part is accepted, but the instance
    // comparisons below still apply.
    if (ZORGetEnv("QEL_MEASURE_IMPORT_GEOMETRY"))
      flag = 1;
    else
      return E_FAIL;
  }

  auto differ = [](ZORBaseUnknown* a, ZORBaseUnknown* b) {
    // A null instance, from an absent path or a part with nothing above it, never counts as
    // different.
    return a && b && !ZORIsSameObject(a, b);
  };
  if (differ(instance1, instance3)) flag = 0;
  if (differ(instance1, instance2)) flag = 0;
  if (differ(instance3, instance2)) flag = 0;
  if (differ(instance1, instance4)) return E_FAIL;
  if (flag == 0) return E_FAIL;

  // The cuts wait until all tests have passed, so a refusal leaves the paths whole. Their results
  // are ignored because a path already starting at its part answers E_FAIL.
  for (ZORPathElement* path : {p1, p3, p4, p2})
    if (path) TroncatePathElement(path);
  return S_OK;
}

// S_OK means the path was examined, not that a leaf was removed. One leaf at most goes; the new
// leaf is not tested.
ZORResult ZORQelPathUtilsIn::FilterModelSurfaceLeaf(ZORPathElement* path) {
  if (!path) return E_FAIL;
  path->InitToLeafElement();
  ZORBaseUnknown* leaf = path->NextFatherElement();
  if (leaf && leaf->IsAKindOf("ZORModelSurface")) path->RemoveElement(leaf);
  return S_OK;
}

// Null entries are skipped, and S_OK does not tell whether a path was changed.
ZORResult ZORQelPathUtilsIn::FilterModelSurfaceLeaves(int n, ZORPathElement** paths) {
  if (!paths || n < 1) return E_FAIL;
  for (int i = 0; i < n; ++i)
    if (paths[i]) FilterModelSurfaceLeaf(paths[i]);
  return S_OK;
}
