#pragma once
#include "command/ZORDialogAgent.h"
#include "math/ZORMathPlane.h"
#include "math/ZORMathPoint2D.h"

// An agent valued by an indication in empty space of the view: the point
// indicated, in the coordinates of the agent's plane.
class ZOR_HOST_EXPORT ZORIndicationAgent : public ZORDialogAgent {
public:
  explicit ZORIndicationAgent(const char* name);

  void SetMathPlane(const ZORMathPlane& plane) { plane_ = plane; }
  const ZORMathPlane& GetMathPlane() const { return plane_; }
  // The point indicated; (0, 0) when the view gives no position.
  ZORMathPoint2D GetValue() const { return value_; }

  void InitializeAcquisition() override;

protected:
  ~ZORIndicationAgent() override;

private:
  friend struct ZORDialogEngine;
  ZORMathPlane plane_;
  ZORMathPoint2D value_;
};
