#pragma once
// Off-screen visualisation environment of a document, served on every
// document (late type "ZORDocument") as ZORIQelEnvironment.
#include "ZORQelRegistration.h"

class ZORPathElement;
class ZOR3DViewpoint;

class ZORQelEnvironment_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelEnvironment_Impl)
 public:
  ZORQelEnvironment_Impl() = default;
  // Clears the members without releasing them: a client releases the
  // environment before it lets the extension go.
  ~ZORQelEnvironment_Impl() override;

  // Drops any earlier environment, then attaches a one-element path holding
  // the document's first root product to the visualisation manager under a
  // new viewpoint of the environment's own. S_OK once attached; E_FAIL when
  // the document has no product root, the product has no 3-D visualisation
  // or there is no visualisation manager (nothing is then held), or when the
  // attachment fails (the path and the viewpoint are then held until the next
  // release).
  long BuildVisuEnvironment();
  // Detaches the path when attached, and releases the path and the
  // viewpoint. Always S_OK.
  long ReleaseVisuEnvironment();

 private:
  ZORPathElement* rootPath_ = nullptr;  // owned
  ZOR3DViewpoint* viewpoint_ = nullptr;  // owned
  int attached_ = 0;
};
