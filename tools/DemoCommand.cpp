// zorhost demo: builds a small sample product, measures the root product with
// its sub-components through the engine's computation driver and prints what
// the inertia dialog would show.
//
// The sample (millimetres in the model, SI in the output):
//   Bracket   one part, two solid bodies: PartBody, a steel box 100 × 50 × 20
//             at the origin (7800 kg/m³), and Body.2, an aluminium box
//             50 × 50 × 50 at x = 100 (2700 kg/m³);
//   Pin       a steel box 20 × 20 × 100 standing on the origin, placed twice:
//             Pin.1 at (0, 200, 0), Pin.2 turned a quarter about x at
//             (100, 200, 0);
//   Motor     a box 80 × 80 × 120 at (300, 0, 0) whose part declares an
//             inertia equivalent (volume 7.68e-4 m³, 2.5 kg, centre (0, 0, 60),
//             matrix at G diag(0.004, 0.004, 0.002) kg·m²), which replaces its
//             geometry in the measurement;
//   Cover     a part whose geometrical set holds one planar skin 150 × 50 at
//             z = 60 (a surface item; the total sums the volumes only).
// The total has no bounding box: an assembly holding an inertia equivalent
// leaves it at 0, since the declared values carry no geometry.
#include <clocale>
#include <cstdio>
#include <cstring>

#include "DemoUpdateRoad.h"
#include "InertiaPrinter.h"
#include "ZorhostArguments.h"
#include "ZorhostSubcommand.h"
#include "math/ZORMathTransformation.h"
#include "modeler/ZORPolyShapes.h"
#include "path/ZORPathElement.h"
#include "zhost/Documents.h"
#include "zhost/Parameters.h"

namespace {

ZORPolyGeometry Box(double x0, double y0, double z0, double dx, double dy, double dz) {
  ZORPolyGeometry g;
  zhost::geom::Box({x0, y0, z0}, dx, dy, dz, g);
  return g;
}

ZORMathTransformation Placement(const double rows[9], double x, double y, double z) {
  const double c[12] = {rows[0], rows[1], rows[2], rows[3], rows[4], rows[5],
                        rows[6], rows[7], rows[8], x,       y,       z};
  return ZORMathTransformation(c);
}

constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr double kQuarterAboutX[9] = {1, 0, 0, 0, 0, -1, 0, 1, 0};

ZORDocument* NamedPart(const char* name) {
  ZORDocument* doc = zhost::NewDocument("ZORPart");
  zhost::SetAlias(zhost::PartOf(doc), name);
  zhost::SetAlias(zhost::RootProduct(doc), name);
  return doc;
}

// Builds the sample; answers its product document, with the part document
// of Bracket and the instance Pin.1.
ZORDocument* BuildSample(ZORDocument*& bracketDoc, ZORProductObject*& pin1) {
  ZORDocument* bracket = NamedPart("Bracket");
  ZORBodyObject* main = zhost::MainBody(bracket);
  zhost::AddPad(main, Box(0, 0, 0, 100, 50, 20));
  zhost::SetMaterial(main, 7800.0);
  ZORBodyObject* second = zhost::AddBody(zhost::PartOf(bracket));
  zhost::AddPad(second, Box(100, 0, 0, 50, 50, 50));
  zhost::SetMaterial(second, 2700.0);

  ZORDocument* pin = NamedPart("Pin");
  zhost::AddPad(zhost::MainBody(pin), Box(-10, -10, 0, 20, 20, 100));
  zhost::SetMaterial(zhost::PartOf(pin), 7800.0);

  ZORDocument* motor = NamedPart("Motor");
  zhost::AddPad(zhost::MainBody(motor), Box(-40, -40, 0, 80, 80, 120));
  zhost::EquivalentValues declared;
  declared.isVolume = true;
  declared.volume = 7.68e-4;
  declared.mass = 2.5;
  declared.cog[2] = 60.0;
  declared.matrixAtG[0] = declared.matrixAtG[1] = 0.004;
  declared.matrixAtG[2] = 0.002;
  zhost::DeclareEquivalent(zhost::PartOf(motor), declared);

  ZORDocument* cover = NamedPart("Cover");
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(cover), "HybridBody");
  const zhost::geom::Vec3 skin[4] = {{0, 0, 60}, {150, 0, 60}, {150, 50, 60}, {0, 50, 60}};
  ZORPolyGeometry plate;
  zhost::geom::Plate(skin, plate);
  zhost::AddFeature(set, "Extrude", std::move(plate));

  ZORDocument* product = zhost::NewDocument("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  zhost::SetAlias(root, "Demo");
  zhost::AddInstance(root, bracket);
  pin1 = zhost::AddInstance(root, pin, Placement(kIdentity, 0, 200, 0));
  zhost::AddInstance(root, pin, Placement(kQuarterAboutX, 100, 200, 0));
  zhost::AddInstance(root, motor, Placement(kIdentity, 300, 0, 0));
  zhost::AddInstance(root, cover);
  bracketDoc = bracket;
  return product;
}

int Run(const ZorhostContext&, int argc, char** argv) {
  // zorhost demo [--report [FILE]]: without FILE (or with "-") the report
  // goes to standard output after the results.
  const char* report = nullptr;
  if (argc >= 2 && std::strcmp(argv[1], "--report") == 0 && argc <= 3) {
    report = argc == 3 ? argv[2] : "";
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: zorhost demo [--report [FILE]]\n");
    return 2;
  }
  if (report) {
    const std::string problem = ReportTargetProblem(report, {});
    if (!problem.empty()) {
      std::fprintf(stderr, "zorhost demo: %s\n", problem.c_str());
      return 2;
    }
  }
  std::setlocale(LC_NUMERIC, "C");
  ZORDocument* bracket = nullptr;
  ZORProductObject* pin1 = nullptr;
  ZORDocument* product = BuildSample(bracket, pin1);
  ZORPathElement* path = zhost::PathTo(zhost::RootProduct(product));
  int rc =
      MeasureAndPrint("zorhost demo", path, "Demo", "the sample could not be measured", report);
  if (path) path->Release();
  // After the measurement, the same sample kept as measure features.
  if (rc == 0) rc = RunDemoUpdateRoad(stdout, bracket, product, pin1);
  return rc;
}

const ZorhostSubcommand kDemo("demo", "measures a built-in sample product and prints it", &Run);

} // namespace
