/*
 * Collects trace output per session, while the trace objects themselves are registered for the
 * whole process. A trace object writes only when its name is in the active set of the current
 * session; its text is then kept as a line and, with echo on, also printed to stderr. Activating a
 * trace or setting the echo needs a current session, whereas writing and clearing do nothing
 * without one and reading gives an empty list.
 */
#include "system/ZORTrace.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "zhost/Session.h"
#include "zhost/Traces.h"

namespace {

// Live trace objects (process lifetime: the module's file statics are built
// at load and destroyed at unload or exit).
std::vector<const ZORTrace*>& Live() {
  // Never freed, so a trace object destroyed during static destruction can still unregister
  // itself.
  static auto* live = new std::vector<const ZORTrace*>;
  return *live;
}

struct TraceState : zhost::SessionState {
  static constexpr const char* kName = "trace";
  std::set<std::string> active;
  std::vector<std::string> lines;
  bool echo = false;
};

TraceState* Find() {
  zhost::Session* session = zhost::Session::Current();
  return session ? session->Find<TraceState>() : nullptr;
}

std::string Str(const char* s) { return s ? s : ""; }

}  // namespace

ZORTrace::ZORTrace(const char* name, const char* description, int mode, const char* stream,
                   int size)
    : name_(Str(name)), description_(Str(description)), mode_(mode), stream_(Str(stream)),
      size_(size) {
  Live().push_back(this);
}

ZORTrace::~ZORTrace() {
  auto& live = Live();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

int ZORTrace::IsActive() const {
  TraceState* state = Find();
  // Activation goes by name: objects sharing a name switch together, and a name can be activated
  // before its object exists.
  return state && state->active.count(name_) ? 1 : 0;
}

void ZORTrace::Trace(const char* text) const {
  if (!IsActive()) return;
  TraceState* state = Find();
  state->lines.emplace_back(Str(text));
  if (state->echo) std::fprintf(stderr, "%s\n", state->lines.back().c_str());
}

namespace zhost {

void ActivateTrace(const std::string& name, bool active) {
  TraceState& state = Session::Require().State<TraceState>();
  if (active)
    state.active.insert(name);
  else
    state.active.erase(name);
}

void SetTraceEcho(bool echo) { Session::Require().State<TraceState>().echo = echo; }

const std::vector<std::string>& TraceLines() {
  // Gives the returned reference something to bind to when there is no state. Otherwise the caller
  // sees the live list, which later traces and clears change.
  static const std::vector<std::string> none;
  TraceState* state = Find();
  return state ? state->lines : none;
}

void ClearTraceLines() {
  if (TraceState* state = Find()) state->lines.clear();
}

std::vector<TraceObject> TraceObjects() {
  std::vector<TraceObject> out;
  for (const ZORTrace* t : Live())
    out.push_back({t->GetName(), t->GetDescription(), t->GetMode(), t->GetStream(), t->GetSize()});
  return out;
}

}  // namespace zhost
