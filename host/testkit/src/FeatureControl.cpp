/*
 * Creates measure and analysis result features in a document, changes feature geometry, opens and
 * closes windows, and runs a document's update providers. Both kinds of measure creation go
 * through one helper that finds a start-up, adjusts its version and instantiates it in the measure
 * container. New features get a session id made of the document name and their alias, and the
 * pointers returned are borrowed from the container that holds them. Windows added here are
 * remembered in the session, so that closing them later touches no others.
 */
#include <algorithm>
#include <vector>

#include "feature/ZORIProviders.h"
#include "feature/ZORIUpdateProvider.h"
#include "feature/ZOROsmSUHandler.h"
#include "feature/ZORSpecFeatureObject.h"
#include "feature/ZORSpecNewEvents.h"
#include "frame/ZORAsmGraphAnd3DWindow.h"
#include "frame/ZORFrmLayout.h"
#include "measure/ZORMeasureObjects.h"
#include "product/ZORDocument.h"
#include "product/ZORModelObjects.h"
#include "navig/ZORNavigNode.h"
#include "object/ZOREventSubscriber.h"
#include "object/ZORMetaClass.h"
#include "zhost/Features.h"
#include "zhost/Frame.h"
#include "zhost/Objects.h"
#include "zhost/Reps.h"
#include "zhost/Session.h"
#include "measure/ZORAnalysisResultObject.h"

namespace zhost {

namespace {
// Returns null when there is no container, the start-up cannot be retrieved or the instantiation
// fails.
ZORSpecFeatureObject* Instantiate(ZORDocument* document, const char* startUp, int version) {
  ZORMeasureContainerObject* cont = MeasureContainer(document);
  if (!cont || !startUp) return nullptr;
  ZOROsmSUHandler handler((std::string("`") + startUp + "`#35@`ZORSiMuStUpDocument.feat`").c_str(), "");
  ZORStartUp* su = nullptr;
  if (ZOR_FAILED(handler.RetrieveSU(su)) || !su) return nullptr;
  // When the retrieved start-up has another version than the one asked for, a new one with the
  // same name and catalog replaces it. Asking for 0 when the catalog gives 1 takes this path.
  if (version != su->GetVersion()) {
    ZORStartUp* older = new ZORStartUp(su->GetName(), su->GetCatalog(), version);
    // Released only now, since the replacement is built from its name and catalog.
    su->Release();
    su = older;
  }
  // The handle takes its own reference, so the raw one, from the retrieval or from new, is given
  // back right after.
  ZORStartUp_var startup(su);
  su->Release();
  ZORISpecObject* made = nullptr;
  if (ZOR_FAILED(startup->Instanciate(made, cont)) || !made) return nullptr;
  ZOROsmSetInstantiationName(made, "");
  // The instantiation yields an interface pointer; the cast has to start from the object's
  // identity.
  auto* feature = dynamic_cast<ZORSpecFeatureObject*>(ZORIdentityOf(made));
  detail::SetSessionId(feature, document->Name() + "/" + feature->AliasText());
  made->Release();  // the container holds it
  return feature;
}
}  // namespace

ZORMeasureContainerObject* MeasureContainer(ZORDocument* document) {
  return document ? document->CreateMeasureContainer() : nullptr;
}

ZORSpecFeatureObject* NewMeasure(ZORDocument* document, const char* startUp) {
  return Instantiate(document, startUp, 1);
}

// Takes the same path as NewMeasure but asks for version 0 of a fixed start-up.
ZORSpecFeatureObject* InstantiateLegacy(ZORDocument* document) {
  return Instantiate(document, "MEASURE_INERTIA", 0);
}

ZORSpecFeatureObject* AddAnalysisResult(ZORDocument* document, const char* type) {
  if (!document || !type || !document->RootContainer()) return nullptr;
  std::string t = type;
  ZORSpecFeatureObject* result = ZORNewAnalysisResult(type, document);
  // Numbering starts at 1 and rises by one for each member of the same type: with two already
  // there, the new result gets the suffix ".3". The count runs before AddMember, so the result
  // does not count itself.
  int k = 1;
  for (ZORBaseUnknown* m : document->RootContainer()->Members())
    if (std::string(m->IsA()) == t) ++k;
  result->SetAliasText(t + "." + std::to_string(k));
  result->SetContainer(document->RootContainer());
  document->RootContainer()->AddMember(result);
  // Drops the creation reference; from here on the root container's reference keeps the result
  // alive for the lines below and for the caller.
  result->Release();
  detail::SetSessionId(result, document->Name() + "/" + result->AliasText());
  return result;
}

// An object that is not a generic measure is left alone without notice.
void SetMeasureKind(ZORBaseUnknown* measure, int kind) {
  if (auto* m = dynamic_cast<ZORGenericMeasureObject*>(ZORIdentityOf(measure))) m->measureKind = kind;
}

// Each call makes a new node, and nothing here keeps track of it.
ZORNavigNode* NodeOf(ZORBaseUnknown* object) { return object ? new ZORNavigNode(object) : nullptr; }

// Replaces the geometry, then climbs from the feature through its fathers, marking each level out
// of date, raising its stamp and refreshing its representation. The climb ends after the owning
// part, at the first object that is not a spec object, or at the top.
void Modify(ZORFeatureObject* feature, ZORPolyGeometry geometry) {
  if (!feature) return;
  feature->SetGeometry(std::make_shared<const ZORPolyGeometry>(std::move(geometry)));
  ZORPartObject* part = feature->OwningPart();
  for (ZORModelObject* o = feature; o; o = o->Father()) {
    auto* spec = dynamic_cast<ZORSpecModelObject*>(o);
    if (!spec) break;
    spec->SetUpToDate(0);
    spec->IncrementStamp();
    detail::RefreshRep(o);
    // The event is sent once, for the feature itself, after its own state is updated but before
    // its fathers are marked.
    if (o == feature) ZORDispatchCallbacks(feature, ZORSpecNewEvents::ModifyEvent());
    // Tested at the end of the step, so the part itself is still marked before the climb stops.
    if (o == part) break;
  }
}

namespace {
// A navigation controller of a window: counted, nothing more.
class ZORNavigControllerObject : public ZORNativeObject {
 public:
  ZORNavigControllerObject() : ZORNativeObject("ZORNavigController") {}

 protected:
  ~ZORNavigControllerObject() override = default;
};

// The windows made by AddWindow(kind, controllers), for CloseWindows.
struct FeatureWindowsState : SessionState {
  static constexpr const char* kName = "featureWindows";
  std::vector<ZORFrmWindow*> added;  // borrowed: the layout owns them
};
}  // namespace

ZORFrmWindow* AddWindow(const std::string& kind, int controllers) {
  // A plain document window stands for the kind "ZORFrmWindow".
  const std::string cls = kind == "ZORFrmWindow" ? "ZORFrmNavigGraphicWindow" : kind;
  // The cast of the null pointer selects the overload that takes an editor, not this function with
  // its int.
  ZORFrmWindow* window = AddWindow(cls, static_cast<ZORFrmEditor*>(nullptr));
  Session::Require().State<FeatureWindowsState>().added.push_back(window);
  auto* assembly = dynamic_cast<ZORAsmGraphAnd3DWindow*>(window);
  // A negative count leaves the window's controllers as they are, whereas 0 goes on and sets an
  // empty list.
  if (!assembly || controllers < 0) return window;
  std::vector<ZORBaseUnknown*> list;
  for (int i = 0; i < controllers; ++i) list.push_back(new ZORNavigControllerObject());
  SetWindowControllers(assembly, list);
  for (ZORBaseUnknown* c : list) c->Release();  // the window holds them
  return window;
}

void CloseWindows() {
  std::vector<ZORFrmWindow*> added;
  // Swapping empties the session's list before any window is removed, so a second call finds
  // nothing left to close.
  added.swap(Session::Require().State<FeatureWindowsState>().added);
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  if (!layout) return;
  const ZORListPtrZORFrmWindow windows = layout->GetWindowList(0, 0);
  // The saved pointers are borrowed and may be stale, so a window is removed only if the layout
  // still lists it.
  for (ZORFrmWindow* w : added)
    if (windows.Locate(w)) RemoveWindow(w);
}

ZORResult UpdateDocument(ZORDocument* document) {
  if (!document || !document->IsOpen()) return E_FAIL;
  // The part is what gets updated; the root product is used for a document that has no part.
  ZORBaseUnknown* updated = document->Part();
  if (!updated) updated = document->RootProduct();
  // A copy: a provider may register others while it runs; those wait for
  // the next update.
  const std::vector<ZORBaseUnknown*> providers =
      document->ListProviders(ZORIUpdateProvider::ClassName());
  // References keep each provider alive until the loop ends, even if an earlier one drops it from
  // the document.
  std::vector<ZORBaseUnknown_var> held(providers.begin(), providers.end());
  for (ZORBaseUnknown_var& provider : held) {
    ZORIUpdateProvider_var update(provider);
    if (!!update) update->Update(updated, nullptr);
  }
  // Success means that the providers were run; what their Update returned is not looked at.
  return S_OK;
}

}  // namespace zhost
