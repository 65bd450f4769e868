/*
 * Builds an editor around a document and the helper objects it creates and owns until destruction.
 * Several answers come from the shared frame state or the current session instead of the editor,
 * so they can change between calls on the same object.
 */
#include "frame/ZORFrmEditor.h"

#include <cstring>

#include "frame/ZORCommandSelector.h"
#include "frame/ZORDiaNoEngine.h"
#include "frame/ZORFrameState.h"
#include "frame/ZORSO.h"
#include "path/ZORPathElement.h"

ZORFrmEditor* ZORFrmEditor::GetCurrentEditor() { return zorhost::Frame().currentEditor; }

ZORFrmEditor::ZORFrmEditor(ZORBaseUnknown* document)
    : ZORImplements("ZORFrmEditor"), document_(document), uiActive_(nullptr), cso_(new ZORCSO()),
      hso_(new ZORHSO()), pso_(new ZORPSO()), noEngine_(new ZORDiaNoEngine()),
      selector_(new ZORCommandSelector()) {
  DeclareClassKind("ZORFrmEditor");
  // The document may be null; otherwise the editor holds its own reference until the destructor.
  if (document_) document_->AddRef();
}

ZORFrmEditor::~ZORFrmEditor() {
  if (uiActive_) uiActive_->Release();
  selector_->Release();
  noEngine_->Release();
  pso_->Release();
  hso_->Release();
  cso_->Release();
  if (document_) document_->Release();
}

ZORPathElement* ZORFrmEditor::GetUIActivePath() const {
  // Each call makes a new path for the caller to release, left as constructed when nothing is
  // active.
  auto* copy = new ZORPathElement();
  if (copy && uiActive_) *copy = *uiActive_;
  return copy;
}

ZORDiaNoEngine* ZORFrmEditor::GetNoEngine() const {
  return zorhost::Frame().noEngine ? noEngine_ : nullptr;
}

int ZORFrmEditor::CanHideShow() { return zorhost::Frame().canHideShow; }

int ZORFrmEditor::IsSceneActive() { return zorhost::Frame().sceneActive; }

// Two interfaces are refused unless the session's frame state enables them; without a session or
// that state, both are refused. Other names go straight to the base.
void* ZORFrmEditor::BuiltInInterface(const char* ifaceName) {
  zorhost::FrameState* state =
      zhost::Session::Current() ? zhost::Session::Current()->Find<zorhost::FrameState>() : nullptr;
  if (std::strcmp(ifaceName, ZORIHideShow::ClassName()) == 0 && !(state && state->hideShow))
    return nullptr;
  if (std::strcmp(ifaceName, ZORINewSceneController::ClassName()) == 0 &&
      !(state && state->sceneController))
    return nullptr;
  return ZORImplements::BuiltInInterface(ifaceName);
}
