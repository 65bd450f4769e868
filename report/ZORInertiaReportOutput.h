#pragma once
#include "ZORQelInertiaExport.h"
#include "object/ZORResult.h"

class ZORMeasureInertiaAssembly;
class ZORMathLine;
class ZORMathPoint;
class ZORMathAxis;

// Writes the text report of `assembly` with every display flag set, as the
// export of the inertia command writes it: the report followed by one more
// line end. `path` null or empty: to standard output; otherwise to that file,
// atomically (see ZORWriteFileAtomically), so that a failed write leaves the
// file as it was. axis, point and axisSystem are in millimetres, each may be
// null; mode is 0 for 3-D, 1 for 2-D.
// Answers S_OK, or E_FAIL for a null assembly or when the text could not be
// written in full (a refused target among them); errno then tells the cause.
extern "C" ZOR_QEL_EXPORT ZORResult ZORWriteInertiaReport(ZORMeasureInertiaAssembly* assembly,
                                                          int mode, ZORMathLine* axis,
                                                          ZORMathPoint* point,
                                                          ZORMathAxis* axisSystem,
                                                          const char* path);
