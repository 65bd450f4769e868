#pragma once
#include "visu/ZORViewer.h"

// The plane viewer of a drawing window. Kind "ZOR2DViewer" (and "ZORViewer"),
// not a "ZOR3DViewer".
class ZOR_HOST_EXPORT ZOR2DViewer : public ZORViewer {
public:
  ZOR2DViewer();

protected:
  ~ZOR2DViewer() override;
};
