#pragma once
#include <string>
#include <vector>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORBaseUnknown;
class ZORCommand;
class ZORPathElement;
class ZORRepPath;
class ZORViewpoint;

// Names of the interfaces an attachment asks of the attached elements.
using ZORVisInterfaceList = std::vector<std::string>;

// The visualisation manager of the session: it attaches a model, given by
// its root path, to a viewpoint, so that its representations exist there.
class ZOR_HOST_EXPORT ZORVisManager {
public:
  // The manager, or null when the session has none (zhost::SetVisManagerPresent).
  static ZORVisManager* GetVisManager();

  // Attaches `path` to `viewpoint` (one reference held on each until the
  // detachment or the end of the session). S_OK; E_FAIL for a null path or
  // viewpoint. Logged ("visu", "AttachTo", the path; detail: viewpoint and
  // interfaces). Injection point "vis.attachTo" (target: the path; Fail:
  // E_FAIL, nothing attached; Code(c): attached, answers c). The command and
  // the five integers are not read.
  ZORResult AttachTo(ZORPathElement* path, ZORViewpoint* viewpoint,
                     const ZORVisInterfaceList& interfaces, ZORCommand* command = nullptr, int = 0,
                     int = 0, int = 0, int = 0, int = 0);
  // Detaches the attachment of `path` to `viewpoint` (both by identity):
  // S_OK, or E_FAIL when there is none. Logged ("visu", "DetachFrom"; detail
  // "args=4" or "args=3"). The interfaces and the integer are not read.
  ZORResult DetachFrom(ZORPathElement* path, ZORViewpoint* viewpoint,
                       const ZORVisInterfaceList& interfaces, int);
  ZORResult DetachFrom(ZORPathElement* path, ZORViewpoint* viewpoint, int);

  // Walks `path` from its top (its cursor ends past the leaf) and appends to
  // `repPath` the representation each
  // element already has (ZORI3DGeoVisu operation 2; nothing is built),
  // consecutive identical representations once. When the leaf is a B-rep
  // sub-element, its 1-based cell index joins the rep path's sub-element
  // list (with its dimension). Answers the count appended, or -1 for a null
  // path, viewpoint or rep path. Logged ("visu",
  // "GenerateRepPathFromPathElement", the path; detail "appended=n").
  // Injection point "vis.generate" (target: the path; Fail: -1, nothing
  // appended; Code(c): appended, answers c). The integers are not read.
  int GenerateRepPathFromPathElement(ZORPathElement* path, ZORViewpoint* viewpoint,
                                     ZORRepPath* repPath, int = 0, int = 1, int = 0);

  ZORVisManager(const ZORVisManager&) = delete;
  ZORVisManager& operator=(const ZORVisManager&) = delete;

private:
  friend struct ZORVisAccess;
  ZORVisManager() = default;
  ~ZORVisManager();
  ZORResult Detach(ZORPathElement* path, ZORViewpoint* viewpoint, const char* form);
  struct Attached {
    ZORBaseUnknown* path;      // held
    ZORBaseUnknown* viewpoint; // held
    ZORVisInterfaceList interfaces;
  };
  std::vector<Attached> attached_;
};
