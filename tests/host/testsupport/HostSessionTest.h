#pragma once
// Fixture of the frame, dialog and visualisation tests: a session per test;
// at the end no escaped error (unless the test says so), and once the
// session is closed the live count is back where it started.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "object/ZORNativeObject.h"
#include "path/ZORPathElement.h"
#include "zhost/Errors.h"
#include "zhost/LiveObjects.h"
#include "zhost/Log.h"
#include "zhost/Session.h"

// A plain model object of a given late type.
class Thing : public ZORNativeObject {
public:
  explicit Thing(const char* lateType = "Thing") : ZORNativeObject(lateType) {}

protected:
  ~Thing() override = default;
};

class HostSessionTest : public ::testing::Test {
protected:
  void SetUp() override {
    liveAtStart_ = zhost::LiveObjects();
    session_.emplace();
  }
  void TearDown() override {
    EXPECT_EQ(zhost::Errors().escaped, expectedEscaped_);
    session_.reset();
    EXPECT_EQ(zhost::LiveObjects(), liveAtStart_);
  }
  // A new path [elements...] owned by the caller.
  static ZORPathElement* PathOf(std::initializer_list<ZORBaseUnknown*> elements) {
    auto* path = new ZORPathElement();
    for (ZORBaseUnknown* e : elements)
      path->AddChildElement(e);
    return path;
  }
  // The logged operations of `area`, in order, as "operation target detail".
  static std::vector<std::string> LogOf(const std::string& area) {
    std::vector<std::string> out;
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.area == area) out.push_back(e.operation + " " + e.target + " " + e.detail);
    return out;
  }
  std::optional<zhost::Session> session_;
  long liveAtStart_ = 0;
  int expectedEscaped_ = 0;
};
