#pragma once
#include "frame/ZORIHideShow.h"
#include "frame/ZORINewSceneController.h"
#include "object/ZORNativeObject.h"

class ZORPathElement;
class ZORCSO;
class ZORHSO;
class ZORPSO;
class ZORDiaNoEngine;
class ZORCommandSelector;

// An editor: the user's work on one document. Editors are opened by the
// session (zhost::OpenInEditor) and belong to it. Built in: ZORIHideShow
// (unless the session switches it off) and ZORINewSceneController (only
// when the session switches it on).
class ZOR_HOST_EXPORT ZORFrmEditor
    : public ZORImplements<ZORNativeObject, ZORIHideShow, ZORINewSceneController> {
public:
  // Published on the current layout when the UI-active object changes.
  static constexpr const char* UIACTIVEOBJECT_CHANGED = "ZORFrmEditor::UIACTIVEOBJECT_CHANGED";

  // The current editor, or null.
  static ZORFrmEditor* GetCurrentEditor();

  // The edited document (no reference added).
  ZORBaseUnknown* GetDocument() const { return document_; }
  // A copy of the UI-active path: a new path owned by the caller (empty when
  // nothing is UI-active), or null when the path cannot be made.
  ZORPathElement* GetUIActivePath() const;

  // The selection sets, owned by the editor.
  ZORCSO* GetCSO() const { return cso_; }
  ZORHSO* GetHSO() const { return hso_; }
  ZORPSO* GetPSO() const { return pso_; }
  // The undo engine switch, or null (session switch zhost::SetNoEngine).
  ZORDiaNoEngine* GetNoEngine() const;
  ZORCommandSelector* GetCommandSelector() const { return selector_; }

  int CanHideShow() override;
  int IsSceneActive() override;

protected:
  explicit ZORFrmEditor(ZORBaseUnknown* document);
  ~ZORFrmEditor() override;
  void* BuiltInInterface(const char* ifaceName) override;

private:
  friend struct ZORFrameAccess;
  ZORBaseUnknown* document_; // holds a reference
  ZORPathElement* uiActive_;
  ZORCSO* cso_;
  ZORHSO* hso_;
  ZORPSO* pso_;
  ZORDiaNoEngine* noEngine_;
  ZORCommandSelector* selector_;
};
