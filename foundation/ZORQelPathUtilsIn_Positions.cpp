// Positions along a selection path, the UI-active path of the current editor,
// and the paths made from a product.
#include "ZORQelPathUtilsIn.h"

#include "ZORQelPathElementTypes.h"
#include "frame/ZORFrmEditor.h"
#include "legacy/KELDOModel.h"
#include "path/ZORPathElement.h"
#include "product/ZORIMovable.h"
#include "product/ZORIProduct.h"

using namespace ZORQelPathElementTypes;

namespace {

// The absolute position of the first element, walking up from the leaf, that
// is movable and answers it. False when none does.
bool FirstAbsolutePosition(ZORPathElement* path, ZORMathTransformation& out) {
  path->InitToLeafElement();
  while (ZORBaseUnknown* element = path->NextFatherElement()) {
    ZORIMovable_var movable(element);
    if (!movable) continue;
    ZORMathTransformation position;
    if (ZOR_SUCCEEDED(movable->GetAbsPosition(position))) {
      out = position;
      return true;
    }
  }
  return false;
}

}  // namespace

unsigned char IsPartUIActivated(ZORBaseUnknown** part) {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (!editor) return 0;
  ZORPathElement* uiActive = editor->GetUIActivePath();
  if (!uiActive) return 0;
  unsigned char answer = 0;
  uiActive->InitToLeafElement();
  while (ZORBaseUnknown* element = uiActive->NextFatherElement()) {
    if (!LateTypeIs(element, "MechanicalPart")) continue;
    // The editor's own path keeps the element alive after the copy goes.
    if (part) *part = element;
    answer = 1;
    break;
  }
  uiActive->Release();
  return answer;
}

int ZORQelPathUtilsIn::GeneratePathElemFromProduct(ZORIProduct_var& product,
                                                   ZORPathElement* path) {
  if (!product || !path) return 0;
  for (ZORIProduct* current = product; current; current = current->GetFatherProduct())
    path->AddFatherElement(current->GetImpl(0));
  return 1;
}

ZORMathTransformation ZORQelPathUtilsIn::GetTransformationToLeaf(ZORPathElement* path) {
  ZORMathTransformation position;
  if (path) FirstAbsolutePosition(path, position);
  return position;
}

ZORMathTransformation ZORQelPathUtilsIn::GetDittoPositioningMatrix(ZORPathElement* path) {
  ZORMathTransformation placement;
  if (!path) return placement;
  path->InitToLeafElement();
  while (ZORBaseUnknown* element = path->NextFatherElement()) {
    if (!element->IsAKindOf("ZOR_28_1")) continue;
    // Legacy models come from files: an element without an entity, with an
    // invalid element number or without a placement adds no placement.
    KELDOEntity* entity = GetKELDOEntity(element);
    if (!entity) continue;
    const int jele = GetJele(entity);
    if (jele <= 0) continue;
    const double* coefficients = adresc(jele, 2);
    if (!coefficients) continue;
    const ZORMathTransformation local(coefficients);
    if (!local.IsIdentity()) placement = local * placement;
  }
  return placement;
}

ZORResult ZORQelPathUtilsIn::GetTransformationOfUIActivePart(ZORPathElement* path,
                                                             ZORMathTransformation& out) {
  out = ZORMathTransformation();
  if (!path || IsPartUIActivated(nullptr) != 1) return E_FAIL;
  bool part = false;
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement()) {
    if (ImplIsKindOf(element, "ASMPRODUCT")) return E_FAIL;
    if (LateTypeIs(element, "MechanicalPart")) part = true;
  }
  if (!part) return E_FAIL;

  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  ZORPathElement* uiActive = editor ? editor->GetUIActivePath() : nullptr;
  if (!uiActive) return E_FAIL;
  FirstAbsolutePosition(uiActive, out);
  uiActive->Release();
  return S_OK;
}

ZORResult ZORQelPathUtilsIn::GetUIActivePathElement(ZORPathElement& out) {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (!editor) return E_FAIL;
  ZORPathElement* uiActive = editor->GetUIActivePath();
  if (!uiActive) return E_FAIL;
  out = *uiActive;
  uiActive->Release();
  return S_OK;
}
