// Event subscribers: registration, synchronous dispatch and its rules.
#include <string>
#include <vector>

#include "ObjectTestSupport.h"
#include "object/ZOREventSubscriber.h"
#include "zhost/Log.h"

namespace {

// Exercises callbacks that subscribers register on a publisher for a named event: call order,
// repeated registration, changes made during a dispatch, removal and escaped errors. A test
// registers Recorder methods with AddCallback, runs ZORDispatchCallbacks, then checks both the
// returned count and the text the callbacks left in g_calls. That vector is shared by the whole
// program, so SetUp empties it before each test, and tests that compare two dispatches clear it in
// between.
std::vector<std::string> g_calls;

class Recorder : public ZOREventSubscriber {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  // The data pointer is read back as a std::string, so a registration that passes data must give
  // the address of a std::string that is still alive at dispatch. With data "d", recorder "a" logs
  // "a:changed:d"; with null data it logs "a:changed".
  void OnEvent(const char* event, ZORBaseUnknown*, ZORBaseUnknown*, void* data, ZORCallback) {
    g_calls.push_back(name_ + ":" + event + (data ? ":" + *static_cast<std::string*>(data) : ""));
    // The hook runs after the entry is logged, so what it does to registrations cannot hide this
    // call. It is tested first because calling an empty std::function throws.
    if (onCall) onCall();
  }
  void Fails(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback) {
    // Logged before the throw, so the test can see that the callback ran although it did not
    // return.
    g_calls.push_back(name_ + ":fails");
    throw ZORError("callback failed");
  }
  std::function<void()> onCall;

 private:
  std::string name_;
};

class EventSubscriber : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    g_calls.clear();
    publisher_ = new TestNative("Pad");
    a_ = new Recorder("a");
    b_ = new Recorder("b");
  }
  void TearDown() override {
    // A test may release a subscriber itself and set the pointer to null, as the removal test does
    // with b_; the check avoids a second release.
    if (a_) a_->Release();
    if (b_) b_->Release();
    publisher_->Release();
    ObjectTest::TearDown();
  }
  ZORBaseUnknown* publisher_ = nullptr;
  Recorder* a_ = nullptr;
  Recorder* b_ = nullptr;
};

TEST_F(EventSubscriber, CallsInRegistrationOrderThroughAnyInterfaceOfThePublisher) {
  std::string data = "d";
  // b_ registers before a_ although it was created second, so the expected order can come from
  // registration alone.
  b_->AddCallback(publisher_, "changed", &Recorder::OnEvent);
  a_->AddCallback(publisher_, "changed", &Recorder::OnEvent, &data);
  a_->AddCallback(publisher_, "deleted", &Recorder::OnEvent);
  auto* other = new TestNative("Pad");
  // Same late type and same event on another object: its absence from the count shows that
  // publishers are matched by object, not by type.
  a_->AddCallback(other, "changed", &Recorder::OnEvent);

  // Published through a built-in interface: the publisher is the same object.
  ZORITestName* name = Query<ZORITestName>(publisher_);
  EXPECT_EQ(ZORDispatchCallbacks(name, "changed"), 2);
  name->Release();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b:changed", "a:changed:d"}));
  other->Release();
}

TEST_F(EventSubscriber, IdenticalRegistrationIsIgnored) {
  std::string data = "d";
  ZORCallback first = a_->AddCallback(publisher_, "changed", &Recorder::OnEvent);
  EXPECT_NE(first, 0u);
  EXPECT_EQ(a_->AddCallback(publisher_, "changed", &Recorder::OnEvent), first);
  ZORCallback withData = a_->AddCallback(publisher_, "changed", &Recorder::OnEvent, &data);
  EXPECT_NE(withData, first);  // other data: another registration
  // A null publisher or a null event name is refused with id 0, which is why a real id is checked
  // above to be nonzero.
  EXPECT_EQ(a_->AddCallback(nullptr, "changed", &Recorder::OnEvent), 0u);
  EXPECT_EQ(a_->AddCallback(publisher_, nullptr, &Recorder::OnEvent), 0u);
  // Two calls, one without data and one with it; the repeated registration added none.
  EXPECT_EQ(ZORDispatchCallbacks(publisher_, "changed"), 2);
}

TEST_F(EventSubscriber, AddedDuringADispatchWaitsRemovedDuringItIsNotCalled) {
  std::string late = "late";
  ZORCallback bId = 0;
  bool first = true;
  a_->onCall = [&] {
    // The second dispatch calls this hook again; the flag keeps it from changing the registrations
    // twice.
    if (!first) return;
    first = false;
    b_->RemoveCallback(bId);
    b_->AddCallback(publisher_, "changed", &Recorder::OnEvent, &late);
  };
  a_->AddCallback(publisher_, "changed", &Recorder::OnEvent);
  bId = b_->AddCallback(publisher_, "changed", &Recorder::OnEvent);
  // Only a_ is counted: b_'s first registration is removed before its turn, and the one added in
  // its place waits for the next dispatch.
  EXPECT_EQ(ZORDispatchCallbacks(publisher_, "changed"), 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:changed"}));
  g_calls.clear();
  EXPECT_EQ(ZORDispatchCallbacks(publisher_, "changed"), 2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:changed", "b:changed:late"}));
}

TEST_F(EventSubscriber, RemovalByIdByPublisherAndByDestruction) {
  auto* other = new TestNative("Pad");
  ZORCallback id = a_->AddCallback(publisher_, "changed", &Recorder::OnEvent);
  a_->AddCallback(publisher_, "deleted", &Recorder::OnEvent);
  a_->AddCallback(other, "changed", &Recorder::OnEvent);
  b_->AddCallback(publisher_, "changed", &Recorder::OnEvent);

  b_->RemoveCallback(id);  // another subscriber's id: ignored
  EXPECT_EQ(ZORDispatchCallbacks(publisher_, "changed"), 2);
  a_->RemoveCallback(id);
  EXPECT_EQ(ZORDispatchCallbacks(publisher_, "changed"), 1);
  // Takes away what a_ still has on this publisher, the "deleted" callback, and leaves its
  // callback on the other publisher, which the two dispatches below confirm.
  a_->RemoveSubscriberCallbacks(publisher_);
  EXPECT_EQ(ZORDispatchCallbacks(publisher_, "deleted"), 0);
  EXPECT_EQ(ZORDispatchCallbacks(other, "changed"), 1);

  b_->Release();  // a subscriber takes its callbacks with it
  b_ = nullptr;
  EXPECT_EQ(ZORDispatchCallbacks(publisher_, "changed"), 0);
  other->Release();  // and so does a publisher
  g_calls.clear();
  // The new object may be given the address of the one just destroyed, so a registration left
  // behind under that address would be called here.
  auto* next = new TestNative("Pad");
  EXPECT_EQ(ZORDispatchCallbacks(next, "changed"), 0);
  next->Release();
}

TEST_F(EventSubscriber, AnEscapedErrorIsCaughtCountedAndTheDispatchGoesOn) {
  a_->AddCallback(publisher_, "changed", &Recorder::Fails);
  b_->AddCallback(publisher_, "changed", &Recorder::OnEvent);
  // Counts are compared as differences, so errors counted earlier do not matter.
  zhost::ErrorCounts before = zhost::Errors();
  // The callback that threw is counted as called, and b_ after it is still reached.
  EXPECT_EQ(ZORDispatchCallbacks(publisher_, "changed"), 2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:fails", "b:changed"}));
  zhost::ErrorCounts after = zhost::Errors();
  EXPECT_EQ(after.escaped - before.escaped, 1);
  EXPECT_EQ(after.flushed - before.flushed, 1);
  EXPECT_EQ(after.dropped, before.dropped);
  ASSERT_FALSE(zhost::Log().empty());
  EXPECT_EQ(zhost::Log().back().operation, "escaped");
  EXPECT_EQ(zhost::Log().back().detail, "changed: callback failed");
  expectedEscaped_ = 1;
}

}  // namespace
