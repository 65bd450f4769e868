// The measure cursors: the plain cursor put back on every viewer that can
// show one, and the measure cursors by kind and by kind of measurable.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZORMeasCursor.h"
#include "frame/ZORFrmLayout.h"
#include "frame/ZORFrmWindow.h"
#include "visu/ZORViewer.h"
#include "zhost/Errors.h"
#include "zhost/Frame.h"
#include "zhost/LiveObjects.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"
#include "zhost/WindowViewers.h"

namespace {

class MeasCursor : public ::testing::Test {
protected:
  void SetUp() override {
    live_ = zhost::LiveObjects();
    session_.emplace();
    // The default window (current and active) and a mock-up window.
    graphic = ZORFrmLayout::GetCurrentLayout()->GetCurrentWindow();
    mockup = zhost::AddWindow("ZORVYXWindow");
  }
  void TearDown() override {
    EXPECT_EQ(zhost::Errors().escaped, 0);
    session_.reset();
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  // Every cursor id sent, in order, as "<window>=<id>".
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const zhost::LogEntry& e : zhost::Log()) {
      if (e.area != "visu" || e.operation != "SetCursor") continue;
      const std::string who = e.target == zhost::SessionId(graphic->GetViewer()) ? "graphic" : "mockup";
      out.push_back(who + "=" + e.detail.substr(e.detail.find('=') + 1));
    }
    return out;
  }
  void Clear() const { zhost::ClearLog(); }
  ZORFrmWindow* graphic = nullptr;
  ZORFrmWindow* mockup = nullptr;

private:
  std::optional<zhost::Session> session_;
  long live_ = 0;
};

TEST_F(MeasCursor, ResetReachesEveryWindowThenTheActiveMockupThenTheCurrentViewer) {
  ZORViewer* graphicViewer = graphic->GetViewer();
  ZORViewer* mockupViewer = mockup->GetViewer();
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      // Windows in order, the active window only when it is a mock-up
      // window, then the current viewer: a viewer may hear it twice.
      {"graphic active", [] {}, {"graphic=1", "mockup=1", "graphic=1"}},
      {"mock-up active", [&] { zhost::SetActiveWindow(mockup); },
       {"graphic=1", "mockup=1", "mockup=1", "graphic=1"}},
      {"mock-up active and current", [&] { zhost::SetCurrentWindow(mockup); },
       {"graphic=1", "mockup=1", "mockup=1", "mockup=1"}},
      {"no main window", [&] { zhost::SetMainWindowPresent(false); },
       {"graphic=1", "mockup=1", "mockup=1"}},
      {"mock-up without viewer", [&] {
         zhost::SetMainWindowPresent(true);
         zhost::SetWindowViewerPresent(mockup, false);
       },
       {"graphic=1"}},
      {"no layout", [&] { zhost::SetLayoutPresent(false); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    graphicViewer->SetCursor(17);
    mockupViewer->SetCursor(17);
    Clear();
    ResetCursor(0);
    EXPECT_EQ(Sent(), c.sent);
  }
  // The argument is not read.
  zhost::SetLayoutPresent(true);
  zhost::SetWindowViewerPresent(mockup, true);
  for (unsigned int plain : {0u, 1u, 7u}) {
    graphicViewer->SetCursor(17);
    mockupViewer->SetCursor(17);
    ResetCursor(plain);
    EXPECT_EQ(graphicViewer->GetCursor(), 1u);
    EXPECT_EQ(mockupViewer->GetCursor(), 1u);
  }
}

TEST_F(MeasCursor, KindsGiveTheirViewerIdsOnTheCurrentViewerOnly) {
  // Kinds 0 to 12 by table, 13 to 45 are kind + 20 (33 to 65).
  const unsigned int firstKinds[13] = {16, 17, 20, 21, 22, 23, 24, 1, 15, 4, 18, 19, 1};
  ZORViewer* viewer = graphic->GetViewer();
  unsigned int previous = viewer->GetCursor();
  for (int kind = 0; kind <= 45; ++kind) {
    SCOPED_TRACE(kind);
    const unsigned int id = kind <= 12 ? firstKinds[kind] : static_cast<unsigned int>(kind + 20);
    EXPECT_EQ(SetCursor(ZORMeasCursorType(kind)), previous); // the viewer's answer
    EXPECT_EQ(viewer->GetCursor(), id);
    previous = id;
  }
  EXPECT_EQ(mockup->GetViewer()->GetCursor(), 1u);
  // A kind without a cursor of its own changes nothing and answers 1.
  for (int kind : {-1, 46, 1000}) {
    EXPECT_EQ(SetCursor(ZORMeasCursorType(kind)), 1u);
    EXPECT_EQ(viewer->GetCursor(), 65u);
  }
  // Without a current viewer: 1, nothing sent.
  zhost::SetWindowViewerPresent(graphic, false);
  Clear();
  EXPECT_EQ(SetCursor(MeasCursorMeasurable), 1u);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MeasCursor, MeasurableKindsGiveTheSameThirtyThreeIds) {
  struct Row {
    int name;
    unsigned int type0, type1flag1, type1other;
  };
  const Row rows[] = {
      {2, 43, 54, 65}, {3, 37, 48, 59}, {4, 34, 45, 56}, {5, 36, 47, 58},
      {6, 35, 46, 57}, {7, 33, 44, 55}, {8, 40, 51, 62}, {9, 39, 50, 61},
      {10, 38, 49, 60}, {11, 41, 52, 63}, {12, 42, 53, 64},
  };
  ZORViewer* viewer = graphic->GetViewer();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    for (int flag : {0, 1, 2}) {
      SetCursor(ZORMeasurableName(r.name), ZORSiMeasureType(0), flag);
      EXPECT_EQ(viewer->GetCursor(), r.type0); // the flag matters for type 1 only
    }
    SetCursor(ZORMeasurableName(r.name), ZORSiMeasureType(1), 1);
    EXPECT_EQ(viewer->GetCursor(), r.type1flag1);
    for (int flag : {0, 2}) {
      SetCursor(ZORMeasurableName(r.name), ZORSiMeasureType(1), flag);
      EXPECT_EQ(viewer->GetCursor(), r.type1other);
    }
  }
  // No cursor for other names or types, nor without a current viewer.
  viewer->SetCursor(1);
  Clear();
  SetCursor(ZORMeasurableName(1), ZORSiMeasureType(0), 0);
  SetCursor(ZORMeasurableName(13), ZORSiMeasureType(1), 1);
  SetCursor(ZORMeasurableName(2), ZORSiMeasureType(2), 1);
  SetCursor(ZORMeasurableName(2), ZORSiMeasureType(-1), 1);
  zhost::SetWindowViewerPresent(graphic, false);
  SetCursor(ZORMeasurableName(2), ZORSiMeasureType(0), 0);
  EXPECT_TRUE(Sent().empty());
}

} // namespace
