/*
 * Keeps the session's list of command headers and starts the command class that a header names. A
 * header enters the list in its constructor and can then be found by index or id. StartCommand
 * looks up the creator by class name, makes the object, has a command build its graph and offers
 * the current selection to a state command.
 */
#include "command/ZORCommandHeader.h"

#include <vector>

#include "command/ZORCommand.h"
#include "command/ZORDialogEngine.h"
#include "command/ZORStateCommand.h"
#include "object/ZORFillDictionary.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"

namespace {

// The header list of one session, and the started objects that are not
// commands (held until the session closes).
struct HeaderState : zhost::SessionState {
  static constexpr const char* kName = "headers";
  ~HeaderState() override {
    // Both lists are released newest first, and the started objects go before the headers.
    for (auto it = started.rbegin(); it != started.rend(); ++it)
      (*it)->Release();
    for (auto it = headers.rbegin(); it != headers.rend(); ++it)
      (*it)->Release();
  }
  std::vector<ZORCommandHeader*> headers; // each holds the header's first reference
  std::vector<ZORBaseUnknown*> started;
};

HeaderState& Headers() { return zhost::Session::Require().State<HeaderState>(); }

bool Refused(const zhost::Fault& f) {
  return f.kind == zhost::Fault::Kind::Null || f.kind == zhost::Fault::Kind::Fail;
}

} // namespace

ZORCommandHeader::ZORCommandHeader(const char* id, const char* library, const char* commandClass,
                                   void* argument, int)
    : id_(id), library_(library), commandClass_(commandClass), argument_(argument) {
  // There is no AddRef here: the list takes over the reference the header is born with, so code
  // that makes a header must not release that one.
  Headers().headers.push_back(this);
  zhost::detail::SetSessionId(this, std::string("header:") + id_.CastToCharPtr());
  Log("ZORCommandHeader", std::string("library=") + library_.CastToCharPtr() +
                              " class=" + commandClass_.CastToCharPtr());
}

ZORCommandHeader::~ZORCommandHeader() = default;

int ZORCommandHeader::GetHeaderCount(int) { return static_cast<int>(Headers().headers.size()); }

ZORCommandHeader* ZORCommandHeader::GetHeaderFromList(int index) {
  auto& headers = Headers().headers;
  // Indices start at 0; with three headers, 2 is the last valid index and 3 gives null.
  if (index < 0 || index >= static_cast<int>(headers.size())) return nullptr;
  return headers[index];
}

// When two headers share an id, the one registered first is returned.
ZORCommandHeader* ZORCommandHeader::GetHeaderFromList(const ZORString& id, int) {
  for (ZORCommandHeader* h : Headers().headers)
    if (h->id_ == id) return h;
  return nullptr;
}

void ZORCommandHeader::Log(const char* operation, const std::string& detail) {
  zhost::detail::AppendLog("command", operation, this, detail);
}

void ZORCommandHeader::BecomeAvailable() {
  // A locked header stays unavailable, and the request is not remembered for the time after the
  // lock.
  if (!locked_) available_ = true;
  Log("BecomeAvailable", available_ ? "available" : "locked");
}

void ZORCommandHeader::BecomeUnavailable() {
  available_ = false;
  Log("BecomeUnavailable");
}

void ZORCommandHeader::SetLockUnavailable(int lock) {
  // A nonzero value locks the header and makes it unavailable. Zero unlocks it and makes it
  // available at once, even if BecomeUnavailable was called before the lock.
  locked_ = lock != 0;
  available_ = !locked_;
  Log("SetLockUnavailable", std::to_string(lock));
}

void ZORCommandHeader::SetArgument(void* argument) {
  argument_ = argument;
  Log("SetArgument", argument ? "set" : "null");
}

// Answers null when a fault is injected, when no creator is known for the class name or when the
// creator makes nothing; in these cases no graph is built and no object is kept.
ZORBaseUnknown* ZORCommandHeader::StartCommand() {
  Log("StartCommand", commandClass_.CastToCharPtr());
  if (Refused(zhost::detail::Injected("header.startCommand", this))) return nullptr;
  ZORCommandCreator create = ZORFindCommand(commandClass_.CastToCharPtr());
  if (!create) return nullptr;
  if (Refused(zhost::detail::Injected("command.create", commandClass_.CastToCharPtr())))
    return nullptr;
  ZORBaseUnknown* made = create(argument_);
  if (!made) return nullptr;
  if (auto* command = dynamic_cast<ZORCommand*>(made)) {
    // The graph must exist before the selection is offered, because the selection goes to agents
    // of the current state, which the graph sets up.
    command->BuildGraph();
    // A state command's selection clients take the current selection.
    if (auto* stateCommand = dynamic_cast<ZORStateCommand*>(command))
      ZORDialogEngine::ValueCSOClients(stateCommand);
  } else
    Headers().started.push_back(made);
  // No reference is added for the caller. An object that is not a command belongs to the session's
  // started list, while a command is not recorded here.
  return made;
}

ZORMetaClass* ZORCommandHeader::MetaObject() {
  // Made at the first call and then shared for the life of the process, across sessions.
  static ZORMetaClass* meta =
      fct_RetrieveMetaObject("ZORCommandHeader", ZORTypeDescription, ZORBaseUnknown::MetaObject(),
                             nullptr, "ZORHost", sizeof(ZORCommandHeader));
  return meta;
}

ZORString ZORCommandHeader::GetResourceFile(int) const { return ZORString(""); }
