#pragma once
// Fixture of the update, force-update and upgrade commands: a part document
// open in the editor with two pads, an inertia measure and a generic measure
// of the first pad in the measure container, the three commands started by
// name through command headers as the contextual menu starts them, and what
// reached each measure read back from the host's log.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ZORMeasUpdateState.h"
#include "ZORQelMeasFeatServices.h"
#include "command/ZORCommandHeader.h"
#include "feature/FeatureFixture.h"
#include "feature/ZORISpecObject.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORSO.h"
#include "measure/ZORISiMeasureItems.h"
#include "measure/ZORMeasureObjects.h"
#include "zhost/Dialog.h"
#include "zhost/Frame.h"
#include "zhost/GenericMeasures.h"
#include "zhost/Idle.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/System.h"
#include "zhost/Visu.h"

class UpdateCommandTest : public FeatureTest {
protected:
  using S = ZORQelMeasFeatServices;
  static constexpr double kPad1Volume = 6e-6; // 10 x 20 x 30 mm, in m3

  void SetUp() override {
    FeatureTest::SetUp();
    // The main window and the headers live as long as the session.
    const long before = zhost::LiveObjects();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    if (makeHeaders_) {
      new ZORCommandHeader("MeasureUpdate", "ZORQelInertia", "ZORQelUpdateCmd");
      new ZORCommandHeader("MeasureForceUpdate", "ZORQelInertia", "ZORQelForceUpdateCmd");
      new ZORCommandHeader("UpgradeMeasure", "ZORQelInertia", "ZORQelUpgradeCmd");
    }
    live_ += zhost::LiveObjects() - before;
    headers_ = ZORCommandHeader::GetHeaderCount();
    zhost::SetCatalogDirectory(TempFile("no_catalogs"));
    editor_ = zhost::OpenInEditor(doc_);
    // Nothing UI-active: a broken measure of the part then reads broken.
    zhost::SetUIActive(nullptr);
    container_ = zhost::MeasureContainer(doc_);
    inertia_ = Inertia(pad1_);
    generic_ = Generic(pad1_);
    zhost::ClearNotifications();
  }
  void TearDown() override {
    zhost::RunIdle();
    inertia_ = nullptr;
    generic_ = nullptr;
    zhost::SetMainWindowPresent(true);
    zhost::CloseEditor(editor_);
    // Headers made meanwhile also stay until the session closes.
    live_ += ZORCommandHeader::GetHeaderCount() - headers_;
    FeatureTest::TearDown();
  }

  // An inertia measure of the pad, measured and up to date.
  ZORISiMeasureInertia_var Inertia(ZORFeatureObject* pad) {
    ZORISiMeasureInertia_var m = NewInertia();
    ZORPathElement* path = PathTo(pad);
    EXPECT_EQ(m->SetSelection(&path, 1), S_OK);
    m->RebuildSpecObjListAndSubscribe();
    ZORISpecObject_var feature(m);
    S::SetMeasureNotUptodate(feature);
    EXPECT_EQ(feature->Update(), S_OK);
    return m;
  }
  // A generic measure of the pad with its stored stamps (or none), showing
  // one item.
  ZORISiMeasure_var Generic(ZORFeatureObject* pad, bool stamps = true) {
    ZORISiMeasure_var g = NewGeneric();
    EXPECT_EQ(g->SetSelection(1, PathTo(pad)), S_OK);
    EXPECT_EQ(S::SetSpecObjList_i(1, g, PathTo(pad), 0), S_OK);
    if (stamps) {
      EXPECT_EQ(S::SetUpdateStampList_i(1, g, PathTo(pad), 0), S_OK);
    }
    zhost::SetMeasureItems(g, 1);
    return g;
  }
  // Measured objects hidden while the measure sees only shown elements.
  void BreakInertia(ZORISiMeasureInertia_var& m) {
    ASSERT_EQ(S::SetMeasShownElemsStatus(m, 1), S_OK);
    ASSERT_TRUE(zhost::SetStoredShow(body_, true));
  }
  // Stamps stored, selection gone; a measure of one item.
  static void BreakGeneric(ZORISiMeasure_var& g) {
    ASSERT_EQ(g->SetSelection(1, nullptr), S_OK);
    zhost::SetMeasureKind(g, 0);
  }

  // The tree's paths of a measure and of the measure container.
  ZORPathElement* PathOfMeasure(ZORBaseUnknown* measure) {
    return PathOf({zhost::RootProduct(doc_), zhost::PartOf(doc_), Container(), measure});
  }
  ZORPathElement* PathOfContainer() {
    return PathOf({zhost::RootProduct(doc_), zhost::PartOf(doc_), Container()});
  }
  ZORBaseUnknown* Container() { return static_cast<ZORBaseUnknown*>(container_); }

  // Runs the command of the header as the menu does, with `selected` as the
  // current selection; the command ends at the next idle.
  void Run(const char* header, const std::vector<ZORPathElement*>& selected) {
    ZORCSO* cso = editor_->GetCSO();
    cso->Empty(0);
    for (ZORPathElement* p : selected)
      cso->AddElement(p);
    log_ = zhost::Log().size();
    ZORCommandHeader* h = ZORCommandHeader::GetHeaderFromList(ZORString(header), 1);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->StartCommand(), nullptr);
    zhost::RunIdle();
    cso->Empty(0);
  }

  // What reached the object since the last Run, in order: "PreUpdate",
  // "Update" and "ForceNewConfiguration" (feature modeler), "Build" (a
  // generic measure's rebuild), "Colour" (its items told of the new colour)
  // and "Redraw"; a call repeated in a row counts once (an inertia measure's
  // rebuild redraws it too).
  std::vector<std::string> Calls(ZORBaseUnknown* object) const {
    const std::string id = zhost::SessionId(object);
    // A broken measure's items are told their colour, the others are sent a
    // model modification naming the measure.
    std::vector<std::string> items;
    ZORISiMeasureItems_var measureItems(object);
    for (int k = 0; !!measureItems && k < measureItems->GetNbItems(); ++k) {
      ZORBaseUnknown* item = measureItems->GetItem(k);
      items.push_back(zhost::SessionId(item));
      item->Release();
    }
    auto isItem = [&](const std::string& target) {
      return std::find(items.begin(), items.end(), target) != items.end();
    };
    std::vector<std::string> out;
    const std::vector<zhost::LogEntry>& log = zhost::Log();
    for (size_t i = log_; i < log.size(); ++i) {
      const zhost::LogEntry& e = log[i];
      if ((e.area == "measure" && e.operation == "ZORSiMuModifyModelEvent" &&
           e.detail == "measure=" + id) ||
          (e.area == "visu" && e.operation == "DispatchNotification" && isItem(e.target)))
        if (out.empty() || out.back() != "Colour") out.push_back("Colour");
      if (e.target != id) continue;
      if ((e.area == "feature" && (e.operation == "PreUpdate" || e.operation == "Update" ||
                                   e.operation == "ForceNewConfiguration")) ||
          (e.area == "measure" && e.operation == "Build") ||
          (e.area == "visu" && e.operation == "Redraw"))
        if (out.empty() || out.back() != e.operation) out.push_back(e.operation);
    }
    return out;
  }
  // Which of the named objects received `operation` since the last Run, in
  // the order the calls came.
  std::vector<std::string>
  Order(const char* operation,
        std::initializer_list<std::pair<ZORBaseUnknown*, const char*>> named) const {
    std::vector<std::string> out;
    const std::vector<zhost::LogEntry>& log = zhost::Log();
    for (size_t i = log_; i < log.size(); ++i)
      for (const auto& [object, name] : named)
        if (log[i].operation == operation && log[i].target == zhost::SessionId(object))
          out.push_back(name);
    return out;
  }
  // What the commands told the user, as "<title> | <text> | <style>".
  static std::vector<std::string> Told() {
    std::vector<std::string> out;
    for (const zhost::Notification& n : zhost::Notifications()) {
      EXPECT_EQ(n.parent, "MainWindow");
      out.push_back(n.title + " | " + n.text + " | " + std::to_string(n.style));
    }
    zhost::ClearNotifications();
    return out;
  }
  static ZORMeasUpdateState State(ZORBaseUnknown* measure) {
    ZORMeasUpdateState s = ZORMeasUpToDate;
    S::CheckMeasureUpdateState(measure, s);
    return s;
  }
  static double Volume(ZORISiMeasureInertia_var& m) {
    double v = -1;
    m->GetVolume(v);
    return v;
  }
  // The first stored stamp of a measure (0 when it stores none).
  static int FirstStamp(ZORISiMeasureInertia_var& m) {
    ZORRawCollInt stamps;
    S::GetUpdateStampList(m, stamps);
    return stamps.Size() > 0 ? stamps[1] : 0;
  }
  static int FirstStamp(ZORISiMeasure_var& g) {
    ZORRawCollInt stamps;
    S::GetUpdateStampList_i(1, g, stamps);
    return stamps.Size() > 0 ? stamps[1] : 0;
  }
  static int UpToDate(ZORBaseUnknown* feature) {
    ZORISpecObject_var f(feature);
    return !f ? -1 : f->IsUpToDate();
  }

  static constexpr const char* kInertiaDelete =
      "ZORDlgMeasureInertiaDialog:Information | ZORDlgMeasureInertiaDialog:MeasureInertiaDelete | "
      "67108864";
  static constexpr const char* kItemDelete =
      "ZORDlgMeasureEdgeDialog:Information | ZORDlgMeasureEdgeDialog:MeasureItemDelete | 67108864";
  static constexpr const char* kNotPossible =
      "ZORDlgMeasureInertiaDialog:Information | "
      "ZORDlgMeasureInertiaDialog:MeasureUpdateNotPossible | 67108864";
  static constexpr const char* kUpdateError =
      "ZORDlgMeasureEdgeDialog:Information | ZORDlgMeasureEdgeDialog:MeasureUpdateError | "
      "268435456";

  bool makeHeaders_ = true; // the three headers of the commands, made at the start
  int headers_ = 0;
  ZORFrmEditor* editor_ = nullptr;
  ZORMeasureContainerObject* container_ = nullptr;
  ZORISiMeasureInertia_var inertia_;
  ZORISiMeasure_var generic_;
  size_t log_ = 0;
};
