/*
 * Answers questions about the current editor, a measure or a document by asking host interfaces,
 * and keeps no state between calls. The functions that depend on the editor fetch the current one
 * each time. The two undo functions share one helper, and so do the two version tests. The root
 * element lookup starts from the document's list of root products and goes on to the part only for
 * a ZORPart document.
 */
#include "ZORMeasureDocumentUtils.h"

#include "feature/ZORISpecObject.h"
#include "feature/ZORMfAlgoConfigServices.h"
#include "frame/ZORDiaNoEngine.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORINewSceneController.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "partdesign/ZORIPrtContainer.h"
#include "partdesign/ZORIPrtPart.h"
#include "feature/ZORILinkableObject.h"
#include "path/ZORPathElement.h"
#include "product/ZORDocument.h"
#include "product/ZORIContainer.h"
#include "product/ZORIDocRoots.h"
#include "product/ZORIProduct.h"
#include "product/ZORInit.h"

namespace {

long SetUndoAvailability(int available) {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  ZORDiaNoEngine* engine = editor ? editor->GetNoEngine() : nullptr;
  if (!engine) return E_FAIL;
  engine->SetAvailability(available);
  return S_OK;
}

unsigned char ChangeInVersion(ZORBaseUnknown* measure) {
  ZORISpecObject_var spec(measure);
  if (!spec) return 0;
  const int current = GetHNKWTQLevel();
  ZORMfAlgoConfiguration* configuration = nullptr;
  int flag = 0;
  // A measure built before configurations were stored has none: no change.
  if (!ZOR_SUCCEEDED(ZORMfAlgoConfigServices::GetConfiguration(spec, configuration, flag)) ||
      !configuration)
    return 0;
  const int level = GetWTQLevel(configuration, " ");
  // The level has been read by now, so the reference obtained from GetConfiguration can be given
  // up.
  configuration->Release();
  // The comparison is strict: level 6 against a stored 5 gives 1, while 5 against 5, or 5 against
  // a stored 6, gives 0.
  return current > level ? 1 : 0;
}

}  // namespace

long ZORMeasureDocumentUtils::ActivateUndoRedo() { return SetUndoAvailability(1); }

long ZORMeasureDocumentUtils::DeActivateUndoRedo() { return SetUndoAvailability(0); }

ZORBaseUnknown* ZORMeasureDocumentUtils::GetUIActivatedObject() {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  ZORPathElement* uiActive = editor->GetUIActivePath();
  if (!uiActive) return nullptr;
  // With the cursor reset to the leaf end, the first NextFatherElement call returns the leaf
  // itself, not its father.
  uiActive->InitToLeafElement();
  // The editor's own path keeps the object alive after the copy goes.
  ZORBaseUnknown* leaf = uiActive->NextFatherElement();
  uiActive->Release();
  return leaf;
}

unsigned char ZORMeasureDocumentUtils::IsChangeInVersion(ZORISiMeasureInertia_var& measure) {
  ZORISiMeasureInertia* object = measure;
  return ChangeInVersion(object);
}

unsigned char ZORMeasureDocumentUtils::IsChangeInVersion(ZORISiMeasure_var& measure) {
  ZORISiMeasure* object = measure;
  return ChangeInVersion(object);
}

unsigned char ZORMeasureDocumentUtils::IsSceneActivated() {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (!editor) return 0;
  ZORINewSceneController_var controller(static_cast<ZORBaseUnknown*>(editor));
  if (!controller) return 0;
  return controller->IsSceneActive() != 0 ? 1 : 0;
}

long ZORMeasureDocumentUtils::QEL_GetDocumentRootElement(ZORDocument* document,
                                                         ZORBaseUnknown_var& root) {
  if (!document) return E_FAIL;
  ZORIDocRoots_var roots(static_cast<ZORBaseUnknown*>(document));
  if (!roots) return E_FAIL;
  // The list belongs to this function once returned, so each exit below has to delete it first.
  ZORListValZORBaseUnknown_var* list = roots->GetRootProducts();
  if (!list) return E_FAIL;
  if (list->Size() == 0) {
    delete list;
    return E_FAIL;
  }
  // The list counts from 1. The handle takes its own reference here, before the list is deleted.
  root = (*list)[1];
  delete list;
  ZORIProduct_var product(static_cast<ZORBaseUnknown*>(root));
  if (!product) return E_FAIL;

  ZORBaseUnknown_var part;
  if (document->IsAKindOf("ZORPart")) {
    ZORInit_var init(static_cast<ZORBaseUnknown*>(document));
    ZORBaseUnknown* rootContainer = init ? init->GetRootContainer("ZORIContainer") : nullptr;
    if (rootContainer) {
      ZORIPrtContainer_var partContainer(rootContainer);
      rootContainer->Release();  // the extra reference of the call
      ZORBaseUnknown* feature = partContainer ? partContainer->GetPart() : nullptr;
      ZORILinkableObject_var linkable(feature);
      if (linkable) part = ZORIPrtPart_var(static_cast<ZORILinkableObject*>(linkable));
    }
  }
  // If any step towards the part failed, part is still null: root stays the first root product and
  // the result is still S_OK.
  if (part) root = part;
  return S_OK;
}
