#include "visu/ZORVisManager.h"

#include <memory>

#include "object/ZORDownCast.h"
#include "path/ZORPathElement.h"
#include "product/ZORModelObjects.h"
#include "visu/ZORGetWysiwygMode.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORRep.h"
#include "visu/ZORRepPath.h"
#include "visu/ZORViewpoint.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"
#include "zhost/Visu.h"

struct ZORVisAccess {
  static ZORVisManager* Make() { return new ZORVisManager(); }
  static void Destroy(ZORVisManager* manager) { delete manager; }
  static const auto& Attached(const ZORVisManager* manager) { return manager->attached_; }
};

namespace {

// Visualisation switches and the manager of one session.
struct VisuState : zhost::SessionState {
  static constexpr const char* kName = "visu";
  ~VisuState() override {
    if (manager) ZORVisAccess::Destroy(manager);
  }
  bool present = true;
  int wysiwyg = 0;
  ZORVisManager* manager = nullptr;
};

VisuState& Visu() { return zhost::Session::Require().State<VisuState>(); }

std::string Joined(const ZORVisInterfaceList& interfaces) {
  std::string text;
  for (const std::string& name : interfaces)
    text += (text.empty() ? "" : ",") + name;
  return text;
}

} // namespace

ZORVisManager* ZORVisManager::GetVisManager() {
  VisuState& state = Visu();
  if (!state.present) return nullptr;
  if (!state.manager) state.manager = ZORVisAccess::Make();
  return state.manager;
}

ZORVisManager::~ZORVisManager() {
  for (auto it = attached_.rbegin(); it != attached_.rend(); ++it) {
    it->viewpoint->Release();
    it->path->Release();
  }
}

ZORResult ZORVisManager::AttachTo(ZORPathElement* path, ZORViewpoint* viewpoint,
                                  const ZORVisInterfaceList& interfaces, ZORCommand*, int, int, int,
                                  int, int) {
  zhost::detail::AppendLog("visu", "AttachTo", path,
                           "viewpoint=" + zhost::SessionId(viewpoint) +
                               " interfaces=" + Joined(interfaces));
  zhost::Fault fault = zhost::detail::Injected("vis.attachTo", path);
  if (!path || !viewpoint || fault.kind == zhost::Fault::Kind::Fail ||
      fault.kind == zhost::Fault::Kind::Null)
    return E_FAIL;
  path->AddRef();
  viewpoint->AddRef();
  attached_.push_back({path, viewpoint, interfaces});
  return fault.kind == zhost::Fault::Kind::Code ? fault.code : S_OK;
}

ZORResult ZORVisManager::Detach(ZORPathElement* path, ZORViewpoint* viewpoint, const char* form) {
  zhost::detail::AppendLog("visu", "DetachFrom", path,
                           "viewpoint=" + zhost::SessionId(viewpoint) + " args=" + form);
  ZORBaseUnknown* p = ZORIdentityOf(path);
  ZORBaseUnknown* v = ZORIdentityOf(viewpoint);
  for (auto it = attached_.begin(); p && v && it != attached_.end(); ++it) {
    if (it->path != p || it->viewpoint != v) continue;
    Attached gone = *it;
    attached_.erase(it);
    gone.viewpoint->Release();
    gone.path->Release();
    return S_OK;
  }
  return E_FAIL;
}

ZORResult ZORVisManager::DetachFrom(ZORPathElement* path, ZORViewpoint* viewpoint,
                                    const ZORVisInterfaceList&, int) {
  return Detach(path, viewpoint, "4");
}

ZORResult ZORVisManager::DetachFrom(ZORPathElement* path, ZORViewpoint* viewpoint, int) {
  return Detach(path, viewpoint, "3");
}

int ZORVisManager::GenerateRepPathFromPathElement(ZORPathElement* path, ZORViewpoint* viewpoint,
                                                  ZORRepPath* repPath, int, int, int) {
  zhost::Fault fault = zhost::detail::Injected("vis.generate", path);
  if (!path || !viewpoint || !repPath || fault.kind == zhost::Fault::Kind::Fail ||
      fault.kind == zhost::Fault::Kind::Null) {
    zhost::detail::AppendLog("visu", "GenerateRepPathFromPathElement", path, "appended=-1");
    return -1;
  }
  // The walk goes from the top down and leaves the cursor past the leaf.
  int appended = 0;
  ZORRep* last = nullptr;
  ZORBaseUnknown* leaf = nullptr;
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement()) {
    leaf = element;
    ZORI3DGeoVisu_var visu(element);
    ZORRep* rep = visu ? visu->GiveRep() : nullptr;
    if (!rep || rep == last) continue;
    repPath->AddRep(rep, 0);
    last = rep;
    ++appended;
  }
  // A solid feature has no representation: its body's draws it among the
  // body's other features. What was picked is that feature, so the leaf
  // geometry is its own mesh, and an edge's or a vertex's index counts the
  // feature's own cells (the body's mesh merges them with its neighbours').
  // A feature taken in by a later one is no longer in the body's result.
  auto* cell = ZORDownCast<ZORBRepElement>(leaf);
  auto* feature = cell ? (cell->Dimension() == 2 ? nullptr : cell->Owner())
                       : ZORDownCast<ZORFeatureObject>(leaf);
  if (feature && !feature->Successor() && last && dynamic_cast<ZORBodyObject*>(feature->Father())) {
    ZORBaseUnknown* featureObject = feature;
    ZORBaseUnknown* bodyObject = feature->Father();
    ZORI3DGeoVisu_var own(featureObject);
    ZORI3DGeoVisu_var body(bodyObject);
    if (!own && body && body->GiveRep() == last) {
      repPath->SetPickedGeometry(feature->Geometry());
    }
  }
  if (cell) {
    long index = static_cast<long>(cell->Index()) + 1;
    // Read on the body's mesh, a face of a solid feature follows those of
    // the solid features before it. A face of a feature that the body no
    // longer shows (taken in by a successor) designates none of its faces:
    // index 0, which the leaf geometry ignores.
    auto* body = last ? dynamic_cast<ZORBodyObject*>(ZORIdentityOf(last->GetElement())) : nullptr;
    ZORFeatureObject* owner = cell->Owner();
    if (body && owner && cell->Dimension() == 2 && owner->Father() == body) {
      const long first = body->FirstFaceOf(owner);
      index = first < 0 ? 0 : first + index;
    }
    repPath->SetSubElementDimension(cell->Dimension());
    repPath->AddSubElement(static_cast<int>(index));
  }
  zhost::detail::AppendLog("visu", "GenerateRepPathFromPathElement", path,
                           "appended=" + std::to_string(appended));
  return fault.kind == zhost::Fault::Kind::Code ? fault.code : appended;
}

int ZORGetWysiwygMode() { return Visu().wysiwyg; }

namespace zhost {

void SetVisManagerPresent(bool present) { Visu().present = present; }

void SetWysiwygMode(int mode) { Visu().wysiwyg = mode; }

std::vector<Attachment> Attachments() {
  std::vector<Attachment> out;
  VisuState& state = Visu();
  if (!state.manager) return out;
  for (const auto& a : ZORVisAccess::Attached(state.manager)) {
    std::vector<ZORBaseUnknown*> elements;
    // Read on a copy: the attached path's cursor stays where it is.
    auto* attached = dynamic_cast<ZORPathElement*>(a.path);
    if (ZORPathElement* copy = attached ? attached->Clone() : nullptr) {
      copy->InitToTopElement();
      while (ZORBaseUnknown* e = copy->NextChildElement())
        elements.push_back(ZORIdentityOf(e));
      copy->Release();
    }
    out.push_back({zhost::SessionId(a.path), zhost::SessionId(a.viewpoint), a.interfaces,
                   std::move(elements)});
  }
  return out;
}

} // namespace zhost
