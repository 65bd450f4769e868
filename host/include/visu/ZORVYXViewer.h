#pragma once
#include "visu/ZOR3DViewer.h"

// The mock-up viewer of a mock-up window. Kind "ZORVYXViewer", also a
// "ZOR3DViewer".
class ZOR_HOST_EXPORT ZORVYXViewer : public ZOR3DViewer {
public:
  ZORVYXViewer();

protected:
  ~ZORVYXViewer() override;
};
