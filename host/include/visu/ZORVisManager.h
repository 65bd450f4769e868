#pragma once
#include <string>
#include <vector>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORBaseUnknown;
class ZORCommand;
class ZORPathElement;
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
