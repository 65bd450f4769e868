#pragma once
// Session fixture of the computation-driver tests: small product documents of
// boxes and plates (mm), closed at the end; the live-object count and the
// escaped-error count are checked when each test ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelPathUtilsIn.h"
#include "frame/ZORApplicationFrame.h"
#include "math/ZORMathTransformation.h"
#include "modeler/ZORPolyShapes.h"
#include "path/ZORPathElement.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Idle.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "ZORQelRepPaths.h"

// The only-shown option is process-wide: put back as found, whatever happens.
struct RestoreOnlyShownOption {
  int option = ZORQelPathUtilsIn::_MeasureWithOnlyShownElement;
  int status = ZORQelPathUtilsIn::_OnlyShownStatusSetThoughUI;
  ~RestoreOnlyShownOption() {
    ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = option;
    ZORQelPathUtilsIn::_OnlyShownStatusSetThoughUI = status;
  }
};

class DriverTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The main window (which the driver's notices go over) and the layout
    // with its navigation window, viewer and viewpoint (which the rep paths
    // are generated in) live as long as the session: they are made before
    // the count is taken.
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    MEAS_GetViewPoint();
    MEAS_GetViewer();
    live_ = zhost::LiveObjects();
  }
  void TearDown() override {
    assembly_.reset();
    for (ZORPathElement* p : paths_)
      p->Release();
    for (auto it = docs_.rbegin(); it != docs_.rend(); ++it)
      zhost::CloseDocument(*it);
    zhost::RunIdle();
    EXPECT_EQ(zhost::Errors().escaped, 0);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }

  ZORDocument* Doc(const char* type) {
    docs_.push_back(zhost::NewDocument(type));
    return docs_.back();
  }
  // A part document whose main body holds one box [x0, x0 + dx] × ... (mm).
  ZORDocument* BoxPart(double x0, double y0, double z0, double dx, double dy, double dz,
                       double density) {
    ZORDocument* doc = Doc("ZORPart");
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Box({x0, y0, z0}, dx, dy, dz, g), S_OK);
    zhost::AddPad(zhost::MainBody(doc), std::move(g));
    if (density > 0) zhost::SetMaterial(zhost::PartOf(doc), density);
    return doc;
  }
  // A cube of side 100 mm centred at the part's origin.
  ZORDocument* Cube(double density) { return BoxPart(-50, -50, -50, 100, 100, 100, density); }

  // Paths are released at the end of the test.
  ZORPathElement* Keep(ZORPathElement* path) {
    EXPECT_NE(path, nullptr);
    if (path) paths_.push_back(path);
    return path;
  }
  ZORMeasureInertiaAssembly& Assembly() {
    if (!assembly_) assembly_ = std::make_unique<ZORMeasureInertiaAssembly>();
    return *assembly_;
  }

  // The driver as the interactive command calls it: every flag on, real
  // densities, equivalents used, granularity 1.
  ZORResult Measure(ZORPathElement* path, int planar = 0, int realDensity = 1,
                    int repPathRequired = 1) {
    return ComputeInertiaFromPath(path, &Assembly(), &status_, &type_, 1, 1, 1, 1, 1, 1, 1, planar,
                                  realDensity, repPathRequired);
  }

  static ZORMathTransformation Translation(double x, double y, double z) {
    const double c[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z};
    return ZORMathTransformation(c);
  }

  zhost::Session session_;
  long live_ = 0;
  std::vector<ZORDocument*> docs_;
  std::vector<ZORPathElement*> paths_;
  std::unique_ptr<ZORMeasureInertiaAssembly> assembly_;
  int status_ = -7;
  ZORSiMeasureItemType type_ = ItemSurface;
};
