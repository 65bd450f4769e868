/*
 * Stores the availability it is given, unconverted, and logs each change request, including one
 * that repeats the current value.
 */
#include "frame/ZORDiaNoEngine.h"

#include "zhost/Log.h"

ZORDiaNoEngine::ZORDiaNoEngine() : ZORNativeObject("ZORDiaNoEngine") {
  DeclareClassKind("ZORDiaNoEngine");
}

ZORDiaNoEngine::~ZORDiaNoEngine() = default;

void ZORDiaNoEngine::SetAvailability(int available) {
  available_ = available;
  zhost::detail::AppendLog("frame", "SetAvailability", this, std::to_string(available));
}
