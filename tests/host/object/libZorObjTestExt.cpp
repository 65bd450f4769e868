// A module-like test library: its load-time rows, command and trace object
// are declared with the module's registration macros.
#include "../../../foundation/ZORQelRegistration.h"
#include "ObjTestInterfaces.h"

ZOR_QEL_TRACE(objTestTrace);

class ObjTestGreeter : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ObjTestGreeter)
 public:
  const char* Greet() { return "hello from the library"; }
};
ZOR_QEL_IMPLEMENT_CLASS(ObjTestGreeter, ZORBaseUnknown, ZORDataExtension, "ObjTestLate")
ZOR_QEL_EXTENSION_OF(ObjTestGreeter, "ObjTestLate2")
ZOR_QEL_TIE(ZORIObjTestGreeting, ObjTestGreeter)

// Serves the gated interface on the surface late type; the module's
// conditional row decides whether it is answered.
class ObjTestInertia2D : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ObjTestInertia2D)
 public:
  const char* Greet() { return "surface"; }
};
ZOR_QEL_IMPLEMENT_CLASS(ObjTestInertia2D, ZORBaseUnknown, ZORCodeExtension, "ZORRSurImpl")
ZOR_QEL_TIE(ZORIInertia2D, ObjTestInertia2D)

namespace {
ZORBaseUnknown* CreateObjTestCommand(void*) { return nullptr; }
}  // namespace
ZOR_QEL_COMMAND("ObjTestCommand", &CreateObjTestCommand)

extern "C" ZOR_QEL_EXPORT void ObjTestWriteTrace() { objTestTrace.Trace("In ObjTest::Write"); }
