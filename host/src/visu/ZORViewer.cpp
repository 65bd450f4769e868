/*
 * Keeps the list of displayed representations, the draw count and the cursor of a viewer, and
 * finds the current viewer through the current layout and its window. Changes and draws are
 * written to the "visu" log; Draw itself renders nothing. The specialised viewers add only their
 * class kind, declared from the base constructor outwards.
 */
#include "visu/ZORViewer.h"

#include <algorithm>
#include <string>

#include "frame/ZORFrmLayout.h"
#include "frame/ZORFrmWindow.h"
#include "visu/ZOR3DViewer.h"
#include "visu/ZOR3DViewpoint.h"
#include "visu/ZORRep.h"
#include "visu/ZORVYXViewer.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

ZORViewer* ZORViewer::GetCurrentViewer() {
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  ZORFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}

ZORViewer::ZORViewer(const char* className)
    : ZORNativeObject(className), main_(new ZOR3DViewpoint()) {
  DeclareClassKind("ZORViewer");
}

// Gives back the reference the viewer has held on its main viewpoint since construction.
ZORViewer::~ZORViewer() { main_->Release(); }

void ZORViewer::AddRep(ZORRep* rep) {
  // A null or already listed representation leaves the list as it is, but the call is still logged
  // with the unchanged count.
  if (rep && std::find(reps_.begin(), reps_.end(), rep) == reps_.end()) reps_.push_back(rep);
  zhost::detail::AppendLog("visu", "AddRep", this,
                           zhost::SessionId(rep) + " displayed=" + std::to_string(reps_.size()));
}

void ZORViewer::RemoveRep(ZORRep* rep) {
  reps_.erase(std::remove(reps_.begin(), reps_.end(), rep), reps_.end());
  zhost::detail::AppendLog("visu", "RemoveRep", this,
                           zhost::SessionId(rep) + " displayed=" + std::to_string(reps_.size()));
}

void ZORViewer::Draw() {
  ++draws_;
  zhost::detail::AppendLog("visu", "Draw", this);
}

// Hands back the replaced id so that a caller can restore it later.
unsigned int ZORViewer::SetCursor(unsigned int id) {
  unsigned int previous = cursor_;
  cursor_ = id;
  zhost::detail::AppendLog("visu", "SetCursor", this, "id=" + std::to_string(id));
  return previous;
}

ZOR3DViewer::ZOR3DViewer() : ZOR3DViewer("ZOR3DViewer") {}

ZOR3DViewer::ZOR3DViewer(const char* className) : ZORViewer(className) {
  DeclareClassKind("ZOR3DViewer");
}

ZOR3DViewer::~ZOR3DViewer() = default;

ZORVYXViewer::ZORVYXViewer() : ZOR3DViewer("ZORVYXViewer") { DeclareClassKind("ZORVYXViewer"); }

ZORVYXViewer::~ZORVYXViewer() = default;
