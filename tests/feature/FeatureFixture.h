#pragma once
// Session fixture of the measure feature tests: a part document with two
// pads and an axis system, inertia measures made from the start-up, and a
// check that the test leaves the live-object count where it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ZORMeasureInertiaCreation.h"
#include "ZORQelMeasFeatServices.h"
#include "feature/ZORISpecObject.h"
#include "feature/ZORSpecFeatureObject.h"
#include "frame/ZORFrmLayout.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxValue.h"
#include "knowledge/ZORIParmPublisher.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORMeasureObjects.h"
#include "measure/ZORSiMeasureItemType.h"
#include "modeler/ZORPolyShapes.h"
#include "partdesign/ZORIPrtPart.h"
#include "path/ZORPathElement.h"
#include "product/ZORIContainer.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Features.h"
#include "zhost/Frame.h"
#include "zhost/LiveObjects.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/OpenDocuments.h"
#include "zhost/Session.h"
#include "support/PathAliases.h"
#include "support/PublishedValue.h"

using testsupport::Aliases;

class FeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The session's layout and its own window live until the session closes.
    ZORFrmLayout::GetCurrentLayout();
    live_ = zhost::LiveObjects();
    doc_ = Doc("ZORPart");
    body_ = zhost::MainBody(doc_);
    pad1_ = zhost::AddPad(body_, Box(0, 0, 0, 10, 20, 30));
    pad2_ = zhost::AddPad(body_, Box(100, 0, 0, 10, 10, 10));
    axis_ = zhost::AddAxisSystem(body_, ZORMathAxis());
  }
  void TearDown() override {
    paths_.clear();
    for (auto it = docs_.rbegin(); it != docs_.rend(); ++it) zhost::CloseDocument(*it);
    for (const std::string& f : files_) std::filesystem::remove(f);
    EXPECT_EQ(zhost::Errors().escaped, 0);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  ZORDocument* Doc(const char* type) {
    docs_.push_back(zhost::NewDocument(type));
    return docs_.back();
  }
  static ZORPolyGeometry Box(double x0, double y0, double z0, double dx, double dy, double dz) {
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Box({x0, y0, z0}, dx, dy, dz, g), S_OK);
    return g;
  }
  // A new inertia measure of the document as its interface.
  ZORISiMeasureInertia_var NewInertia(ZORDocument* doc = nullptr) {
    return ZORISiMeasureInertia_var(zhost::NewMeasure(doc ? doc : doc_, "MEASURE_INERTIA"));
  }
  ZORISiMeasure_var NewGeneric(ZORDocument* doc = nullptr) {
    return ZORISiMeasure_var(zhost::NewMeasure(doc ? doc : doc_, "MEASURE"));
  }
  // An inertia volume measure of `paths` as the interactive command keeps it
  // before its first update: zero values and the default customization, its
  // selection set and its watched features subscribed. Null when the creation
  // or the selection is refused.
  static ZORISiMeasureInertia_var NewKeptVolumeMeasure(const char* productName,
                                                       const char* leafName,
                                                       ZORPathElement** paths, int count) {
    const double z[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const int custom[13] = {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    ZORISiMeasureInertia_var measure;
    if (CreateMeasureInertiaFeature("InertiaVolume", productName, leafName, paths, count, nullptr,
                                    0, ItemVolume, 0, 0, 0, 0, z, z, z, z, z, z, z, z, z, custom,
                                    measure, 0) != S_OK ||
        measure->SetSelection(paths, count) != S_OK)
      return nullptr;
    measure->RebuildSpecObjListAndSubscribe();
    return measure;
  }
  // An inertia volume measure of `path` with every value chosen and the axis
  // system at `axisPath` as reference, as the interactive command keeps it
  // before its first update. Null when the creation is refused.
  static ZORISiMeasureInertia_var NewKeptMeasureOfEveryValue(ZORPathElement* path,
                                                             ZORPathElement* axisPath) {
    const double z[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int custom[13];
    std::fill(custom, custom + 13, 1);
    custom[0] = 0;
    ZORISiMeasureInertia_var measure;
    EXPECT_EQ(CreateMeasureInertiaFeature("InertiaVolume", "Product1", "Part1", &path, 1, axisPath,
                                          0, ItemVolume, 0, 0, 0, 0, z, z, z, z, z, z, z, z, z,
                                          custom, measure, 0),
              S_OK);
    if (!measure) return nullptr;
    EXPECT_EQ(measure->SetSelection(&path, 1), S_OK);
    measure->RebuildSpecObjListAndSubscribe();
    return measure;
  }
  // The measure told it is stale: the next update measures it again.
  static void SetStale(ZORISiMeasureInertia* measure) {
    ZORISpecObject_var f(measure);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
  }
  // The update of the measures kept in `doc`; a part document's for its part `part`.
  static ZORResult UpdateMeasuresOf(ZORDocument* doc, ZORPartObject* part = nullptr) {
    ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc)));
    ZORBaseUnknown* updated = nullptr;
    if (part) updated = &static_cast<ZORBaseUnknown&>(static_cast<ZORIPrtPart&>(*part));
    return ZORQelMeasFeatServices::UpdateMeasures(c, updated);
  }
  // A path kept for the test (released at its end).
  ZORPathElement* Keep(ZORPathElement* path) {
    paths_.emplace_back(path);
    if (path) path->Release();
    return path;
  }
  ZORPathElement* PathTo(ZORBaseUnknown* object) { return Keep(zhost::PathTo(object)); }
  // A path of the given elements, top first.
  ZORPathElement* PathOf(std::initializer_list<ZORBaseUnknown*> elements) {
    ZORPathElement* p = Keep(new ZORPathElement());
    for (ZORBaseUnknown* e : elements) p->AddChildElement(e);
    return p;
  }
  // Saves each document to its file (the product last), lets go of the kept
  // paths and of `editor`, closes the documents newest first and loads the last
  // file back into `back`. The `reopened` documents the load opens join docs_.
  void SaveCloseReload(std::initializer_list<std::pair<ZORDocument*, std::string>> saved,
                       ZORFrmEditor*& editor, std::size_t reopened, ZORDocument*& back) {
    std::string message;
    for (const auto& [doc, file] : saved)
      ASSERT_EQ(zhost::SaveDocument(doc, file, &message), S_OK) << message;
    paths_.clear();
    zhost::CloseEditor(std::exchange(editor, nullptr));
    for (auto it = std::rbegin(saved); it != std::rend(saved); ++it) {
      zhost::CloseDocument(it->first);
      docs_.erase(std::find(docs_.begin(), docs_.end(), it->first));
    }
    const std::size_t open = zhost::OpenDocuments().size();
    back = nullptr;
    ASSERT_EQ(zhost::LoadDocument(std::rbegin(saved)->second, back, &message), S_OK) << message;
    ASSERT_EQ(zhost::OpenDocuments().size(), open + reopened);
    for (std::size_t k = open; k < open + reopened; ++k)
      docs_.push_back(zhost::OpenDocuments()[k]);
  }
  std::string TempFile(const std::string& name) {
    std::string f = (std::filesystem::temp_directory_path() /
                     ("zor_feature_" + std::to_string(::getpid()) + "_" + name))
                        .string();
    files_.push_back(f);
    return f;
  }
  // The calls of `operation` logged since the log was last cleared (those on
  // `target` only, when one is given).
  static int Logged(const std::string& operation, ZORBaseUnknown* target = nullptr) {
    int n = 0;
    const std::string id = target ? zhost::SessionId(ZORIdentityOf(target)) : "";
    for (const zhost::LogEntry& e : zhost::Log())
      n += e.operation == operation && (!target || e.target == id);
    return n;
  }
  // The SI value of the measure's published parameter `name` (NaN when missing).
  static double PublishedValue(ZORBaseUnknown* measure, const std::string& name) {
    return testsupport::PublishedValue(measure, name);
  }

  zhost::Session session_;
  long live_ = 0;
  std::vector<ZORDocument*> docs_;
  std::vector<ZORPathElement_var> paths_;
  std::vector<std::string> files_;
  ZORDocument* doc_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORFeatureObject* pad1_ = nullptr;
  ZORFeatureObject* pad2_ = nullptr;
  ZORFeatureObject* axis_ = nullptr;
};
