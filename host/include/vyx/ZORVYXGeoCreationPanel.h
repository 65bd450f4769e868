#pragma once
#include "dialog/ZORDialog.h"

class ZORPathElement;

// The mock-up navigator's geometry-creation panel: there the user picks the
// part that receives created geometry, and the panel raises CREATE_GEOM on
// its callback manager (the panel itself, as publisher; null notification).
// A panel is made under the application's main window and goes with it (or
// with its own destruction request); it is made shown. Tests pick the part
// with SetPartPath and raise the event with RaiseCreateGeom.
class ZOR_HOST_EXPORT ZORVYXGeoCreationPanel : public ZORDialog {
public:
  static constexpr const char* CREATE_GEOM = "ZORVYXGeoCreationPanel::CREATE_GEOM";

  ZORVYXGeoCreationPanel();

  // The publisher of CREATE_GEOM (no reference added).
  ZORBaseUnknown* GetCBManager() { return this; }
  // The picked part's path: a new reference for the caller, or null while
  // nothing is picked.
  ZORPathElement* GetPartPath() const;

  // Stand-in: the user's pick (the panel holds a reference; null clears it)
  // and the event; answers the number of callbacks called.
  void SetPartPath(ZORPathElement* path);
  int RaiseCreateGeom();

protected:
  ~ZORVYXGeoCreationPanel() override;

private:
  ZORPathElement* path_ = nullptr;
};
