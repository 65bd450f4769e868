// Lifecycle review of the current document with a lifecycle compound.
#include "ZORMeasureDocumentUtils.h"
#include "frame/ZORFrmEditor.h"
#include "product/ZORDocument.h"
#include "product/ZORIPrdPLMPersistency.h"
#include "product/ZORIWUDManager.h"

// Two tests must both pass: the persistency interface reports review mode 1 and state 1, then the
// container found for the document has an implementation of kind ZORWUDCompound. A missing editor,
// document or interface gives 0.
unsigned char IsQRBAndVYXReviewActivated() {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  ZORBaseUnknown* document = editor ? editor->GetDocument() : nullptr;
  if (!document) return 0;
  {
    ZORIPrdPLMPersistency_var persistency(document);
    if (!persistency) return 0;
    const int mode = persistency->GetReviewMode();
    int state = 0;
    const ZORResult rc = persistency->GetReviewState(state);
    if (!ZOR_SUCCEEDED(rc) || state != 1 || mode != 1) return 0;
  }
  ZORBaseUnknown* compound = nullptr;
  ZORIWUDManager_var manager(document);
  // The manager takes precedence: if it exists but its call fails, compound stays null and the
  // ZORDocument route is not tried.
  if (manager) {
    if (!ZOR_SUCCEEDED(manager->GetContainer(compound))) compound = nullptr;
  } else if (auto* doc = dynamic_cast<ZORDocument*>(ZORIdentityOf(document))) {
    compound = doc->GetCompoundContainer();
  }
  ZORBaseUnknown* impl = compound ? compound->GetImpl(0) : nullptr;
  return impl && impl->IsAKindOf("ZORWUDCompound") ? 1 : 0;
}
