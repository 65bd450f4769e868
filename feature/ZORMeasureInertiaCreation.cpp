/*
 * Decides which factory makes an inertia measure and passes the measured values on to it
 * unchanged; a later rewrite of the parameters goes straight to the measure's implementation. A
 * section, clash or distance result on the first path supplies the factory itself; otherwise a
 * document is chosen and searched for its measure container. The walks over a path move a cursor
 * kept in the path, so each one sets its starting end first, and the selection path is put back at
 * its leaf afterwards.
 */
#include "ZORMeasureInertiaCreation.h"

#include <cstring>

#include "ZORMeasureInertia_Impl.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORISpecObject.h"
#include "frame/ZORFrmEditor.h"
#include "measure/ZORISiDistanceResult.h"
#include "measure/ZORISiITFClashResult.h"
#include "measure/ZORISiMeasureInertiaFactory.h"
#include "measure/ZORISiSectionResult.h"
#include "measure/ZORSiMuFindMeasureContainers.h"
#include "product/ZORDocument.h"

namespace {

// Compares the exact type name of the implementation, so a derived type does not match. A null
// element or one without an implementation answers false.
bool ImplTypeIs(ZORBaseUnknown* element, const char* type) {
  if (!element) return false;
  ZORBaseUnknown* impl = element->GetImpl(0);
  return impl && std::strcmp(impl->IsA(), type) == 0;
}

// The factory of the first analysis result on the path, from the top.
ZORISiMeasureInertiaFactory_var ResultFactory(ZORPathElement* path, bool& found) {
  ZORISiMeasureInertiaFactory_var factory;
  found = false;
  path->InitToTopElement();
  for (ZORBaseUnknown* e = path->NextChildElement(); e; e = path->NextChildElement()) {
    // The tests below run in the order section, clash, distance, which settles the case of an
    // element that answers to more than one.
    ZORISiSectionResult_var section(e);
    ZORISiITFClashResult_var clash(e);
    ZORISiDistanceResult_var distance(e);
    if (!!section)
      factory = ZORISiMeasureInertiaFactory_var(static_cast<ZORISiSectionResult*>(section));
    else if (!!clash)
      factory = ZORISiMeasureInertiaFactory_var(static_cast<ZORISiITFClashResult*>(clash));
    else if (!!distance)
      factory = ZORISiMeasureInertiaFactory_var(static_cast<ZORISiDistanceResult*>(distance));
    else
      continue;
    found = true;  // the first result decides, even when it serves no factory
    break;
  }
  path->InitToLeafElement();
  return factory;
}

// The UI-active part of the editor (identity, borrowed), or null.
ZORBaseUnknown* UIActivePart(ZORFrmEditor* editor) {
  if (!editor) return nullptr;
  ZORPathElement* active = editor->GetUIActivePath();
  if (!active) return nullptr;
  ZORBaseUnknown* part = nullptr;
  active->InitToLeafElement();
  // Climbs from the leaf towards the root, so with nested mechanical parts the one nearest the
  // leaf is taken.
  for (ZORBaseUnknown* e = active->NextFatherElement(); e; e = active->NextFatherElement())
    if (ImplTypeIs(e, "MechanicalPart")) {
      part = ZORIdentityOf(e);
      break;
    }
  active->Release();  // the part lives on in its document
  return part;
}

}  // namespace

ZORResult CreateMeasureInertiaFeature(
    const ZORUnicodeString& nameKey, const ZORUnicodeString& productName,
    const ZORUnicodeString& leafName, ZORPathElement** paths, int pathCount,
    ZORPathElement* axisSystemPath, int nbEquiv, int itemType, double area, double volume,
    double density, double mass, const double* cofg, const double* inertiaMat,
    const double* inertiaMoment, const double* inertiaAxis, const double* boundBoxO,
    const double* boundBoxL, const double* inertiaMatO, const double* inertiaMatAS,
    const double* aSystemCoord, const int* customization, ZORISiMeasureInertia_var& measure,
    int granularity) {
  if (!paths || !paths[0]) return E_FAIL;
  ZORPathElement* first = paths[0];

  bool onResult = false;
  ZORISiMeasureInertiaFactory_var factory = ResultFactory(first, onResult);
  int passedGranularity = granularity;
  // A result that serves no factory is not replaced by one from a document: the search is skipped
  // and the null test further down ends the call with E_FAIL.
  if (onResult) {
    // The caller's granularity is overridden here, so a 0 passed in reaches the factory as 1.
    passedGranularity = 1;
  } else {
    ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
    ZORDocument* document =
        editor && editor->GetDocument()
            ? dynamic_cast<ZORDocument*>(ZORIdentityOf(editor->GetDocument()))
            : nullptr;
    // The active part replaces the editor's document only when the selection lies inside that same
    // part; a selection elsewhere keeps the editor's document.
    ZORBaseUnknown* activePart = UIActivePart(editor);
    if (activePart) {
      first->InitToLeafElement();
      bool inActivePart = false;
      for (ZORBaseUnknown* e = first->NextFatherElement(); e; e = first->NextFatherElement())
        if (ImplTypeIs(e, "MechanicalPart") && ZORIdentityOf(e) == activePart) {
          inActivePart = true;
          break;
        }
      first->InitToLeafElement();
      if (inActivePart) {
        ZORILinkableObject_var linkable(activePart);
        // Fails instead of falling back to the editor's document, which would put the measure
        // outside the active part.
        if (!linkable || !linkable->GetDocument()) return E_FAIL;
        document = linkable->GetDocument();
      }
    }
    if (document) {
      void* found = nullptr;
      if (ZOR_SUCCEEDED(ZORSiMuFindMeasureContainers(
              document, ZORISiMeasureInertiaFactory::ClassName(), "contmeasure", 1, &found)) &&
          found) {
        // The smart pointer takes its own reference first; only then can the one handed out by the
        // search be given back.
        factory = static_cast<ZORISiMeasureInertiaFactory*>(found);
        static_cast<ZORISiMeasureInertiaFactory*>(found)->Release();
      }
    }
  }
  // No factory: nothing is made (the smart pointer is never dereferenced).
  if (!factory) return E_FAIL;

  ZORISpecObject_var feature;
  ZORResult rc = factory->CreateMeasureInertia(
      nameKey, productName, leafName, paths, pathCount, axisSystemPath, nbEquiv, itemType, area,
      volume, density, mass, cofg, inertiaMat, inertiaMoment, inertiaAxis, boundBoxO, boundBoxL,
      inertiaMatO, inertiaMatAS, aSystemCoord, customization, feature, passedGranularity);
  // Success without a feature empties the caller's measure, while a failure leaves it as it was.
  if (ZOR_SUCCEEDED(rc))
    measure = !feature ? ZORISiMeasureInertia_var()
                       : ZORISiMeasureInertia_var(static_cast<ZORISpecObject*>(feature));
  return rc;
}

ZORResult UpdateMeasureInertiaParameters(
    ZORISiMeasureInertia_var measure, int nbEquiv, int itemType, double area, double volume,
    double density, double mass, const double* cofgMm, const double* inertiaMat,
    const double* inertiaMoment, const double* inertiaAxis, const double* boundBoxOMm,
    const double* boundBoxLMm, const double* inertiaMatO, const double* inertiaMatAS) {
  if (!measure) return S_OK;
  // A measure served by another implementation class gives a null cast and ends in E_FAIL, unlike
  // a null measure, which counts as nothing to do.
  auto* impl = dynamic_cast<ZORMeasureInertia_Impl*>(measure->GetImpl(0));
  if (!impl) return E_FAIL;
  return impl->UpdateParameters(nbEquiv, itemType, area, volume, density, mass, cofgMm, inertiaMat,
                                inertiaMoment, inertiaAxis, boundBoxOMm, boundBoxLMm, inertiaMatO,
                                inertiaMatAS, 1, 0);
}
