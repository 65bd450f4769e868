/*
 * Adds workspaces, element links, bodies and containers to the legacy model. Links between
 * elements live in session maps, not in the model: an element leads to its workspace, a workspace
 * to its type code, and an element to a child that may have an object bound to it. The setters
 * fill these maps and the short lookup functions read them, with 0 for a missing entry. Bodies and
 * containers hold counted references to their model, and containers also to their members.
 */
#include "legacy/ZORLegacyElements.h"

#include <cstring>
#include <map>

#include "legacy/ZORLegacyCompound.h"
#include "zhost/Session.h"

namespace {
struct LegacyElementsState : zhost::SessionState {
  static constexpr const char* kName = "legacy.elements";
  std::map<int, int> workspaceOf;  // element -> workspace element
  std::map<int, int> typeOf;       // workspace element -> type code
  std::map<int, int> childOf;      // element -> child element
  // An entry keeps its object alive until another object is bound to the same child or the session
  // state ends.
  std::map<int, ZORBaseUnknown*> bound;  // child element -> bound object (one reference)
  ~LegacyElementsState() override {
    for (auto& [element, object] : bound) object->Release();
  }
};
// Null without a session, which the lookups turn into 0 or null and the setters into no action.
LegacyElementsState* Elements() {
  zhost::Session* s = zhost::Session::Current();
  return s ? &s->State<LegacyElementsState>() : nullptr;
}
// Three unit axes followed by a zero origin.
const double kIdentity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

// Element numbers start at 1, so 0 is free to mean none. A stored type code of 0 reads the same as
// a missing one.
int Lookup(const std::map<int, int>& m, int key) {
  auto it = m.find(key);
  return it == m.end() ? 0 : it->second;
}
}  // namespace

// ---------------------------------------------------------------- workspaces
KELDOEntity* KELDOModel::GetRootContainer() {
  // The root workspace is made on first demand and uses up an element number of the session.
  if (rootElement_ == 0) rootElement_ = AddElement(kIdentity);
  return EntityFromJele(rootElement_);
}

KELDOEntity* KELDOModel::CurrentWorkspace() {
  // Called even when another workspace is current, so the root exists after any call.
  KELDOEntity* root = GetRootContainer();
  return currentElement_ ? EntityFromJele(currentElement_) : root;
}

ZORResult KELDOModel::ChangeWsp(KELDOEntity* workspace) {
  // A workspace of another model is refused: its number would not be found among this model's
  // elements.
  if (!workspace || !workspace->IsOfModel(this)) return E_FAIL;
  currentElement_ = workspace->Element();
  return S_OK;
}

int recwsp(int element) {
  LegacyElementsState* s = Elements();
  return s ? Lookup(s->workspaceOf, element) : 0;
}

int lectyp(int workspace) {
  LegacyElementsState* s = Elements();
  return s ? Lookup(s->typeOf, workspace) : 0;
}

int lecpa2(int element, int which) {
  LegacyElementsState* s = Elements();
  // Only 1 selects a stored link; other values of `which` give 0.
  return s && which == 1 ? Lookup(s->childOf, element) : 0;
}

// Expects the child's number, as lecpa2 returns it, not the parent's. The caller receives a
// reference of its own and must release it.
ZORBaseUnknown* KELDOBindInterface(int element, const char* ifaceName, KELDOModel*) {
  LegacyElementsState* s = Elements();
  if (!s || !ifaceName || std::strcmp(ifaceName, "ZORBaseUnknown") != 0) return nullptr;
  auto it = s->bound.find(element);
  if (it == s->bound.end()) return nullptr;
  it->second->AddRef();
  return it->second;
}

// Collects the bodies with at least one closed shell, together with their volumes. The two result
// vectors run in step: entry k of one belongs to entry k of the other.
ZORVolumesInSet GetVolumesInSet(ZORBaseUnknown* subContainer) {
  ZORVolumesInSet out;
  auto* c = dynamic_cast<ZORLegacyContainer*>(ZORIdentityOf(subContainer));
  if (!c) return out;
  ZORListValZORBaseUnknown_var* members = nullptr;
  if (!ZOR_SUCCEEDED(c->ListMembers("ZORBody", members)) || !members) return out;
  for (int i = 1; i <= members->Size(); ++i) {
    auto* body = dynamic_cast<ZORBody*>(ZORIdentityOf((*members)[i]));
    if (!body || !body->Geometry() || body->Geometry()->ClosedShellCount() == 0) continue;
    out.volumes.push_back((*members)[i]);
    zhost::geom::VolumeProperties v;
    // A failed computation still adds 0.0, as leaving it out would shift the later values onto the
    // wrong bodies.
    out.values.push_back(ZOR_SUCCEEDED(body->Geometry()->SolidVolume(v)) ? v.volume : 0.0);
  }
  delete members;
  return out;
}

int ZORNewLegacyWorkspace(KELDOModel* model, int typeCode) {
  if (!model) return 0;
  int ws = model->AddElement(kIdentity);
  if (LegacyElementsState* s = Elements()) s->typeOf[ws] = typeCode;
  return ws;
}

void ZORSetElementWorkspace(int element, int workspace) {
  if (LegacyElementsState* s = Elements()) s->workspaceOf[element] = workspace;
}

// Links the child and, when an object is given, binds it to the child's number. A null object
// leaves an earlier binding in place.
void ZORSetChildElement(int element, int child, ZORBaseUnknown* object) {
  LegacyElementsState* s = Elements();
  if (!s) return;
  s->childOf[element] = child;
  if (object) {
    // The new reference is taken before the old one is dropped, so binding the same object again
    // cannot destroy it.
    object->AddRef();
    auto it = s->bound.find(child);
    if (it != s->bound.end()) it->second->Release();
    s->bound[child] = object;
  }
}

// -------------------------------------------------------------------- bodies
ZORLegacyBody::ZORLegacyBody(KELDOModel* model, std::shared_ptr<const ZORPolyGeometry> geometry)
    : ZORImplements(std::move(geometry), nullptr), model_(model), element_(0) {
  // A body without a model is allowed and keeps element number 0.
  if (model_) {
    model_->AddRef();
    element_ = model_->AddElement(kIdentity);
  }
}

ZORLegacyBody::~ZORLegacyBody() {
  if (model_) model_->Release();
}

// ---------------------------------------------------------------- containers
ZORLegacyContainer::ZORLegacyContainer(KELDOModel* model)
    : ZORImplements("ZORLegacyCont"), model_(model) {
  if (model_) model_->AddRef();
}

ZORLegacyContainer::~ZORLegacyContainer() {
  for (ZORBaseUnknown* m : members_) m->Release();
  if (model_) model_->Release();
}

void* ZORLegacyContainer::BuiltInInterface(const char* ifaceName) {
  // Only the model's container carries the legacy implementation.
  if (!model_ && std::strcmp(ifaceName, ZORImplementationKELDO::ClassName()) == 0) return nullptr;
  // Other interface names take the normal route, with or without a model.
  return ZORImplements::BuiltInInterface(ifaceName);
}

void ZORLegacyContainer::AddMember(ZORBaseUnknown* member) {
  if (!member) return;
  member->AddRef();
  members_.push_back(member);
}

// On success the caller owns the list, which may be empty, and must delete it; members appear in
// the order they were added.
ZORResult ZORLegacyContainer::ListMembers(const char* ifaceName, ZORListValZORBaseUnknown_var*& out) {
  out = nullptr;
  if (!ifaceName) return E_FAIL;
  out = new ZORListValZORBaseUnknown_var();
  for (ZORBaseUnknown* m : members_) {
    void* p = nullptr;
    // The base interface fits every member, so no query is needed.
    if (std::strcmp(ifaceName, "ZORBaseUnknown") == 0) {
      out->Append(ZORBaseUnknown_var(m));
    } else if (ZOR_SUCCEEDED(m->QueryInterface(ifaceName, &p)) && p) {
      out->Append(ZORBaseUnknown_var(m));
      // Gives back the reference the query added; the list entry holds its own.
      m->Release();
    }
  }
  return S_OK;
}

ZORLegacyLinkable::ZORLegacyLinkable(const std::string& alias, ZORLegacyContainer* container)
    : ZORImplements("ZORLegacyLinkable"), alias_(alias), container_(container) {
  // The linkable keeps its container alive for as long as it exists.
  if (container_) container_->AddRef();
}

ZORLegacyLinkable::~ZORLegacyLinkable() {
  if (container_) container_->Release();
}

// The result is borrowed: no reference is added, and it lasts only while something else, such as
// the linkable, holds the container.
ZORBaseUnknown* ZORGetLinkableContainer(ZORBaseUnknown* linkable) {
  auto* l = dynamic_cast<ZORLegacyLinkable*>(ZORIdentityOf(linkable));
  return l && l->Container() ? static_cast<ZORIContainer*>(l->Container()) : nullptr;
}

ZORLegacyMaterialObject::ZORLegacyMaterialObject(double density, double unitFactor)
    : ZORImplements("ZOR_1000_1"), density_(density), unitFactor_(unitFactor) {}
ZORLegacyMaterialObject::~ZORLegacyMaterialObject() = default;
