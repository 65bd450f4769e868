/*
 * Keeps a process-wide table of callbacks and calls those that match a publisher and an event.
 * Publishers are filed by identity, so registering through a tie or through the object comes to
 * the same. The table holds bare pointers: entries leave it when their subscriber or publisher is
 * destroyed. Dispatch works from a list of ids, so callbacks may change the table while it runs.
 */
#include "object/ZOREventSubscriber.h"

#include <map>
#include <string>
#include <vector>

#include "object/ObjectModel.h"
#include "object/ZORError.h"
#include "zhost/Errors.h"
#include "zhost/Log.h"

namespace {

struct Callback {
  ZOREventSubscriber* subscriber;
  const ZORBaseUnknown* publisher;  // identity
  std::string event;
  ZORSubscriberMethod method;
  void* data;
};

// Process lifetime: subscribers may outlive a session. Keyed by id, which
// grows with registration, so iteration follows registration order.
std::map<ZORCallback, Callback>& Callbacks() {
  static auto* callbacks = new std::map<ZORCallback, Callback>;
  return *callbacks;
}

}  // namespace

ZORCallback ZOREventSubscriber::AddCallback(ZORBaseUnknown* publisher, const char* event,
                                            ZORSubscriberMethod method, void* data) {
  ZORBaseUnknown* identity = ZORIdentityOf(publisher);
  if (!identity || !event || !method) return 0;
  auto& callbacks = Callbacks();
  // Registering the same five values again returns the existing id, so the method is still called
  // once per event.
  for (const auto& [id, cb] : callbacks)
    if (cb.subscriber == this && cb.publisher == identity && cb.event == event &&
        cb.method == method && cb.data == data)
      return id;
  static ZORCallback nextId = 0;
  // Ids start at 1, which leaves 0 to report a refused registration.
  ZORCallback id = ++nextId;
  callbacks.emplace(id, Callback{this, identity, event, method, data});
  return id;
}

void ZOREventSubscriber::RemoveCallback(ZORCallback callback) {
  auto& callbacks = Callbacks();
  auto it = callbacks.find(callback);
  // A subscriber can remove only its own callbacks; an unknown id or another subscriber's is
  // ignored.
  if (it != callbacks.end() && it->second.subscriber == this) callbacks.erase(it);
}

void ZOREventSubscriber::RemoveSubscriberCallbacks(ZORBaseUnknown* publisher) {
  // A null publisher removes nothing, since no callback is filed without an identity.
  const ZORBaseUnknown* identity = ZORIdentityOf(publisher);
  auto& callbacks = Callbacks();
  for (auto it = callbacks.begin(); it != callbacks.end();)
    it = it->second.subscriber == this && it->second.publisher == identity ? callbacks.erase(it)
                                                                            : std::next(it);
}

ZOREventSubscriber::~ZOREventSubscriber() {
  auto& callbacks = Callbacks();
  for (auto it = callbacks.begin(); it != callbacks.end();)
    it = it->second.subscriber == this ? callbacks.erase(it) : std::next(it);
}

// Without this, a new object placed at the same address would inherit the callbacks of the old
// one.
void ZORForgetPublisher(const ZORBaseUnknown* identity) {
  auto& callbacks = Callbacks();
  for (auto it = callbacks.begin(); it != callbacks.end();)
    it = it->second.publisher == identity ? callbacks.erase(it) : std::next(it);
}

int ZORDispatchCallbacks(ZORBaseUnknown* publisher, const char* event,
                         ZORBaseUnknown* notification) {
  const ZORBaseUnknown* identity = ZORIdentityOf(publisher);
  if (!identity || !event) return 0;
  // Ids are gathered first because a method may add or remove callbacks. With 1, 2 and 3 due, if 1
  // removes 2, then 1 and 3 are called and the result is 2. A callback added meanwhile waits for
  // the next dispatch.
  std::vector<ZORCallback> due;
  for (const auto& [id, cb] : Callbacks())
    if (cb.publisher == identity && cb.event == event) due.push_back(id);
  int called = 0;
  for (ZORCallback id : due) {
    auto& callbacks = Callbacks();
    auto it = callbacks.find(id);
    if (it == callbacks.end()) continue;  // removed during this dispatch
    // Copied, since the method may remove its own entry while it runs.
    Callback cb = it->second;
    // Counted before the call, so a method that throws is included.
    ++called;
    try {
      (cb.subscriber->*cb.method)(event, publisher, notification, cb.data, id);
    } catch (ZORError& error) {
      // Flushed here so that the error counts as escaped and not also as dropped. The loop then
      // goes on with the next callback; exceptions of other types leave the dispatch.
      error.Flush();
      zhost::detail::CountError(zhost::detail::ErrorEvent::Escaped);
      zhost::detail::AppendLog("object", "escaped", publisher,
                               std::string(event) + ": " + error.What());
    }
  }
  return called;
}
