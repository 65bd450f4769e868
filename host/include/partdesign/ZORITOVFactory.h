#pragma once
// The shape-design modeler's creation of points and lines, served by the
// feature container of a part (the root container of a part document).
#include "knowledge/ZORIMoxParm.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

// Served by point features made by the shape-design factory.
class ZOR_HOST_EXPORT ZORITOVPoint : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORITOVPoint)
};
using ZORITOVPoint_var = ZORVar<ZORITOVPoint>;

// Served by line features made by the shape-design factory.
class ZOR_HOST_EXPORT ZORITOVLine : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORITOVLine)
};
using ZORITOVLine_var = ZORVar<ZORITOVLine>;

// Every feature made here belongs to the factory's part but is in no body or
// set yet: its procedural view (ZORITOVProceduralView) inserts it. Aliases
// "Point.k" and "Line.k", counted per part. Injection point
// factory.ZORITOVFactory (Fail/Null: null; Throw: ZORError).
class ZOR_HOST_EXPORT ZORITOVFactory : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORITOVFactory)
 public:
  // A point at (x, y, z), mm in the part's frame.
  virtual ZORITOVPoint_var CreatePoint(double x, double y, double z) = 0;
  // A point whose coordinates follow three length parameters (SI): the point
  // holds them and moves each time one is valuated. Null for a null
  // parameter.
  virtual ZORITOVPoint_var CreatePoint(ZORIMoxParm* x, ZORIMoxParm* y, ZORIMoxParm* z) = 0;
  // A line from `first` to `second` (three values each, mm) named `name`
  // (the default alias when empty). Raises ZORError when the points coincide
  // or an argument is null.
  virtual ZORITOVLine_var CreateLine(const double* first, const double* second,
                                     const ZORUnicodeString& name) = 0;
  // A line from the point feature `first` to `second` (points of this
  // factory); it follows them when they move. The support is not read.
  // Null for points that are no point features of this part; raises
  // ZORError when they coincide.
  virtual ZORITOVLine_var CreateLine(ZORBaseUnknown* first, ZORBaseUnknown* second,
                                     ZORBaseUnknown* support) = 0;
};
using ZORITOVFactory_var = ZORVar<ZORITOVFactory>;
