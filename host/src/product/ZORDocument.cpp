/*
 * Builds the objects a document owns according to its type and takes them apart in a fixed order
 * when it closes. The session's model state lists the documents, and a hook added on the first use
 * of ZORModel closes them from the back of the list. SetUp creates the containers, part, product
 * or analysis root; Close, reached from that list or from the destructor, first breaks the links
 * between these objects and then drops the document's references.
 */
#include "product/ZORDocument.h"

#include <utility>

#include "feature/LifeCycleObject.h"
#include "measure/ZORAnalysisResultObject.h"
#include "measure/ZORMeasureObjects.h"
#include "object/ZORDownCast.h"
#include "object/ZORMetaClass.h"
#include "product/ZORModelObjects.h"
#include "product/ZORModelState.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {
bool HasProducts(const std::string& type) {
  return type == "ZORPart" || type == "ZORProduct" || type == "ZORProcess";
}
}  // namespace

ZORModelState::~ZORModelState() {
  for (auto it = documents.rbegin(); it != documents.rend(); ++it) {
    (*it)->Close();
    (*it)->Release();
  }
}

ZORModelState& ZORModel() {
  zhost::Session& session = zhost::Session::Require();
  ZORModelState& state = session.State<ZORModelState>();
  if (!state.closeHookAdded) {
    // The flag lives in the session's state, so the hook is added once per session however often
    // this function is called.
    state.closeHookAdded = true;
    session.AddCloseHook("model.documents", [] { ZORCloseAllDocuments(); });
  }
  return state;
}

void ZORCloseAllDocuments() {
  zhost::Session* session = zhost::Session::Current();
  // The state is looked up directly because ZORModel requires a session and would add the close
  // hook; without a session or state there is nothing to close.
  ZORModelState* state = session ? session->Find<ZORModelState>() : nullptr;
  if (!state) return;
  while (!state->documents.empty()) {
    ZORDocument* doc = state->documents.back();
    // The document leaves the list before it closes, so code run by Close no longer finds it
    // there; the list's reference is held until the Release below.
    state->documents.pop_back();
    doc->Close();
    doc->Release();
  }
}

ZORDocument::ZORDocument(const char* typeName) : ZORImplements(typeName ? typeName : "ZORDocument") {
  DeclareClassKind("ZORDocument");
  ZORDeclareLateType(IsA(), "ZORDocument");
}

ZORDocument::~ZORDocument() { Close(); }

void ZORDocument::SetUp(const std::string& name) {
  // The root container marks a document that is already set up; a second call changes nothing, not
  // even the name.
  if (root_) return;
  name_ = name;
  zhost::detail::SetSessionId(this, name);
  root_ = new ZORContainerObject("ZORRootCont", this);
  zhost::detail::SetSessionId(root_, name + "/RootContainer");
  // The type decides what is built besides the root container: a ZORPart gets a part and a
  // product, a ZORProduct or ZORProcess a compound container and a product, a ZORAnalysis just its
  // analysis root.
  const std::string type = IsA();
  if (type == "ZORProduct" || type == "ZORProcess") {
    compound_ = new ZORCompoundContainerObject(this);
    zhost::detail::SetSessionId(compound_, name + "/CompoundContainer");
  }
  if (type == "ZORPart") {
    part_ = new ZORPartObject(this);
    part_->SetAliasText(name);
    zhost::detail::SetSessionId(part_, name);
    root_->SetPart(part_);
    root_->AddMember(part_);
  }
  // The root object of an analysis document.
  if (type == "ZORAnalysis") {
    analysisRoot_ = ZORNewAnalysisResult("AnalysisManager", this);
    analysisRoot_->SetAliasText("AnalysisManager");
    zhost::detail::SetSessionId(analysisRoot_, name + "/AnalysisManager");
  }
  if (HasProducts(type)) {
    // This must follow the creation of the part, which the product receives here; for the other
    // types part_ is still null.
    rootProduct_ = new ZORProductObject(this, nullptr, part_);
    rootProduct_->SetAliasText(name);
    zhost::detail::SetSessionId(rootProduct_, name + "/Product");
    if (part_) part_->SetRootProduct(rootProduct_);
  }
}

namespace {
// Releases what the attributes of the objects of a subtree hold, so that
// links between the document's objects do not keep them alive after close.
void DropAttributeObjects(ZORModelObject* object) {
  // Close passes the root product and the part without testing them, and either may be null.
  if (!object) return;
  if (auto* spec = ZORDownCast<ZORSpecModelObject>(object)) spec->Attributes().DropObjects();
  for (ZORModelObject* child : object->Children()) DropAttributeObjects(child);
}
}  // namespace

ZORMeasureContainerObject* ZORDocument::CreateMeasureContainer() {
  // An existing container is returned again, but a closed document creates no new one and answers
  // null.
  if (measures_ || !open_) return measures_;
  measures_ = new ZORMeasureContainerObject(this);
  zhost::detail::SetSessionId(measures_, name_ + "/Measures");
  return measures_;
}

ZORResult ZORDocument::RegisterProvider(const char* ifaceName, ZORBaseUnknown* provider) {
  // Comparing identities makes one provider reached through two interfaces count once. A repeated
  // registration is logged and succeeds without taking a second reference.
  ZORBaseUnknown* id = ZORIdentityOf(provider);
  if (!ifaceName || !id) return E_FAIL;
  zhost::detail::AppendLog("feature", "RegisterProvider", this, ifaceName);
  for (const Provider& p : providers_)
    if (p.iface == ifaceName && p.provider == id) return S_OK;
  id->AddRef();
  providers_.push_back({ifaceName, id});
  return S_OK;
}

std::vector<ZORBaseUnknown*> ZORDocument::ListProviders(const char* ifaceName) {
  std::vector<ZORBaseUnknown*> out;
  if (!ifaceName) return out;
  for (const Provider& p : providers_)
    if (p.iface == ifaceName) out.push_back(p.provider);
  return out;
}

void ZORDocument::Close() {
  if (!open_) return;
  // Cleared before any teardown, so a second call, whether from code run below or from the
  // destructor, returns at once.
  open_ = false;
  // Every member of the measure container leaves through its life cycle,
  // last first.
  if (measures_) {
    // The loop walks a copy because removal can change the container's own list, and the extra
    // reference keeps each member alive until its turn is over.
    std::vector<ZORBaseUnknown*> members = measures_->Members();
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
      ZORBaseUnknown* m = *it;
      m->AddRef();
      if (auto* spec = ZORDownCast<ZORSpecModelObject>(m)) spec->Attributes().DropObjects();
      LifeCycleObject_var life(m);
      if (!!life) life->remove(1);
      m->Release();
    }
    measures_->Clear();
    measures_->LeaveDocument();
  }
  // Start-up features of the root container (the measures that analysis
  // results keep) leave the same way; results let go of what they received.
  if (root_) {
    std::vector<ZORBaseUnknown*> members = root_->Members();
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
      ZORBaseUnknown* m = *it;
      m->AddRef();
      // Results are tested first and are only emptied; the other features are also removed through
      // their life cycle.
      if (auto* result = ZORDownCast<ZORAnalysisResultObject>(m)) {
        result->ReleaseReceived();
        result->Attributes().DropObjects();
      } else if (auto* feature = ZORDownCast<ZORSpecFeatureObject>(m)) {
        feature->Attributes().DropObjects();
        LifeCycleObject_var life(m);
        if (!!life) life->remove(1);
      }
      m->Release();
    }
  }
  DropAttributeObjects(rootProduct_);
  DropAttributeObjects(part_);
  std::vector<Provider> providers;
  // The swap leaves the document with no providers before the first Release, so code that a
  // release runs cannot list one that is going away.
  providers.swap(providers_);
  for (Provider& p : providers) p.provider->Release();
  // The objects leave the document and the containers are cleared while all the pointers below are
  // still valid; references are dropped only after that.
  if (rootProduct_) rootProduct_->LeaveDocument();
  if (part_) part_->LeaveDocument();
  if (root_) root_->Clear();
  if (compound_) compound_->Clear();
  // Each exchange sets the field to null before the Release, so code run by the release does not
  // find a pointer to a dying object.
  if (rootProduct_) std::exchange(rootProduct_, nullptr)->Release();
  if (part_) std::exchange(part_, nullptr)->Release();
  if (compound_) std::exchange(compound_, nullptr)->Release();
  if (root_) std::exchange(root_, nullptr)->Release();
  if (measures_) std::exchange(measures_, nullptr)->Release();
  // The analysis root leaves with the document.
  if (analysisRoot_) {
    analysisRoot_->LeaveDocument();
    std::exchange(analysisRoot_, nullptr)->Release();
  }
}

void ZORDocument::Init(unsigned char) { zhost::detail::AppendLog("feature", "Init", this); }

ZORListValZORBaseUnknown_var* ZORDocument::GetRootProducts() {
  // The list passes to the caller. It holds the product or the analysis root, and is empty once
  // the document has closed.
  auto* list = new ZORListValZORBaseUnknown_var();
  if (rootProduct_) list->Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(rootProduct_)));
  if (analysisRoot_) list->Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(analysisRoot_)));
  return list;
}

ZORBaseUnknown* ZORDocument::GetRootContainer(const char* ifaceName) {
  if (!root_ || !ifaceName) return nullptr;
  // The query serves as a test that the container answers the interface; the pointer it yields is
  // not what the caller gets.
  void* out = nullptr;
  if (ZOR_FAILED(root_->QueryInterface(ifaceName, &out)) || !out) return nullptr;
  // The interface's reference is the caller's; every interface of the
  // container shares its one ZORBaseUnknown (a virtual base), so the base
  // pointer designates the same object.
  root_->Release();
  root_->AddRef();
  return &static_cast<ZORBaseUnknown&>(*root_);
}

// The pointer is borrowed, unlike the result of GetRootContainer, and is null after Close and for
// types without a compound container.
ZORBaseUnknown* ZORDocument::GetCompoundContainer() { return compound_; }
