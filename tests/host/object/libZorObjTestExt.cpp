// A module-like test library: its load-time rows, command and trace object
// are declared with the module's registration macros.
#include "../../../foundation/ZORQelRegistration.h"
#include "ObjTestInterfaces.h"
#include "system/ZORGetEnv.h"

ZOR_QEL_TRACE(objTestTrace);

class ObjTestGreeter : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ObjTestGreeter)
 public:
  const char* Greet() { return "hello from the library"; }
};
ZOR_QEL_IMPLEMENT_CLASS(ObjTestGreeter, ZORBaseUnknown, ZORDataExtension, "ObjTestLate")
ZOR_QEL_EXTENSION_OF(ObjTestGreeter, "ObjTestLate2")
ZOR_QEL_TIE(ZORIObjTestGreeting, ObjTestGreeter)

// Serves a gated interface on a late type of its own; its conditional row
// answers while the variable "ZOR_OBJTEST_GATE" is set.
class ObjTestGated : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ObjTestGated)
 public:
  const char* Greet() { return "surface"; }
};
ZOR_QEL_IMPLEMENT_CLASS(ObjTestGated, ZORBaseUnknown, ZORCodeExtension, "ObjTestSurface")
ZOR_QEL_TIE(ZORIObjTestGated, ObjTestGated)
namespace {
bool ObjTestGateOpen() { return ZORGetEnv("ZOR_OBJTEST_GATE") != nullptr; }
}  // namespace
ZOR_QEL_CONDITIONAL_ROW("ObjTestSurface", "ZORIObjTestGated", &ObjTestGateOpen)

namespace {
ZORBaseUnknown* CreateObjTestCommand(void*) { return nullptr; }
}  // namespace
ZOR_QEL_COMMAND("ObjTestCommand", &CreateObjTestCommand)

extern "C" ZOR_QEL_EXPORT void ObjTestWriteTrace() { objTestTrace.Trace("In ObjTest::Write"); }
