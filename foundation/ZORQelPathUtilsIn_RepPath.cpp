// Representation paths of selection paths and products, with their trace.
#include <sstream>
#include <string>

#include "ZORQelPathElementTypes.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRegistration.h"
#include "ZORQelRepPaths.h"
#include "dialog/ZORDlgDocument.h"
#include "feature/ZORILinkableObject.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORFrmLayout.h"
#include "frame/ZORFrmWindow.h"
#include "measure/ZORISiMeasureRepPath.h"
#include "object/ZORError.h"
#include "path/ZORPathElement.h"
#include "product/ZORDocument.h"
#include "product/ZORISPPPathAccess.h"
#include "system/ZORGetEnv.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZOR3DCustomRep.h"
#include "visu/ZOR3DViewpoint.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORRep.h"
#include "visu/ZORRepPath.h"
#include "visu/ZORVYXViewer.h"
#include "visu/ZORViewer.h"
#include "visu/ZORVisManager.h"
#include "vyx/ZORVYXWindow.h"

// Turns selection paths and products into representation paths, and traces the work. The path form
// of BuildRepPath has the visualisation manager fill the rep path from a working path, and falls
// back on the representations the elements themselves hold when the result is empty. The form with
// a measure kind lets the leaf fill the rep path first and uses the path form when that gives
// nothing. The MEAS_ functions work on a clone and a viewpoint, or gather a product's children in
// one bag. Paths and rep paths carry their own cursor, which the helpers share, so a walk has to
// rewind it first.
ZOR_QEL_TRACE(QELNTrace);

namespace {

using ZORQelPathElementTypes::LateTypeIs;
using ZORQelPathElementTypes::PathHoldsLateType;

// Nesting depth of the bag trace.
int traceLevel = 0;

std::string Address(const void* p) {
  std::ostringstream out;
  out << p;
  return out.str();
}

// Composes trace lines: Start begins a new line (closing the pending one),
// Add continues it, End closes it (an empty line when nothing is pending).
class TraceLines {
public:
  // The last line is still pending when a trace function returns, early or not; the destructor
  // writes it.
  ~TraceLines() { Flush(); }
  void Start(const std::string& text) {
    Flush();
    line_ = text;
    pending_ = true;
  }
  void Add(const std::string& text) {
    line_ += text;
    pending_ = true;
  }
  void End() {
    QELNTrace.Trace(line_);
    line_.clear();
    pending_ = false;
  }

private:
  void Flush() {
    if (pending_) End();
  }
  std::string line_;
  bool pending_ = false;
};

std::string GPClassName(ZOR3DCustomRep* custom, int index) {
  ZORGraphicPrimitive* gp = custom->GetGP(index);
  // A missing primitive gives an empty name, so its line is still written and the number of lines
  // matches the count.
  return gp ? gp->IsA() : "";
}

void TraceGraphicPrimitives(TraceLines& lines, ZOR3DCustomRep* custom, const char* indent) {
  for (int i = 0; i < custom->GetGPCount(); ++i)
    lines.Start(std::string(indent) + "GP is a " + GPClassName(custom, i));
}

void TraceBag(TraceLines& lines, ZOR3DBagRep* bag) {
  // The level goes up before the activity test and comes down on both exits, so it is back at 0
  // after the outermost bag. That bag is traced at level 1, and a bag inside it at level 2.
  ++traceLevel;
  if (!QELNTrace.IsActive()) {
    --traceLevel;
    return;
  }
  lines.Start("    Tracing 3DBagRep at level " + std::to_string(traceLevel) +
              " - number of children = " + std::to_string(bag->GetChildrenCount()));
  for (int i = 0; i < bag->GetChildrenCount(); ++i) {
    ZORRep* child = bag->GetChild(i);
    lines.Start("    Child:");
    lines.Add(" ");
    lines.Add(child ? child->IsA() : "");
    if (auto* childBag = dynamic_cast<ZOR3DBagRep*>(child)) {
      // The child's own line has to be out before the nested bag starts its lines.
      lines.End();
      TraceBag(lines, childBag);
    } else if (auto* custom = dynamic_cast<ZOR3DCustomRep*>(child)) {
      lines.Add("     - Num Gps = " + std::to_string(custom->GetGPCount()));
      TraceGraphicPrimitives(lines, custom, "        ");
    }
  }
  // Writes the pending line of the last child, or the header of a bag without children. After a
  // last child that is itself a bag nothing is pending, so an empty line closes the level.
  lines.End();
  --traceLevel;
}

// The representation an element already has (op 2 of its 3-D visualisation),
// or null.
ZORRep* ExistingRep(ZORBaseUnknown* element) {
  ZORI3DGeoVisu_var geoVisu(element);
  return geoVisu ? geoVisu->GiveRep() : nullptr;
}

void TracePathElement(ZORPathElement* path) {
  TraceLines lines;
  lines.Start("Tracing full PathElement and associated Reps...");
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement()) {
    lines.Start("Element " + Address(element) + " is a " + element->IsA());
    if (ZORRep* rep = ExistingRep(element)) {
      lines.Add(std::string(" - Rep is a ") + rep->IsA() + " - Ptr = " + Address(rep));
      if (auto* bag = dynamic_cast<ZOR3DBagRep*>(rep))
        lines.Add(" - Num children = " + std::to_string(bag->GetChildrenCount()));
      if (auto* custom = dynamic_cast<ZOR3DCustomRep*>(rep)) {
        lines.Add(" - Num Gps = " + std::to_string(custom->GetGPCount()));
        TraceGraphicPrimitives(lines, custom, "    ");
      }
    }
    lines.End();
  }
  lines.Start("...PathElement and associated Rep tracing end...\n");
}

void TraceRepPath(ZORRepPath* repPath) {
  TraceLines lines;
  lines.Start("-->Tracing RepPath from VisManager.........");
  // The heading above is already pending here, so the destructor hands it to the trace object even
  // on this exit; the walk is only made for an active trace.
  if (!QELNTrace.IsActive()) return;
  lines.Start("  RepPath size = " + std::to_string(repPath->Size()));
  const auto& subElements = repPath->GetSubElementList();
  lines.Start("  SubElementLength = " + std::to_string(subElements.size()));
  if (!subElements.empty()) lines.Start("  SubElementList[0] = " + std::to_string(subElements[0]));
  ZORRep* last = nullptr;
  repPath->InitToTopRep();
  while (ZORRep* rep = repPath->NextChildRep()) {
    lines.Start("  Rep " + Address(rep) + " is a " + rep->IsA());
    last = rep;
  }
  // The last rep of the walk is the deepest one. On an empty rep path it is null, the cast gives
  // null and no bag is traced.
  if (auto* bag = dynamic_cast<ZOR3DBagRep*>(last)) TraceBag(lines, bag);
}

// Fallback A: every element from the top with a 3-D visualisation gives its
// existing representation or a built one.
int BuildEveryRep(ZORPathElement* path, ZORRepPath* repPath) {
  // Only the presence of the variable counts, not its value: when set, missing representations
  // come from BuildRep instead of BuildViewRep.
  const bool batch = ZORGetEnv("MEAS_FORCE_BUILDREP_BATCHMODE") != nullptr;
  int result = 0;
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement()) {
    ZORI3DGeoVisu_var geoVisu(element);
    if (!geoVisu) continue;
    ZORRep* rep = geoVisu->GiveRep();
    if (!rep) rep = batch ? geoVisu->BuildRep() : geoVisu->BuildViewRep();
    // An element whose representation can't be built is left out; the result is 1 as soon as one
    // other element gives a rep.
    if (!rep) continue;
    repPath->AddRep(rep, 0);
    result = 1;
  }
  return result;
}

// Fallback B: the existing representations of the elements, from the top.
int AppendExistingReps(ZORPathElement* path, ZORRepPath* repPath) {
  int result = 0;
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement()) {
    if (ZORRep* rep = ExistingRep(element)) {
      repPath->AddRep(rep, 0);
      result = 1;
    }
  }
  return result;
}

// Stops at the first hit and leaves the path's cursor there, so the code that runs next must
// rewind before walking.
bool HasExistingRep(ZORPathElement* path) {
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement())
    if (ExistingRep(element)) return true;
  return false;
}

// The working path of a selection made inside the UI-active part: the
// UI-active path without its top, then the selection path. Null when no
// part is UI-active or the selection does not start at a part.
ZORPathElement* InPartWorkingPath(ZORPathElement* path) {
  if (!IsPartUIActivated(nullptr)) return nullptr;
  path->InitToTopElement();
  if (!LateTypeIs(path->NextChildElement(), "MechanicalPart")) return nullptr;
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  ZORPathElement_var uiActive;
  {
    // The smart pointer holds the path from here on, and the reference obtained from the editor is
    // given back at once, so the later returns need no Release.
    ZORPathElement* copy = editor->GetUIActivePath();
    uiActive = copy;
    if (copy) copy->Release();
  }
  if (!uiActive) return nullptr;
  // The caller owns the new path. With a UI-active path A, B and a selection C, D it becomes B, C,
  // D.
  ZORPathElement* working = new ZORPathElement();
  if (!working) return nullptr;
  uiActive->InitToTopElement();
  uiActive->NextChildElement();
  while (ZORBaseUnknown* element = uiActive->NextChildElement())
    working->AddChildElement(element);
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement())
    working->AddChildElement(element);
  return working;
}

// The working path of a plain selection: the path its document maps it to,
// or a clone of it.
ZORPathElement* PlainWorkingPath(ZORPathElement* path) {
  path->InitToTopElement();
  ZORILinkableObject_var linkable(path->NextChildObject());
  ZORDocument* document = linkable ? linkable->GetDocument() : nullptr;
  // Without a linkable first object the document is null, no path access is found and the clone is
  // used. The caller releases the result in both cases.
  ZORISPPPathAccess_var access(document);
  if (access) return access->GetDisplayedPath(path);
  return path->Clone();
}

// The viewer of the active document window: the mock-up viewer of a mock-up
// window, else the window's viewer.
ZORViewer* ActiveWindowViewer() {
  ZORDlgDocument* application = ZORFrmLayout::applicationWindow();
  ZORFrmWindow* active = application ? application->MDIGetActive() : nullptr;
  if (!active) return nullptr;
  // The mock-up window is tested first because its viewer comes from GetVYXViewer and not from the
  // general GetViewer.
  if (active->IsAKindOf("ZORVYXWindow"))
    return static_cast<ZORViewer*>(static_cast<ZORVYXWindow*>(active)->GetVYXViewer());
  return active->GetViewer();
}

// Removes from the rep path the representations of the assembly levels that
// the in-part working path has above its part.
void RemoveAssemblyLevels(ZORPathElement* working, ZORRepPath* repPath) {
  // Without a part in the working path the loop below would have no part to stop at and could
  // strip reps down to the leaf.
  if (!PathHoldsLateType(working, "MechanicalPart")) return;
  repPath->InitToTopRep();
  working->InitToTopElement();
  while (ZORBaseUnknown* element = working->NextChildElement()) {
    if (LateTypeIs(element, "MechanicalPart") || LateTypeIs(element, "ZOR3DBagRep")) break;
    // The two paths are walked in step, one rep for each element above the part. For a working
    // path Product, Part, Body the first pass removes the first rep, and the second stops at Part.
    ZORRep* rep = repPath->NextChildRep();
    // The position is read before the removal because it decides how the cursor goes back: one
    // step up, or to the top when it stood at 0. The next NextChildRep then starts from before the
    // gap.
    const int position = repPath->GetCursorPosition();
    if (rep) repPath->RemoveRep(rep);
    if (position != 0)
      repPath->NextFatherRep();
    else
      repPath->InitToTopRep();
  }
}

} // namespace

void Trace3DBagRep(ZOR3DBagRep* bag) {
  if (!bag) return;
  TraceLines lines;
  TraceBag(lines, bag);
}

// Returns 1 when the rep path ends up with content, 0 when there is no manager, no path or nothing
// to add. A quiet value other than 0 turns off the tracing done here.
int ZORQelPathUtilsIn::BuildRepPath(ZORPathElement* path, ZORRepPath* repPath, int quiet) {
  ZORVisManager* manager = ZORVisManager::GetVisManager();
  if (!manager) return 0;
  if (quiet == 0) QELNTrace.Trace("-->In BuildRepPath");
  int result = 0;
  if (path && repPath) {
    if (quiet == 0 && QELNTrace.IsActive()) TracePathElement(path);
    // When no element has a representation yet, the manager is not asked; representations are
    // built instead, and only into an empty rep path. A rep path that already holds reps is then
    // left as it is, with result 0.
    if (!HasExistingRep(path)) {
      if (repPath->Size() == 0) result = BuildEveryRep(path, repPath);
    } else {
      ZORPathElement* working = InPartWorkingPath(path);
      const bool inPart = working != nullptr;
      if (!inPart) working = PlainWorkingPath(path);

      ZORViewer* viewer = ActiveWindowViewer();
      // Without a viewer or a working path the generation is skipped, the rep path stays as it
      // came, and the size test below picks the fallback if it is empty.
      if (viewer && working)
        manager->GenerateRepPathFromPathElement(working, &viewer->GetMain3DViewpoint(), repPath, 0,
                                                1, 0);
      // Must come before the size test, since removing the upper levels can empty the rep path and
      // so call for the fallback.
      if (inPart) RemoveAssemblyLevels(working, repPath);
      // Both kinds of working path come with a reference owned here.
      if (working) working->Release();

      if (repPath->Size() == 0)
        result = AppendExistingReps(path, repPath);
      else
        result = 1;
      if (quiet == 0) TraceRepPath(repPath);
      repPath->InitToLeafRep();
      repPath->NextChildRep();
      // The caller gets the rep path rewound to its top, wherever the removal and the trace left
      // the cursor.
      repPath->InitToTopRep();
    }
  }
  if (quiet == 0) QELNTrace.Trace("-->Out BuildRepPath");
  return result;
}

int ZORQelPathUtilsIn::BuildRepPath(ZORPathElement* path, ZORMeasureAsType kind,
                                    ZORRepPath* repPath, int quiet) {
  if (!path || !repPath || path->GetSize() == 0) return 0;
  ZORBaseUnknown* leaf = nullptr;
  GetLeafElement(path, leaf);
  if (!leaf) return 0;
  ZORISiMeasureRepPath_var measureRepPath(leaf);
  if (!measureRepPath) return BuildRepPath(path, repPath, quiet);
  try {
    measureRepPath->FillRepPath(path, kind, repPath);
  } catch (ZORError& error) {
    // A failing leaf is not an error for the caller: the error is flushed and the general way is
    // tried.
    error.Flush();
    return BuildRepPath(path, repPath, quiet);
  }
  return repPath->Size() != 0 ? 1 : BuildRepPath(path, repPath, quiet);
}

int MEAS_GenerateRepPathFromPathElement(ZORPathElement& path, ZORRepPath& repPath) {
  ZORVisManager* manager = ZORVisManager::GetVisManager();
  if (!manager) return 0;
  // The clone keeps the caller's cursor untouched. Each exit after this point has to release it.
  ZORPathElement* clone = path.Clone();
  if (!clone) return 0;
  clone->InitToTopElement();

  ZORViewpoint* viewpoint = MEAS_GetViewPoint();
  ZOR3DViewpoint* temporary = nullptr;
  ZORVisInterfaceList geoVisu;
  geoVisu.push_back(ZORI3DGeoVisu::ClassName());
  // With no viewpoint at hand, a temporary one is made and the clone is attached to it before the
  // generation. If attaching fails, both are released and the result is 0.
  if (!viewpoint) {
    temporary = new ZOR3DViewpoint();
    if (!ZOR_SUCCEEDED(manager->AttachTo(clone, temporary, geoVisu, nullptr, 0, 0, 0, 0, 0))) {
      temporary->Release();
      clone->Release();
      return 0;
    }
    viewpoint = temporary;
  }
  const int generated =
      manager->GenerateRepPathFromPathElement(clone, viewpoint, &repPath, 0, 1, 0);
  if (temporary) {
    // Detaching uses the same clone, viewpoint and interface list as the attachment, and has to
    // happen while both objects are still held.
    manager->DetachFrom(clone, temporary, geoVisu, 1);
    temporary->Release();
  }
  clone->Release();
  // Both conditions must hold: a rep path of three reps counts with generated 0, but not with
  // generated -1.
  return repPath.Size() != 0 && generated >= 0 ? 1 : 0;
}

int MEAS_GenerateRepPathFromProductWithOutRoot(ZORIProduct_var& product, ZORRepPath& repPath) {
  if (!product) return 0;
  ZORListValZORBaseUnknown_var* children = product->GetChildren("ZORIProduct");
  if (!children) return 0;
  ZOR3DBagRep* bag = nullptr;
  // The bag is only created for the first rep, so a null bag later means that no child gave one.
  auto addToBag = [&bag](ZORRep* rep) {
    if (!bag) bag = new ZOR3DBagRep();
    bag->AddChild(rep);
  };
  for (int i = 1; i <= children->Size(); ++i)
    if (ZORRep* rep = ExistingRep((*children)[i])) addToBag(rep);
  // Building is a second pass, made only when no child had a representation. If one child of three
  // has one, the bag holds just that one and nothing is built.
  if (!bag) {
    for (int i = 1; i <= children->Size(); ++i) {
      ZORI3DGeoVisu_var geoVisu((*children)[i]);
      if (!geoVisu) continue;
      ZORRep* rep = geoVisu->GiveRep();
      if (!rep) rep = geoVisu->BuildRep();
      if (rep) addToBag(rep);
    }
  }
  delete children;
  if (!bag) return 0;
  // The rep path takes its own reference; the bag keeps its creator's one,
  // which its Destroy gives back (MEAS_CleanRepPathFromRep).
  repPath.AddRep(bag, 0);
  return 1;
}

// Calls Destroy on every rep in the path, so it suits rep paths whose reps belong to the caller,
// such as the bag made above, and not reps that elements still use.
int MEAS_CleanRepPathFromRep(ZORRepPath* repPath) {
  if (!repPath) return 0;
  repPath->InitToLeafRep();
  while (ZORRep* rep = repPath->NextFatherRep()) {
    // Keeps the rep alive between its removal from the path and its Destroy.
    ZORVar<ZORRep> keep(rep);
    repPath->RemoveRep(rep);
    rep->Destroy();
  }
  return 1;
}

ZORViewpoint* MEAS_GetViewPoint() {
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  ZORFrmWindow* current = layout ? layout->GetCurrentWindow() : nullptr;
  if (!current) return nullptr;
  auto navigation = [](ZORFrmWindow* window) {
    return window->IsAKindOf("ZORFrmNavigGraphicWindow") ||
           window->IsAKindOf("ZORNewInventorySpaceWnd");
  };
  auto mainViewpoint = [](ZORFrmWindow* window) -> ZORViewpoint* {
    ZORViewer* viewer = window->GetViewer();
    // The viewpoint belongs to the viewer; callers get a plain address and must not release it.
    return viewer ? &viewer->GetMain3DViewpoint() : nullptr;
  };
  if (navigation(current)) return mainViewpoint(current);
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  const ZORListPtrZORFrmWindow windows = layout->GetWindowList(0, 0);
  for (int i = 1; i <= windows.Size(); ++i) {
    ZORFrmWindow* window = windows[i];
    // The first navigation window of the current editor decides, even if it has no viewer and the
    // answer is null.
    if (window && window->GetEditor() == editor && navigation(window)) return mainViewpoint(window);
  }
  return nullptr;
}

ZORViewer* MEAS_GetViewer() {
  ZORDlgDocument* application = ZORFrmLayout::applicationWindow();
  ZORFrmWindow* active = application ? application->MDIGetActive() : nullptr;
  if (!active) return nullptr;
  if (active->IsAKindOf("ZORVYXWindow")) return static_cast<ZORVYXWindow*>(active)->GetVYXViewer();
  // Unlike ActiveWindowViewer, this gives null for an active window that answers to neither class
  // name.
  if (active->IsAKindOf("ZORFrmWindow")) return active->GetViewer();
  return nullptr;
}
