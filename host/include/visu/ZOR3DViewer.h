#pragma once
#include "visu/ZORViewer.h"

// The 3-D viewer of a frame window. Kind "ZOR3DViewer" (and "ZORViewer").
class ZOR_HOST_EXPORT ZOR3DViewer : public ZORViewer {
public:
  ZOR3DViewer();

protected:
  explicit ZOR3DViewer(const char* className);
  ~ZOR3DViewer() override;
};
