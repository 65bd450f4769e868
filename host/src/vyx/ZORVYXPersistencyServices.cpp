/*
 * Finds the document behind an object, a support or the current editor. Each call clears its
 * output first and can be made to fail through the "vyx.persistency" injection point, so a failure
 * leaves null.
 */
#include "vyx/ZORVYXPersistencyServices.h"

#include "feature/ZORILinkableObject.h"
#include "frame/ZORFrmEditor.h"
#include "product/ZORDocument.h"
#include "zhost/Inject.h"

namespace {
bool Refused(ZORBaseUnknown* target) {
  const zhost::Fault f = zhost::detail::Injected("vyx.persistency", target);
  // Only these two fault kinds refuse the call; a fault carrying a code is ignored here.
  return f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null;
}
}  // namespace

ZORResult ZORVYXPersistencyServices::GetPersistencySupport(ZORBaseUnknown* object,
                                                           ZORBaseUnknown*& support) {
  support = nullptr;
  if (!object || Refused(object)) return E_FAIL;
  ZORDocument* document = dynamic_cast<ZORDocument*>(ZORIdentityOf(object));
  // An object that is itself a document is its own support; otherwise its linkable interface is
  // asked for one.
  if (!document) {
    ZORILinkableObject_var linkable(object);
    if (!!linkable) document = linkable->GetDocument();
  }
  if (!document) return E_FAIL;
  // The support carries a reference for the caller to release. The other two methods add none to
  // the document they return.
  document->AddRef();
  support = document;
  return S_OK;
}

ZORResult ZORVYXPersistencyServices::GetOwnerDocument(ZORBaseUnknown* support,
                                                      ZORDocument*& document) {
  document = nullptr;
  if (!support || Refused(support)) return E_FAIL;
  document = dynamic_cast<ZORDocument*>(ZORIdentityOf(support));
  return document ? S_OK : E_FAIL;
}

ZORResult ZORVYXPersistencyServices::GetEditedDocument(ZORDocument*& document,
                                                       ZORBaseUnknown* object) {
  document = nullptr;
  // The object serves only to select an injected fault; the document comes from the current
  // editor.
  if (Refused(object)) return E_FAIL;
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (!editor) return E_FAIL;
  document = dynamic_cast<ZORDocument*>(ZORIdentityOf(editor->GetDocument()));
  return document ? S_OK : E_FAIL;
}
