/*
 * Builds a flat list of the products and parts below a starting product or path whose inertia has
 * to be taken into account, each entry either carrying declared equivalent values or marked with 0
 * as having none. A path is first resolved to a product or to a part with its product; a product
 * is then walked recursively, and a declared equivalent ends the descent in its branch. Every
 * entry found passes through one adding step that keeps the list, the set of known entries and the
 * counter in step. The list owns its entries through raw pointers, so copying duplicates them and
 * release deletes them one by one.
 */
#include "ZORMeasureListEquivalentInertia.h"

#include <string>

#include "ZORMeasureInertia.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORILinkableObject.h"
#include "frame/ZORFrmEditor.h"
#include "path/ZORPathElement.h"
#include "product/ZORDocument.h"
#include "product/ZORIProductInSession.h"
#include "product/ZORPrdNewVisuMode.h"
#include "product/ZORPrdServices.h"

namespace {

// The document of the object active in the user interface: the document of
// the UI-active path's leaf, else the current editor's document; or null.
// (Here until the document utilities of the path services offer it.)
ZORBaseUnknown* GetDocFromUIActiveObject() {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  ZORBaseUnknown* document = nullptr;
  // The active path is released only after the leaf has been used. A leaf that is not linkable, or
  // that yields no document, leaves the null that selects the editor's document below.
  if (ZORPathElement* active = editor->GetUIActivePath()) {
    ZORBaseUnknown* leaf = nullptr;
    ZORQelPathUtilsIn::GetLeafElement(active, leaf);
    ZORILinkableObject_var linkable(leaf);
    if (!!linkable) document = linkable->GetDocument();
    active->Release();
  }
  return document ? document : editor->GetDocument();
}

bool IsProcessMode() {
  ZORBaseUnknown* document = GetDocFromUIActiveObject();
  return document && std::string(document->IsA()) == "ZORProcess";
}

} // namespace

// ---------------------------------------------------------------------------
// Creation

ZORMeasureListEquivalentInertia::ZORMeasureListEquivalentInertia(ZORIProduct_var& product,
                                                                 int useEquivalents)
    : list_(std::make_unique<List>()) {
  // A null product adds nothing but keeps an empty list, whereas a failed path drops the list
  // altogether.
  ComputeSubChild(product, useEquivalents);
}

ZORMeasureListEquivalentInertia::ZORMeasureListEquivalentInertia(ZORPathElement* path,
                                                                 int useEquivalents)
    : list_(std::make_unique<List>()) {
  // A path that leads to no product and no part leaves no list.
  if (!path || Compute(path, useEquivalents) != S_OK) list_.reset();
}

ZORMeasureListEquivalentInertia::ZORMeasureListEquivalentInertia(
    const ZORMeasureListEquivalentInertia& other) {
  CopyFrom(other);
}

ZORMeasureListEquivalentInertia&
ZORMeasureListEquivalentInertia::operator=(const ZORMeasureListEquivalentInertia& other) {
  if (this != &other) {
    // The old entries must go first, since CopyFrom overwrites the list pointer without deleting
    // what it pointed to.
    Remove();
    CopyFrom(other);
  }
  return *this;
}

ZORMeasureListEquivalentInertia::~ZORMeasureListEquivalentInertia() { Remove(); }

void ZORMeasureListEquivalentInertia::CopyFrom(const ZORMeasureListEquivalentInertia& other) {
  nb_ = other.nb_;
  if (!other.list_) return;
  list_ = std::make_unique<List>();
  list_->reserve(other.list_->size());
  for (const ZORMeasureEquivalentInertia* entry : *other.list_) {
    auto* copy = new ZORMeasureEquivalentInertia(*entry);
    list_->push_back(copy);
    // The set holds addresses, so it is rebuilt from the new copies and not taken from the other
    // object.
    members_.insert(copy);
  }
}

// ---------------------------------------------------------------------------
// Access

const ZORMeasureEquivalentInertia* ZORMeasureListEquivalentInertia::GetEquivalent(int index) const {
  // Indexes here start at 0: with 3 entries, 0 to 2 are valid and 3 gives null.
  if (!list_ || index < 0 || index >= static_cast<int>(list_->size())) return nullptr;
  return (*list_)[index];
}

// ---------------------------------------------------------------------------
// The walk

void ZORMeasureListEquivalentInertia::AddEquivalentInertia(ZORMeasureEquivalentInertia* entry) {
  ++nb_;
  // Duplicates are recognised by address, not by product: two separate entries for one product are
  // both kept.
  if (!entry || !list_ || members_.count(entry)) return;
  list_->push_back(entry);
  members_.insert(entry);
}

int ZORMeasureListEquivalentInertia::IsLoaded(ZORIProduct_var product) {
  if (!product) return 0;
  // A product with a reference product counts as loaded; without one it does only when its work
  // mode can be read and is VisuMode.
  if (product->GetReferenceProduct()) return 1;
  ZORString mode;
  if (ZOR_SUCCEEDED(ZORPrdWorkModeServices::CurrentWorkMode(mode, product)) &&
      mode.Bytes() == "VisuMode")
    return 1;
  return 0;
}

ZORResult ZORMeasureListEquivalentInertia::ComputeSubChild(ZORIProduct_var& product,
                                                           int useEquivalents) {
  if (!product) return S_OK;
  // The process mode is determined once here and handed down, so the whole walk applies the same
  // rule.
  Walk(product, useEquivalents, IsProcessMode());
  return S_OK;
}

ZORResult ZORMeasureListEquivalentInertia::ComputeAllChild(ZORIProduct_var& product,
                                                           int useEquivalents) {
  return ComputeSubChild(product, useEquivalents);
}

void ZORMeasureListEquivalentInertia::Walk(ZORIProduct_var& product, int useEquivalents,
                                           bool processMode) {
  if (!product) return;
  if (useEquivalents) {
    ZORMeasureInertia declared;
    const int r = ZORMeasureEquivalentInertia::ComputeIsAnEquivalent(product, &declared);
    if (r) {
      AddEquivalentInertia(new ZORMeasureEquivalentInertia(product, declared, r));
      // The declared values stand for the whole subtree; going on to the children would count
      // their mass a second time.
      return;
    }
  }
  std::unique_ptr<ZORListValZORBaseUnknown_var> children(
      product->GetChildren(ZORIProduct::ClassName()));
  const int count = children ? children->Size() : 0;
  // A product with children gets an entry of its own only when it has a shape representation
  // itself. For example, a root without one, with child A declaring an equivalent and loaded
  // childless child B, gives two entries: A with its declared values and B with 0.
  if (count >= 1) {
    ZORIProductInSession_var inSession(static_cast<ZORIProduct*>(product));
    if (!!inSession) {
      int representation = 0;
      bool represented = false;
      if (ZORPrdNewVisuMode()) {
        represented = ZOR_SUCCEEDED(inSession->GetShapeRepresentation(&representation, 1));
      } else {
        ZORUnicodeString name;
        represented = inSession->GetShapeRepresentationName(name, &representation, 1) == S_OK &&
                      !name.IsEmpty();
      }
      if (represented) AddEquivalentInertia(new ZORMeasureEquivalentInertia(product, 0));
    }
  } else if (processMode || IsLoaded(product)) {
    // Children pass this same test before the recursion, so here it matters for the product the
    // walk started from.
    AddEquivalentInertia(new ZORMeasureEquivalentInertia(product, 0));
  }
  // The child list is indexed from 1. A null child list gives count 0, so the loop never touches
  // it.
  for (int i = 1; i <= count; ++i) {
    ZORBaseUnknown_var entry = (*children)[i];
    ZORIProduct_var child(static_cast<ZORBaseUnknown*>(entry));
    if (!child) continue;
    // Children are searched for equivalents whatever the first call asked.
    if (processMode || IsLoaded(child)) Walk(child, 1, processMode);
  }
}

ZORResult ZORMeasureListEquivalentInertia::ComputeToPart(ZORIPrtPart_var& part,
                                                         ZORIProduct_var& product,
                                                         int useEquivalents) {
  if (!part) return S_OK;
  if (useEquivalents) {
    ZORMeasureInertia declared;
    const int r = ZORMeasureEquivalentInertia::ComputeIsAnEquivalent(part, &declared);
    if (r) {
      AddEquivalentInertia(new ZORMeasureEquivalentInertia(part, product, declared, r));
      return S_OK;
    }
  }
  AddEquivalentInertia(new ZORMeasureEquivalentInertia(part, product, 0));
  return S_OK;
}

ZORResult ZORMeasureListEquivalentInertia::Compute(ZORPathElement* path, int useEquivalents) {
  if (!path) return E_FAIL;
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  ZORIProduct_var product(leaf);
  if (!!product) return ComputeSubChild(product, useEquivalents);
  // The two father steps below depend on this restart and on their order: the first must yield the
  // part, the second the product that holds it.
  path->InitToLeafElement();
  ZORIPrtPart_var part(path->NextFatherElement());
  if (!part) return E_FAIL;
  ZORIProduct_var father(path->NextFatherElement());
  // A part without a product above it is a success with nothing added, so the path constructor
  // keeps an empty list.
  if (!father) return S_OK;
  return ComputeToPart(part, father, useEquivalents);
}

// ---------------------------------------------------------------------------
// Release

void ZORMeasureListEquivalentInertia::RemoveListOfEquivalentInertia() {
  // Leaves an empty list that can be filled again, while Remove also drops the list, after which
  // lookups return null.
  if (list_) {
    for (ZORMeasureEquivalentInertia* entry : *list_)
      delete entry;
    list_->clear();
  }
  members_.clear();
  nb_ = 0;
}

void ZORMeasureListEquivalentInertia::Remove() {
  RemoveListOfEquivalentInertia();
  list_.reset();
}
