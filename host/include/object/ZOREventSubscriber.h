#pragma once
#include "object/ZORBaseUnknown.h"

class ZOREventSubscriber;

// Id of a registered callback; 0 is no callback.
using ZORCallback = unsigned long;
// A subscriber's method called on an event: event name, publisher (as given
// to ZORDispatchCallbacks), notification (may be null), the data given at
// registration, and the callback's id.
using ZORSubscriberMethod = void (ZOREventSubscriber::*)(const char* event,
                                                         ZORBaseUnknown* publisher,
                                                         ZORBaseUnknown* notification, void* data,
                                                         ZORCallback callback);

// An object that subscribes to events of publishers. Publishers are compared
// by identity, so a callback registered on an object is reached when the
// event is published through any of its interfaces.
class ZOR_HOST_EXPORT ZOREventSubscriber : public virtual ZORBaseUnknown {
 public:
  // Metaclass of the class (the base metaclass of subscriber extensions).
  static ZORMetaClass* MetaObject();
  // Registers `method` of this subscriber for `event` of `publisher`.
  // Answers its id; an identical registration (same publisher identity, event,
  // method and data) is ignored and answers the first id. Null publisher or
  // event, or null method: 0.
  ZORCallback AddCallback(ZORBaseUnknown* publisher, const char* event, ZORSubscriberMethod method,
                          void* data = nullptr);
  template <class T>
  ZORCallback AddCallback(ZORBaseUnknown* publisher, const char* event,
                          void (T::*method)(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                            ZORCallback),
                          void* data = nullptr) {
    return AddCallback(publisher, event, static_cast<ZORSubscriberMethod>(method), data);
  }
  // Removes one callback of this subscriber (an unknown id is ignored).
  void RemoveCallback(ZORCallback callback);
  // Removes every callback of this subscriber on `publisher` (by identity).
  void RemoveSubscriberCallbacks(ZORBaseUnknown* publisher);

 protected:
  ZOREventSubscriber() = default;
  // Removes every callback of the subscriber.
  ~ZOREventSubscriber() override;
};

// Publishes `event` of `publisher`: calls, synchronously and in registration
// order, every callback registered for it (publisher by identity) when the
// dispatch starts. A callback added during the dispatch is not called by it;
// one removed during it is not called after. A ZORError escaping a callback is
// caught, flushed, counted as escaped (zhost::Errors) and logged ("object",
// "escaped", publisher, event); the dispatch goes on. Answers the number of
// callbacks called.
ZOR_HOST_EXPORT int ZORDispatchCallbacks(ZORBaseUnknown* publisher, const char* event,
                                         ZORBaseUnknown* notification = nullptr);
