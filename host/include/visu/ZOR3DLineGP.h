#pragma once
#include <vector>

#include "visu/ZORGraphicPrimitive.h"

// A line primitive: `count` points (3·count floats, mm) joined as the line
// type says (kept as given, like the flags). The points are copied; a null
// array or a negative count gives no point.
class ZOR_HOST_EXPORT ZOR3DLineGP : public ZORGraphicPrimitive {
public:
  ZOR3DLineGP(const float* vertices, int count, int lineType = 1, int flags = 0);

  int GetVertexCount() const { return static_cast<int>(vertices_.size() / 3); }
  // The 3·count coordinates.
  const std::vector<float>& GetVertices() const { return vertices_; }
  int GetLineType() const { return lineType_; }
  int GetFlags() const { return flags_; }

protected:
  ~ZOR3DLineGP() override;

private:
  std::vector<float> vertices_;
  int lineType_;
  int flags_;
};
