// Knowledge objects of a part being edited: the relation set and the
// external parameter set published by the part, parameters imported from
// other documents, and the document of a parameter.
#include <string>

#include "../product/ZORModelState.h"
#include "ZORMoxOwners.h"
#include "feature/ZORILinkableObject.h"
#include "frame/ZORFrmEditor.h"
#include "knowledge/ZOREditorContext.h"
#include "knowledge/ZORLieServices.h"
#include "knowledge/ZORMoxImportedParm.h"
#include "knowledge/ZORMoxParmServices.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "path/ZORPathElement.h"
#include "product/ZORModelObjects.h"

namespace {

// An interface pointer may belong to an extension, so the cast starts from the identity object;
// another kind of object gives null.
ZORMoxParmObject* ParmOf(ZORBaseUnknown* object) {
  return dynamic_cast<ZORMoxParmObject*>(ZORIdentityOf(object));
}

} // namespace

// Finds the open document whose root container is this very object, by address. Without a session,
// or when the owning document is closed, the answer is null.
ZORDocument* zorhost::DocumentOfContainer(ZORBaseUnknown* container) {
  if (!container) return nullptr;
  zhost::Session* session = zhost::Session::Current();
  ZORModelState* state = session ? session->Find<ZORModelState>() : nullptr;
  if (!state) return nullptr;
  for (ZORDocument* doc : state->documents)
    if (doc->IsOpen() && static_cast<ZORBaseUnknown*>(doc->RootContainer()) == container) return doc;
  return nullptr;
}

namespace {

using zorhost::DocumentOfContainer;

// The parameter set `name` published directly by `publisher`, made and
// published when missing (borrowed: the publisher holds it), or null.
ZORBaseUnknown* NamedSet(ZORIParmPublisher* publisher, const char* name) {
  if (!publisher) return nullptr;
  ZORListValZORBaseUnknown_var* list = nullptr;
  ZORBaseUnknown* found = nullptr;
  // Only direct children are searched, so a set of the same name nested inside another set is not
  // taken for this one.
  if (publisher->GetDirectChildren("ZORIMoxParameterSet", list) == S_OK && list) {
    for (int i = 1; i <= list->Size() && !found; ++i) {
      ZORIMoxParameterSet_var set((*list)[i]);
      if (!!set && set->GetName() == ZORUnicodeString(name)) found = ZORIdentityOf(set);
    }
  }
  // Deleting the list drops its references, yet the found set stays alive because the publisher
  // still holds it.
  delete list;
  if (found) return found;
  // A reference conversion: no null test for the compiler to follow.
  ZORBaseUnknown& made = static_cast<ZORIMoxParameterSet&>(*new ZORMoxParameterSetObject(name));
  // The new set starts with one reference of ours and the publisher adds its own. Ours is given
  // back on both paths: after a refusal that destroys the set, after success it leaves the
  // publisher as holder.
  const ZORResult rc = publisher->Append(&made);
  if (rc != S_OK) {
    made.Release();
    return nullptr;
  }
  made.Release();  // the publisher holds it now
  return &made;
}

// Makes adding repeatable: a child already present gives S_OK, where a plain append to the list
// would refuse it. Identities are compared because the same object may arrive through different
// interfaces.
ZORResult AppendOnce(ZORBaseUnknown* set, ZORBaseUnknown* child) {
  ZORIParmPublisher_var publisher(set);
  if (!publisher || !child) return E_FAIL;
  ZORListValZORBaseUnknown_var* list = nullptr;
  bool present = false;
  if (publisher->GetDirectChildren("ZORBaseUnknown", list) == S_OK && list)
    for (int i = 1; i <= list->Size() && !present; ++i)
      present = ZORIdentityOf((*list)[i]) == ZORIdentityOf(child);
  delete list;
  return present ? S_OK : publisher->Append(child);
}

// ----------------------------------------------------- document of a parameter
class ZORMoxParmLinkable : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    // Built once, on the first call, which the dictionary row below makes during static
    // initialisation.
    static ZORMetaClass* meta =
        fct_RetrieveMetaObject("ZORMoxParmLinkable", ZORCodeExtension, ZORBaseUnknown::MetaObject(),
                               "ZORMoxParm", "ZORHost", sizeof(ZORMoxParmLinkable));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  // The extension keeps no pointer to its parameter; the identity of the extension leads back to
  // the object it extends.
  ZORMoxParmObject* Parm() { return ParmOf(this); }
  ZORUnicodeString Alias() {
    ZORMoxParmObject* p = Parm();
    return p ? p->GetName() : ZORUnicodeString();
  }
  // The valuator's document; else the document of the container that made it.
  ZORDocument* Document() {
    ZORMoxParmObject* p = Parm();
    if (!p) return nullptr;
    // A valuator that is a model object decides alone: if its document is null, the container is
    // not tried.
    if (auto* model = dynamic_cast<ZORModelObject*>(p->GetValuator())) return model->GetDocument();
    return DocumentOfContainer(p->OwnerContainer());
  }

 protected:
  ~ZORMoxParmLinkable() override = default;
};

class TIE_ZORMoxParmLinkable : public ZORTie<ZORILinkableObject, ZORMoxParmLinkable> {
 public:
  using ZORTie::ZORTie;
  ZORUnicodeString GetAlias() override { return Impl()->Alias(); }
  ZORDocument* GetDocument() override { return Impl()->Document(); }
};

ZORBaseUnknown* MakeParmLinkable(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORMoxParmLinkable, ZORMoxParmLinkable>(
      extended, ZORMoxParmLinkable::MetaObject(), ZORILinkableObject::ClassName());
}

const ZORFillDictionary linkableRow(ZORMoxParmLinkable::MetaObject(),
                                    ZORILinkableObject::MetaObject(), &MakeParmLinkable, nullptr,
                                    ZORDefaultRowLevel);

} // namespace

// Goes from the parameter's container to its open document and on to that document's part; a gap
// at any step gives null.
ZORPartObject* zorhost::OwningPartOf(ZORMoxParmObject* parameter) {
  ZORDocument* doc = parameter ? DocumentOfContainer(parameter->OwnerContainer()) : nullptr;
  return doc ? doc->Part() : nullptr;
}

using zorhost::OwningPartOf;

// ------------------------------------------------------------ imported parameters
ZORMoxImportedParmObject::ZORMoxImportedParmObject(std::string name, ZORMoxParmObject* source,
                                                   const ZORMoxType* type)
    : ZORMoxParmObject(std::move(name), source ? source->GetType() : type), source_(source) {
  DeclareClassKind("ZORMoxImportedParmObject");
  // Without a source this is a plain parameter of the given type. With one, the source's type wins
  // and the `type` argument is ignored.
  if (!source_) return;
  source_->AddRef();
  // The current value is copied before watching starts; later changes arrive through ParmValuated.
  if (source_->HasValue()) SetStoredValue(source_->StoredValue());
  source_->AddWatcher(this);
}

// Unlinking takes this object off the source's watcher list, so the source cannot notify a
// destroyed import.
ZORMoxImportedParmObject::~ZORMoxImportedParmObject() { Relink(nullptr); }

void ZORMoxImportedParmObject::Relink(ZORMoxParmObject* source) {
  // Relinking to the same source must stop here, as the Release below could otherwise drop the
  // last reference to it.
  if (source == source_) return;
  if (source_) {
    // The watcher goes first, because Release may destroy the old source.
    source_->RemoveWatcher(this);
    source_->Release();
  }
  source_ = source;
  if (!source_) return;
  source_->AddRef();
  source_->AddWatcher(this);
  // Valuates only on a real difference. A source without a value leaves the present one standing,
  // and so does unlinking with null.
  if (source_->HasValue() && (!HasValue() || StoredValue() != source_->StoredValue()))
    Valuate(source_->StoredValue());
}

// Notifications from anything but the current source are ignored.
void ZORMoxImportedParmObject::ParmValuated(ZORMoxParmObject* parameter) {
  if (parameter && parameter == source_) Valuate(source_->StoredValue());
}

ZORIMoxParm_var ZORMoxImportParameter(ZORIMoxParm* source) {
  ZORMoxParmObject* from = ParmOf(source);
  if (!from) return nullptr;
  std::string name = from->GetName().ConvertToChar();
  // The owner's alias goes in front to show the origin: alias Bolt and parameter Length give
  // Bolt\Length. Without an alias the bare name stays.
  if (auto* owner = dynamic_cast<ZORModelObject*>(from->GetValuator()))
    if (!owner->AliasText().empty()) name = owner->AliasText() + "\\" + name;
  auto* imported = new ZORMoxImportedParmObject(name, from);
  // The holder takes its reference before the creation reference is released; the other way round
  // the import would be destroyed before it is returned.
  ZORIMoxParm_var held(static_cast<ZORIMoxParm*>(imported));
  imported->Release();
  return held;
}

// ------------------------------------------------------------ services
ZORResult ZORMoxParmServices::AddToCurrentRelationSet(ZORIMoxRelation* relation,
                                                      ZORBaseUnknown* publisher) {
  if (!relation) return E_FAIL;
  ZORIParmPublisher_var owner;
  // A given publisher is final: if it does not answer the publisher interface the call fails, with
  // no fallback to a part.
  if (publisher) {
    owner = ZORIParmPublisher_var(publisher);
  } else {
    // Otherwise the part owning the relation's output is preferred, and the part in the current
    // editor is used only when that search finds none.
    auto* object = dynamic_cast<ZORMoxRelationObject*>(ZORIdentityOf(relation));
    ZORPartObject* part = object ? OwningPartOf(object->Output()) : nullptr;
    if (!part) {
      ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
      auto* doc = editor ? dynamic_cast<ZORDocument*>(ZORIdentityOf(editor->GetDocument())) : nullptr;
      part = doc ? doc->Part() : nullptr;
    }
    if (part) owner = ZORIParmPublisher_var(static_cast<ZORIPrtPart*>(part));
  }
  if (!owner) return E_FAIL;
  ZORBaseUnknown* set = NamedSet(owner, "Relations");
  // Adding a relation that is already in the set succeeds and changes nothing.
  return set ? AppendOnce(set, relation) : E_FAIL;
}

ZOREditorContext::ZOREditorContext(ZORIParmPublisher* part) : part_(part) {}

ZORResult ZOREditorContext::AddToCurrentExternalParamSet(ZORBaseUnknown* parameter) {
  // Only objects that are parameters underneath are accepted, so the external set is not created
  // for anything else.
  if (!part_ || !ParmOf(parameter)) return E_FAIL;
  ZORBaseUnknown* set = NamedSet(part_, "External Parameters");
  return set ? AppendOnce(set, parameter) : E_FAIL;
}

ZORIMoxParm_var ZORLieServices::IsAlreadyImportedFromZORPathElement(ZORIMoxParm* parameter,
                                                                    ZORPathElement* path) {
  ZORMoxParmObject* source = ParmOf(parameter);
  if (!source || !path) return nullptr;
  // The iterator is rewound before the read to start at the leaf, and again after it so that a
  // caller walking the path starts there too.
  path->InitToLeafElement();
  ZORBaseUnknown* leaf = path->NextFatherElement();
  path->InitToLeafElement();
  ZORIParmPublisher_var publisher(leaf);
  if (!publisher) return nullptr;
  ZORListValZORBaseUnknown_var* list = nullptr;
  ZORIMoxParm_var found;
  // The full listing also reaches imports that sit in nested sets such as the external parameters.
  if (publisher->GetAllChildren("ZORIMoxParm", list) == S_OK && list) {
    for (int i = 1; i <= list->Size() && !found; ++i) {
      auto* imported = dynamic_cast<ZORMoxImportedParmObject*>(ZORIdentityOf((*list)[i]));
      // The match is on the source object, not on the name, so renaming either parameter does not
      // hide an earlier import.
      if (imported && imported->Source() == source) found = static_cast<ZORIMoxParm*>(imported);
    }
  }
  delete list;
  return found;
}
