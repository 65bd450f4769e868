/*
 * Keeps one angle and one length parameter per session for measured values, made on first request
 * and shared by later callers. Setting a result text only logs it and leaves the parameters alone.
 * A measure being destroyed calls ForgetValuator so that neither parameter goes on naming it.
 */
#include "measure/ZORVemServices.h"

#include "zhost/Log.h"
#include "zhost/Parameters.h"
#include "zhost/Session.h"

namespace {

// The knowledge environment's two parameters of measured values.
struct VemState : zhost::SessionState {
  static constexpr const char* kName = "vem";
  ZORIMoxParm_var angle, length;
  ~VemState() override = default;
};

ZORIMoxParm_var SessionParm(bool angle) {
  VemState& state = zhost::Session::Require().State<VemState>();
  ZORIMoxParm_var& slot = angle ? state.angle : state.length;
  // If creation yields nothing the slot stays empty, and the next request tries again.
  if (!slot) {
    ZORBaseUnknown* made = angle ? zhost::NewDimensionParm("ANGLE", "MeasuredAngle", 0.0, false)
                                 : zhost::NewDimensionParm("LENGTH", "MeasuredLength", 0.0, false);
    slot = ZORIMoxParm_var(made);
    // The slot has its own reference by now, so the one from creation is given back.
    if (made) made->Release();
  }
  return slot;
}

}  // namespace

ZORIMoxParm_var ZORVemServices::GetAngleMeasureParm() { return SessionParm(true); }

ZORIMoxParm_var ZORVemServices::GetLengthMeasureParm() { return SessionParm(false); }

ZORResult ZORVemServices::SetAngleMeasureResult(const ZORUnicodeString& text) {
  zhost::detail::AppendLog("knowledge", "SetAngleMeasureResult", std::string(), text.ConvertToChar());
  return S_OK;
}

ZORResult ZORVemServices::SetLengthMeasureResult(const ZORUnicodeString& text) {
  zhost::detail::AppendLog("knowledge", "SetLengthMeasureResult", std::string(), text.ConvertToChar());
  return S_OK;
}

void ZORVemServices::ForgetValuator(ZORBaseUnknown* valuator) {
  zhost::Session* session = zhost::Session::Current();
  // Looks the state up without creating it, since this runs from destructors, where there may be
  // no session or no parameter yet.
  VemState* state = session ? session->Find<VemState>() : nullptr;
  if (!state || !valuator) return;
  for (ZORIMoxParm_var* parm : {&state->angle, &state->length})
    if (!!*parm && (*parm)->GetValuator() == valuator) (*parm)->SetValuator(nullptr, ZORMox::False);
}
