/*
 * Makes a measure feature from a start-up model and fills it with the results of a measurement.
 * The container and document come from the extended object; the start-up is then instantiated
 * there, named, attached to a root and written through ZORISiMeasureInertia. Parameters, the
 * controller, the analysis result and the views follow last, so they meet a feature that already
 * has its values. Results of the single setters are not looked at, since some refuse legitimately,
 * such as SetASystemPathElem for a null path. A failure after the instantiation does not remove
 * the new feature.
 */
#include "ZORMeasureInertia_Factory_Impl.h"

#include <string>

#include "ZORMeasureInertia_Impl.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORQelMeasureControllerServices.h"
#include "ZORQelMessages.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelProviders.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZOROsmSUHandler.h"
#include "frame/ZORFrmEditor.h"
#include "measure/ZORISiDistanceResult.h"
#include "measure/ZORISiITFClashResult.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORISiSectionResult.h"
#include "measure/ZORSiMuModifSpecEvent.h"
#include "product/ZORDocument.h"
#include "product/ZORIContainer.h"
#include "product/ZORIDocRoots.h"
#include "visu/ZORIRedrawEvent.h"

// One class serves the measure container and three kinds of analysis result, so the extended
// object can be a container or a feature, and the code below asks for both.
ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_Factory_Impl, ZORBaseUnknown, ZORCodeExtension, "contmeasure")
ZOR_QEL_EXTENSION_OF(ZORMeasureInertia_Factory_Impl, "SECTION_RESULT")
ZOR_QEL_EXTENSION_OF(ZORMeasureInertia_Factory_Impl, "DISTANCE_RESULT")
ZOR_QEL_EXTENSION_OF(ZORMeasureInertia_Factory_Impl, "ITFCLASH_RESULT")
ZOR_QEL_TIE(ZORISiMeasureInertiaFactory, ZORMeasureInertia_Factory_Impl)

namespace {

constexpr const char* kStartUp = "`MEASURE_INERTIA`#35@`ZORSiMuStUpDocument.feat`";
constexpr const char* kNameCatalog = "ZORDlgMeasureInertiaDialog";
constexpr int kStringAttributeKind = 18;

ZORDocument* DocumentOf(ZORBaseUnknown* object) {
  if (!object) return nullptr;
  ZORILinkableObject_var linkable(object);
  return !linkable ? nullptr : linkable->GetDocument();
}

ZORDocument* EditorDocument() {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (!editor || !editor->GetDocument()) return nullptr;
  return dynamic_cast<ZORDocument*>(ZORIdentityOf(editor->GetDocument()));
}

// The first root of the document, or null (the list is deleted here).
// `listed` tells whether the document gave a list at all.
ZORISpecObject_var FirstRoot(ZORDocument* document, bool& listed) {
  ZORISpecObject_var root;
  // The flag separates two kinds of null root. It stays false for a null document or a missing
  // list, which sends the caller on to the editor's document; it is true for an empty list or a
  // document without the roots interface, and then no second search is made.
  listed = false;
  if (!document) return root;
  ZORIDocRoots_var roots(static_cast<ZORBaseUnknown*>(document));
  if (!roots) {
    listed = true;  // a document without roots skips the search
    return root;
  }
  ZORListValZORBaseUnknown_var* list = roots->GetRootProducts();
  if (!list) return root;
  listed = true;
  // The list counts from 1. The smart pointer takes hold of the root before the list is deleted.
  if (list->Size() >= 1) root = ZORISpecObject_var(static_cast<ZORBaseUnknown*>((*list)[1]));
  delete list;
  return root;
}

}  // namespace

ZORResult ZORMeasureInertia_Factory_Impl::CreateMeasureInertia(
    const ZORUnicodeString& nameKey, const ZORUnicodeString& productName,
    const ZORUnicodeString& leafName, ZORPathElement** paths, int pathCount,
    ZORPathElement* axisSystemPath, int nbEquiv, int itemType, double area, double volume,
    double density, double mass, const double* cofg, const double* inertiaMat,
    const double* inertiaMoment, const double* inertiaAxis, const double* boundBoxO,
    const double* boundBoxL, const double* inertiaMatO, const double* inertiaMatAS,
    const double* aSystemCoord, const int* customization, ZORISpecObject_var& feature,
    int granularity) {
  if (!paths || !paths[0]) return E_FAIL;
  // Missing value arrays are refused before anything is made.
  if (!cofg || !inertiaMat || !inertiaMoment || !inertiaAxis || !boundBoxO || !boundBoxL ||
      !inertiaMatO || !inertiaMatAS || !aSystemCoord || !customization)
    return E_FAIL;
  // Cleared only after the argument checks: a refused argument leaves the caller's feature
  // untouched, while later failures before the instantiation leave it null.
  feature = nullptr;
  ZORBaseUnknown* extended = GetImpl(0);

  // The container: the extended container, or the feature container of the
  // extended result.
  ZORIContainer_var container(extended);
  // An extended result is a feature and no container itself, so the new measure goes into the
  // container that holds the result.
  if (!container) {
    ZORISpecObject_var asFeature(extended);
    if (!!asFeature) container = ZORIContainer_var(asFeature->GetFeatContainer());
  }
  if (!container) return E_FAIL;

  ZORDocument* document = DocumentOf(extended);
  QEL_UpdateProvider(document, container);
  QEL_ParmProvider(document, container);
  bool partDocument = false;
  // The exact type name decides; the outcome is kept because it also selects the way the views are
  // refreshed at the end.
  if (document && std::string(document->IsA()) == "ZORPart") {
    partDocument = true;
    QEL_NavigateProvider(document, container);
  }
  ZORDocument* editorDocument = EditorDocument();
  if (!document) return E_FAIL;

  ZOROsmSUHandler handler(kStartUp, "");
  ZORStartUp* startUp = nullptr;
  if (ZOR_FAILED(handler.RetrieveSU(startUp)) || !startUp) {
    if (startUp) startUp->Release();
    return E_FAIL;
  }
  const ZORUnicodeString displayName =
      GetUnicodeStringFromCatalog(kNameCatalog, ZORString(nameKey.ConvertToChar()));

  // Copied into a string of its own, because the start-up is released before the name is used for
  // the modification log.
  const std::string startUpName = startUp->GetName();

  ZORISpecObject* made = nullptr;
  // The outcome is judged by the instance alone: a null one passes through the guarded steps below
  // and ends in E_FAIL once the root has been looked up.
  startUp->Instanciate(made, static_cast<ZORIContainer*>(container), "");
  startUp->Release();
  feature = made;
  if (made) made->Release();  // the output holds the reference now
  if (!!feature) {
    ZOROsmSetInstantiationName(feature, displayName.ConvertToChar());
    // Only for a feature: the host refuses a null instance.
    ZORSpecLogStartUpNameModificationForInstance(feature, startUpName.c_str(),
                                                 displayName.ConvertToChar());
  }

  // The root of the document, else of the editor's document.
  bool listed = false;
  ZORISpecObject_var root = FirstRoot(document, listed);
  if (!listed) root = FirstRoot(editorDocument, listed);
  if (!!root && !!feature) feature->SetDocumentRoot(root);

  if (!feature) return E_FAIL;
  // Only the presence of the attribute matters here, so the key that comes back is released at
  // once.
  if (ZORSpecAttrKey* handle = feature->AddAttribute("FeatureName", kStringAttributeKind, 0))
    handle->Release();

  // Null when the extended object is a plain container. SetFather then clears the stored father,
  // and the closing event is aimed at the container instead.
  ZORISpecObject_var father(extended);
  ZORISiMeasureInertia_var measure(static_cast<ZORISpecObject*>(feature));
  if (!measure) return E_FAIL;

  measure->SetProductName(productName);
  measure->SetLeafName(leafName);
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(paths[0], leaf);
  const std::string leafType = leaf ? leaf->IsA() : "";
  // The selection is stored for a single path only, and not when its leaf has this type. With two
  // paths the feature gets its names and values but no selection links. A missing leaf gives an
  // empty type name and passes the test.
  if (leafType != "ZORModelForSubElement" && pathCount == 1) measure->SetSelection(paths, 1);
  measure->SetASystemPathElem(axisSystemPath);
  measure->RebuildSpecObjListAndSubscribe();
  measure->SetNbEquiv(nbEquiv);
  measure->SetItemType(itemType);
  measure->SetArea(area);
  measure->SetVolume(volume);
  measure->SetDensity(density);
  measure->SetMass(mass);
  measure->SetCoFG(cofg[0], cofg[1], cofg[2]);
  // The order is the diagonal first, then the products: xx, yy, zz, xy, xz, yz. The two matrices
  // below use the same order.
  measure->SetInertiaMat(inertiaMat[0], inertiaMat[1], inertiaMat[2], inertiaMat[3],
                         inertiaMat[4], inertiaMat[5]);
  measure->SetInertiaMatO(inertiaMatO[0], inertiaMatO[1], inertiaMatO[2], inertiaMatO[3],
                          inertiaMatO[4], inertiaMatO[5]);
  measure->SetInertiaMatAS(inertiaMatAS[0], inertiaMatAS[1], inertiaMatAS[2], inertiaMatAS[3],
                           inertiaMatAS[4], inertiaMatAS[5]);
  // The setter reads twelve doubles from this array, whatever its real length.
  measure->SetASystemCoord(aSystemCoord);
  measure->SetBoundBoxO(boundBoxO[0], boundBoxO[1], boundBoxO[2]);
  measure->SetBoundBoxL(boundBoxL[0], boundBoxL[1], boundBoxL[2]);
  // Nine numbers hold three axes one after another, each as x, y, z.
  measure->SetInertiaAxis(inertiaAxis[0], inertiaAxis[1], inertiaAxis[2], inertiaAxis[3],
                          inertiaAxis[4], inertiaAxis[5], inertiaAxis[6], inertiaAxis[7],
                          inertiaAxis[8]);
  measure->SetInertiaMoment(inertiaMoment[0], inertiaMoment[1], inertiaMoment[2]);
  // Thirteen integers are read from this array.
  measure->SetCustomization(customization);
  measure->SetFather(father);
  measure->SetGranularity(granularity);

  // The parameters take the centre of gravity and the bounding box in millimetres.
  double cofgMm[3], boxOMm[3], boxLMm[3];
  // A centre of gravity at 0.25 m is handed over as 250 mm. The attributes written above keep the
  // unconverted values, so the copies must not replace the originals.
  for (int i = 0; i < 3; ++i) {
    cofgMm[i] = cofg[i] * 1000.0;
    boxOMm[i] = boundBoxO[i] * 1000.0;
    boxLMm[i] = boundBoxL[i] * 1000.0;
  }
  // A measure with another implementation gets no parameters, and the creation still succeeds.
  if (auto* impl = dynamic_cast<ZORMeasureInertia_Impl*>(measure->GetImpl(0)))
    impl->CreateParameters(nbEquiv, itemType, area, volume, density, mass, cofgMm, inertiaMat,
                           inertiaMoment, inertiaAxis, boxOMm, boxLMm, inertiaMatO, inertiaMatAS,
                           customization);

  ZORQelMeasureControllerServices::DeclareMeasureToVYXController(measure->GetImpl(0));

  ZORISiSectionResult_var section(extended);
  ZORISiITFClashResult_var clash(extended);
  ZORISiDistanceResult_var distance(extended);
  ZORBaseUnknown* asObject = static_cast<ZORISpecObject*>(feature);
  // At most one result is told, in the same order of preference that CreateMeasureInertiaFeature
  // uses to choose its factory. For a plain container none of the three applies.
  if (!!section)
    section->ReceiveFeature(asObject, 0);
  else if (!!clash)
    clash->ReceiveFeature(asObject, 0);
  else if (!!distance)
    distance->ReceiveFeature(asObject, 0);

  ZORBaseUnknown* target = !!father ? static_cast<ZORBaseUnknown*>(static_cast<ZORISpecObject*>(father))
                                    : static_cast<ZORBaseUnknown*>(static_cast<ZORIContainer*>(container));
  // A part document has its tree and view redrawn directly; other documents are refreshed through
  // a modification event on the father, or on the container when there is no father.
  if (!partDocument) {
    ZORSiMuModifSpecEvent event(target);
    event.Send();
  } else {
    QEL_RedrawPartTree(document);
    ZORIRedrawEvent_var redraw(extended);
    if (!!redraw) redraw->Redraw();
  }
  return S_OK;
}

void ZORMeasureInertia_Factory_Impl::AnnounceNewMeasure(ZORBaseUnknown_var object) {
  ZORBaseUnknown* extended = GetImpl(0);
  // The creation is sent before the modification, so listeners hear of the new object before they
  // are told that its owner changed.
  ZORSiMuCreateModelEvent create(object, extended);
  create.Send();
  ZORSiMuModifSpecEvent modified(extended);
  modified.Send();
}
