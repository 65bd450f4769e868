#pragma once
// Test interfaces, native objects and the fixture shared by the object-model tests.
#include <gtest/gtest.h>

#include <string>

#include "object/ZORBaseUnknown.h"
#include "object/ZORNativeObject.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "zhost/Errors.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

// Answers who serves it.
class ZORITestWho : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORITestWho)
 public:
  virtual std::string Who() = 0;
};
template <class T>
class TIE_ZORITestWho : public ZORTie<ZORITestWho, T> {
 public:
  using ZORTie<ZORITestWho, T>::ZORTie;
  std::string Who() override { return this->Impl()->Who(); }
};
using ZORITestWho_var = ZORVar<ZORITestWho>;

// A second interface, to show one implementation serving two.
class ZORITestCounter : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORITestCounter)
 public:
  virtual std::string Who() = 0;
};
template <class T>
class TIE_ZORITestCounter : public ZORTie<ZORITestCounter, T> {
 public:
  using ZORTie<ZORITestCounter, T>::ZORTie;
  std::string Who() override { return this->Impl()->Who(); }
};

// Built into every TestNative.
class ZORITestName : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORITestName)
 public:
  virtual std::string Name() = 0;
};
template <class T>
class TIE_ZORITestName : public ZORTie<ZORITestName, T> {
 public:
  using ZORTie<ZORITestName, T>::ZORTie;
  std::string Name() override { return this->Impl()->Name(); }
};

class TestNative : public ZORImplements<ZORNativeObject, ZORITestName> {
 public:
  explicit TestNative(const char* lateType) : ZORImplements(lateType) {
    DeclareClassKind("TestNative");
  }
  std::string Name() override { return std::string("native ") + IsA(); }
};

// A native adding a second built-in interface on top of TestNative.
class TestWhoNative : public ZORImplements<TestNative, ZORITestWho> {
 public:
  explicit TestWhoNative(const char* lateType) : ZORImplements(lateType) {
    DeclareClassKind("TestWhoNative");
  }
  std::string Who() override { return "built-in"; }
};

// Every test runs in a session, releases what it made and leaves no escaped
// error unless it says so.
class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { liveAtStart_ = zhost::LiveObjects(); }
  void TearDown() override {
    EXPECT_EQ(zhost::Errors().escaped, expectedEscaped_);
    EXPECT_EQ(zhost::LiveObjects(), liveAtStart_);
  }
  zhost::Session session_;
  long liveAtStart_ = 0;
  int expectedEscaped_ = 0;
};

// QueryInterface of I, as a raw pointer with one reference (null when refused).
template <class I>
I* Query(ZORBaseUnknown* object) {
  void* out = nullptr;
  return ZOR_SUCCEEDED(object->QueryInterface(I::ClassName(), &out)) ? static_cast<I*>(out)
                                                                     : nullptr;
}
