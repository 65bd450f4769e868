// The services that read the geometry of representation paths: mass
// properties, the inertial bounding box and the measure category.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "RepTestSupport.h"
#include "inertia/ZORSiInertiaServices.h"
#include "measure/ZORSiInMeasure.h"
#include "visu/ZORRepPath.h"
#include "zhost/Inject.h"
#include "zhost/Objects.h"
#include "zhost/Reps.h"

namespace {
using namespace reptest;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectNear(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

void ExpectMatrix(const ZORMath3x3Matrix& J, const double expected[3][3]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      ExpectNear(J.GetCoef(i + 1, j + 1), expected[i][j],
                 ("J(" + std::to_string(i + 1) + "," + std::to_string(j + 1) + ")").c_str());
}

void ExpectPoint(const ZORMathPoint& p, double x, double y, double z) {
  ExpectNear(p.GetX(), x, "x");
  ExpectNear(p.GetY(), y, "y");
  ExpectNear(p.GetZ(), z, "z");
}

// Plays the stored show attribute of the visual properties: the elements in
// the set are hidden while the guard lives.
std::set<ZORBaseUnknown*> g_hidden;
bool HiddenQuery(ZORBaseUnknown* element) { return g_hidden.count(element) != 0; }
struct HiddenElements {
  HiddenElements() { zhost::detail::SetRepHiddenQuery(&HiddenQuery); }
  ~HiddenElements() {
    zhost::detail::SetRepHiddenQuery(nullptr);
    g_hidden.clear();
  }
};

Mesh LPrism() {
  auto g = std::make_shared<ZORPolyGeometry>();
  const zhost::geom::Point2 L[] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  EXPECT_EQ(zhost::geom::Prism(L, 10.0, *g), S_OK);
  return g;
}

Mesh Plate100() { return PlateMesh({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}); }

// A turn by `angle` about the z axis, then a move by t.
Placement TurnAboutZ(double angle, Vec3 t) {
  Placement p;
  p.rotation = zhost::geom::Mat3{
      {{std::cos(angle), -std::sin(angle), 0}, {std::sin(angle), std::cos(angle), 0}, {0, 0, 1}}};
  p.translation = t;
  return p;
}

using RepServicesTest = SessionTest;

// The convention checks, through the representation services (mm, unit density).
TEST_F(RepServicesTest, ConventionChecksThroughTheRepresentationServices) {
  const double third = 100.0 / 3.0;
  struct Case {
    const char* name;
    std::function<Mesh()> mesh;
    Placement placement;
    double area; // ZORSiAreaRep
    bool solid;
    double volume, G[3], JV[3][3];
    bool checkSkin;
    double A, GA[3], JA[3][3];
  };
  const Case cases[] = {
      // V = 10·20·30; Ixx = V(20² + 30²)/12, Iyy = V(10² + 30²)/12, Izz = V(10² + 20²)/12;
      // area 2(10·20 + 10·30 + 20·30).
      {"box",
       [] {
         return BoxMesh({0, 0, 0}, 10, 20, 30);
       },
       Placement{},
       2200.0,
       true,
       6000.0,
       {5, 10, 15},
       {{650000, 0, 0}, {0, 500000, 0}, {0, 0, 250000}},
       false,
       0,
       {},
       {}},
      // R(5, 10, 15) + (100, 0, 0) = (90, 5, 15); the quarter turn swaps xx and yy.
      {"box turned 90° about z and moved by (100, 0, 0)",
       [] {
         return BoxMesh({0, 0, 0}, 10, 20, 30);
       },
       QuarterTurnZ({100, 0, 0}),
       2200.0,
       true,
       6000.0,
       {90, 5, 15},
       {{500000, 0, 0}, {0, 650000, 0}, {0, 0, 250000}},
       false,
       0,
       {},
       {}},
      // Two blocks (2000 at (10, 5, 5), 1000 at (5, 15, 5)): G = (25/3, 25/3, 5);
      // Ixx = 2000·200/12 + 1000·200/12 + 2000·(10/3)² + 1000·(20/3)² = 116666.67,
      // Izz = 2000·500/12 + 1000·200/12 + 2000·(25/9 + 100/9) + 1000·(100/9 + 400/9),
      // Ixy = −Σ m·dx·dy = −(2000·(5/3)(−10/3) + 1000·(−10/3)(20/3)) = +33333.33;
      // area 2·300 + 80·10.
      {"L-prism",
       LPrism,
       Placement{},
       1400.0,
       true,
       3000.0,
       {25.0 / 3, 25.0 / 3, 5},
       {{3500 * third, 1000 * third, 0}, {1000 * third, 3500 * third, 0}, {0, 0, 5500 * third}},
       false,
       0,
       {},
       {}},
      // A = 100²; Ixx = Iyy = A·100²/12, Izz = their sum; no closed shell.
      {"plate 100 x 100 at z = 0",
       Plate100,
       Placement{},
       10000.0,
       false,
       0,
       {},
       {},
       true,
       10000.0,
       {50, 50, 0},
       {{1e8 / 12, 0, 0}, {0, 1e8 / 12, 0}, {0, 0, 2e8 / 12}}},
      // Skin: faces x = ±10 give 2·400·(400/12 + 400/12), faces y = ±10 and z = ±10 give
      // 4·400·(100 + 400/12): J_A,xx = 266666.67 (all three alike). Solid: 8000·800/12.
      {"20 mm cube",
       [] {
         return BoxMesh({0, 0, 0}, 20, 20, 20);
       },
       Placement{},
       2400.0,
       true,
       8000.0,
       {10, 10, 10},
       {{8000 * third * 2, 0, 0}, {0, 8000 * third * 2, 0}, {0, 0, 8000 * third * 2}},
       true,
       2400.0,
       {10, 10, 10},
       {{8000 * third, 0, 0}, {0, 8000 * third, 0}, {0, 0, 8000 * third}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Refs refs;
    ZORRepPath path;
    path.AddRep(MeshRep(refs, k.mesh(), k.placement), 0);
    ExpectNear(ZORSiAreaRep(&path, nullptr, 3, 1), k.area, "area");

    double volume = -1;
    ZORMathPoint G;
    ZORMath3x3Matrix J;
    const int rc = ZORSiVolAndInertiaRep(&path, volume, G, J, nullptr, 1);
    if (k.solid) {
      ASSERT_EQ(rc, 1);
      ExpectNear(volume, k.volume, "volume");
      ExpectPoint(G, k.G[0], k.G[1], k.G[2]);
      ExpectMatrix(J, k.JV);
    } else {
      EXPECT_EQ(rc, -9);
      EXPECT_EQ(volume, 0.0);
    }

    double area = -1;
    ASSERT_EQ(ZORSiAreaAndInertiaRep(&path, area, G, J, nullptr, 1), 1);
    ExpectNear(area, k.area, "area of the inertia service");
    if (k.checkSkin) {
      ExpectPoint(G, k.GA[0], k.GA[1], k.GA[2]);
      ExpectMatrix(J, k.JA);
    }
  }
}

TEST_F(RepServicesTest, LPrismPrincipalMoments) {
  Refs refs;
  ZORRepPath path;
  path.AddRep(MeshRep(refs, LPrism()), 0);
  double volume;
  ZORMathPoint G;
  ZORMath3x3Matrix J;
  ASSERT_EQ(ZORSiVolAndInertiaRep(&path, volume, G, J, nullptr, 1), 1);
  double moments[3];
  ZORMathVector v1, v2, v3;
  ASSERT_EQ(ZORSiMainInertia(J, moments, v1, v2, v3), 1);
  // In-plane block [[a, b], [b, a]] with a = 350000/3, b = 100000/3: a − b, a + b; then Izz.
  ExpectNear(moments[0], 250000.0 / 3, "first");
  ExpectNear(moments[1], 150000.0, "second");
  ExpectNear(moments[2], 550000.0 / 3, "third");
}

TEST_F(RepServicesTest, PlacementsComposeFromTheTopOfThePath) {
  struct Case {
    const char* name;
    std::function<void(Refs&, ZORRepPath&)> build;
    double volume, G[3], J[3][3];
  };
  const Case cases[] = {
      // The bag's placement applies to the entry below it.
      {"bag with a placement above the box",
       [](Refs& refs, ZORRepPath& path) {
         ZOR3DRep* box = MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30));
         path.AddRep(Bag(refs, {box}, QuarterTurnZ({100, 0, 0})), 0);
         path.AddRep(box, 0);
       },
       6000.0,
       {90, 5, 15},
       {{500000, 0, 0}, {0, 650000, 0}, {0, 0, 250000}}},
      // Leaf bag: the child's own placement (z + 10) comes first: R(5, 10, 25) + (100, 0, 0).
      {"bag as leaf, child moved",
       [](Refs& refs, ZORRepPath& path) {
         ZOR3DRep* box = MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30), Moved({0, 0, 10}));
         path.AddRep(Bag(refs, {box}, QuarterTurnZ({100, 0, 0})), 0);
       },
       6000.0,
       {90, 5, 25},
       {{500000, 0, 0}, {0, 650000, 0}, {0, 0, 250000}}},
      // Two boxes 20 apart in x: G (15, 10, 15); each is 10 from G along x:
      // Ixx = 2·650000, Iyy = 2·(500000 + 6000·100), Izz = 2·(250000 + 6000·100).
      {"bag of two boxes",
       [](Refs& refs, ZORRepPath& path) {
         ZOR3DRep* a = MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30));
         ZOR3DRep* b = MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30), Moved({20, 0, 0}));
         path.AddRep(Bag(refs, {a, b}), 0);
       },
       12000.0,
       {15, 10, 15},
       {{1300000, 0, 0}, {0, 2200000, 0}, {0, 0, 1700000}}},
      // Upper path entries that are not the leaf's fathers still place it.
      {"three levels of placement",
       [](Refs& refs, ZORRepPath& path) {
         path.AddRep(Bag(refs, {}, Moved({1, 0, 0})), 0);
         path.AddRep(Bag(refs, {}, Moved({0, 2, 0})), 0);
         path.AddRep(MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30), Moved({0, 0, 3})), 0);
       },
       6000.0,
       {6, 12, 18},
       {{650000, 0, 0}, {0, 500000, 0}, {0, 0, 250000}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Refs refs;
    ZORRepPath path;
    k.build(refs, path);
    double volume;
    ZORMathPoint G;
    ZORMath3x3Matrix J;
    ASSERT_EQ(ZORSiVolAndInertiaRep(&path, volume, G, J, nullptr, 1), 1);
    ExpectNear(volume, k.volume, "volume");
    ExpectPoint(G, k.G[0], k.G[1], k.G[2]);
    ExpectMatrix(J, k.J);
  }
}

TEST_F(RepServicesTest, NothingToMeasure) {
  Refs refs;
  double measure = 5;
  ZORMathPoint G(1, 2, 3);
  ZORMath3x3Matrix J = ZORMath3x3Matrix::Identity();
  // No path, an empty path, an empty bag, a representation without mesh: no geometry.
  ZORRepPath empty, emptyBag, noMesh;
  emptyBag.AddRep(Bag(refs, {}), 0);
  noMesh.AddRep(refs(new ZOR3DRep()), 0);
  const ZORRepPath* paths[] = {nullptr, &empty, &emptyBag, &noMesh};
  for (const ZORRepPath* path : paths) {
    EXPECT_EQ(ZORSiAreaRep(path, nullptr, 2, 1), 0.0);
    EXPECT_EQ(ZORSiVolAndInertiaRep(path, measure, G, J, nullptr, 1), 0);
    EXPECT_EQ(ZORSiAreaAndInertiaRep(path, measure, G, J, nullptr, 1), 0);
    EXPECT_EQ(measure, 0.0);
    ExpectPoint(G, 0, 0, 0);
    EXPECT_EQ(J.GetCoef(1, 1), 0.0);
  }
  // A wire is geometry without closed shell and without faces.
  auto wire = std::make_shared<ZORPolyGeometry>();
  const Vec3 line[] = {{0, 0, 0}, {10, 0, 0}};
  ASSERT_EQ(zhost::geom::Wire(line, *wire), S_OK);
  ZORRepPath wirePath;
  wirePath.AddRep(MeshRep(refs, wire), 0);
  EXPECT_EQ(ZORSiVolAndInertiaRep(&wirePath, measure, G, J, nullptr, 1), -9);
  EXPECT_EQ(ZORSiAreaAndInertiaRep(&wirePath, measure, G, J, nullptr, 1), 0);
  EXPECT_EQ(ZORSiAreaRep(&wirePath, nullptr, 2, 1), 0.0);
}

TEST_F(RepServicesTest, HiddenRepresentationsAndTheirSubtreesAreSkipped) {
  HiddenElements guard;
  Refs refs;
  Element* hiddenElement = refs(new Element());
  Element* shownElement = refs(new Element());
  g_hidden.insert(hiddenElement);

  // top bag { hidden bag { box A }, box B (shown element) }.
  ZOR3DRep* a = MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30));
  ZOR3DRep* b = MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30), Moved({20, 0, 0}));
  b->SetElement(shownElement);
  ZOR3DBagRep* hiddenBag = Bag(refs, {a});
  hiddenBag->SetElement(hiddenElement);
  ZOR3DBagRep* top = Bag(refs, {hiddenBag, b});
  EXPECT_TRUE(hiddenBag->IsHidden());
  EXPECT_FALSE(a->IsHidden()); // hidden through its father only
  EXPECT_FALSE(b->IsHidden());

  ZORRepPath path;
  path.AddRep(top, 0);
  double volume;
  ZORMathPoint G;
  ZORMath3x3Matrix J;
  ASSERT_EQ(ZORSiVolAndInertiaRep(&path, volume, G, J, nullptr, 1), 1);
  ExpectNear(volume, 12000.0, "both boxes");
  ASSERT_EQ(ZORSiVolAndInertiaRep(&path, volume, G, J, nullptr, 0), 1);
  ExpectNear(volume, 6000.0, "box B only");
  ExpectPoint(G, 25, 10, 15);
  ExpectNear(ZORSiAreaRep(&path, nullptr, 3, 0), 2200.0, "area of B");

  // A hidden entry of the path hides the leaf below it.
  ZORRepPath throughHidden;
  throughHidden.AddRep(hiddenBag, 0);
  throughHidden.AddRep(a, 0);
  EXPECT_EQ(ZORSiVolAndInertiaRep(&throughHidden, volume, G, J, nullptr, 0), 0);
  EXPECT_EQ(ZORSiVolAndInertiaRep(&throughHidden, volume, G, J, nullptr, 1), 1);
  EXPECT_EQ(ZORSiAreaRep(&throughHidden, nullptr, 3, 0), 0.0);
  // The category ignores visibility.
  EXPECT_EQ(ZORSiInMeasure::DetermineCategory(&throughHidden, 0, nullptr, nullptr), 5);
}

TEST_F(RepServicesTest, SubElementsRestrictTheLeafGeometry) {
  // The box faces in order: bottom (z = 0), top, then the sides from y = 0
  // around: y = 0, x = 10, y = 20, x = 0.
  struct Case {
    const char* name;
    bool twoBoxes; // box A, then box B moved by (20, 0, 0), in one bag
    int dim;
    std::vector<int> picked;
    double area;
    int volumeAnswer;
    double volume, G[3];
    int category0, category1;
  };
  const Case cases[] = {
      // Bottom 10·20 at z = 0, centroid (5, 10, 0).
      {"one face", false, 2, {1}, 200.0, -9, 0, {}, 2, 6},
      // Bottom and the side y = 0 (10·30).
      {"two faces across an edge", false, 2, {1, 3}, 500.0, -9, 0, {}, 2, 0},
      {"bottom and top", false, 2, {1, 2}, 400.0, -9, 0, {}, 2, 0},
      // The coplanar bottoms of both boxes.
      {"bottoms of both boxes", true, 2, {1, 7}, 400.0, -9, 0, {}, 2, 6},
      // Closed shell 2 is box B: V 6000 at (25, 10, 15).
      {"second closed shell", true, 3, {2}, 2200.0, 1, 6000.0, {25, 10, 15}, 1, 0},
      {"an edge", false, 1, {1}, 0.0, -9, 0, {}, 1, 0},
      {"a vertex", false, 0, {8}, 0.0, -9, 0, {}, 1, 0},
      // Face 13 of a single box does not exist: nothing is left.
      {"index out of range", false, 2, {13}, 0.0, 0, 0, {}, 1, 0},
      {"index 0", false, 2, {0}, 0.0, 0, 0, {}, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Refs refs;
    ZORRepPath path;
    ZOR3DRep* a = MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30));
    if (k.twoBoxes)
      path.AddRep(Bag(refs, {a, MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30), Moved({20, 0, 0}))}),
                  0);
    else
      path.AddRep(a, 0);
    path.SetSubElementDimension(k.dim);
    for (int i : k.picked)
      path.AddSubElement(i);

    ExpectNear(ZORSiAreaRep(&path, nullptr, 2, 1), k.area, "area");
    double volume;
    ZORMathPoint G;
    ZORMath3x3Matrix J;
    ASSERT_EQ(ZORSiVolAndInertiaRep(&path, volume, G, J, nullptr, 1), k.volumeAnswer);
    if (k.volumeAnswer == 1) {
      ExpectNear(volume, k.volume, "volume");
      ExpectPoint(G, k.G[0], k.G[1], k.G[2]);
    }
    EXPECT_EQ(ZORSiInMeasure::DetermineCategory(&path, 0, nullptr, nullptr), k.category0);
    EXPECT_EQ(ZORSiInMeasure::DetermineCategory(&path, 1, nullptr, nullptr), k.category1);
  }
}

TEST_F(RepServicesTest, OneFaceSubElementHasTheFaceInertia) {
  Refs refs;
  ZORRepPath path;
  path.AddRep(MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30)), 0);
  path.SetSubElementDimension(2);
  path.AddSubElement(1);
  double area;
  ZORMathPoint G;
  ZORMath3x3Matrix J;
  ASSERT_EQ(ZORSiAreaAndInertiaRep(&path, area, G, J, nullptr, 1), 1);
  // Bottom 10 × 20: Ixx = A·20²/12, Iyy = A·10²/12, Izz = their sum.
  ExpectNear(area, 200.0, "area");
  ExpectPoint(G, 5, 10, 0);
  const double expected[3][3] = {
      {200.0 * 400 / 12, 0, 0}, {0, 200.0 * 100 / 12, 0}, {0, 0, 200.0 * 500 / 12}};
  ExpectMatrix(J, expected);
}

TEST_F(RepServicesTest, SubElementsCountHiddenMeshesToo) {
  HiddenElements guard;
  Refs refs;
  Element* hidden = refs(new Element());
  g_hidden.insert(hidden);
  ZOR3DRep* a = MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30));
  a->SetElement(hidden);
  ZOR3DRep* b = MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30), Moved({20, 0, 0}));
  ZORRepPath path;
  path.AddRep(Bag(refs, {a, b}), 0);
  path.SetSubElementDimension(2);
  path.AddSubElement(7); // face 1 of box B, after the six faces of the hidden box A
  double area;
  ZORMathPoint G;
  ZORMath3x3Matrix J;
  ASSERT_EQ(ZORSiAreaAndInertiaRep(&path, area, G, J, nullptr, 0), 1);
  ExpectNear(area, 200.0, "area");
  ExpectPoint(G, 25, 10, 0);
}

// A large mesh keeps, for the axes asked, the vertices that bound it; the
// measure of a part and the sums above it ask about centres a few bits
// apart. Each answer is the box of the mesh as it is now: its closed form,
// and the bits a scan of every vertex gives (a fresh copy of the mesh, which
// keeps nothing yet), through moves that change which vertices bound it and
// a new geometry.
TEST_F(RepServicesTest, KeptBoxEndsFollowTheMeshAndItsPlacement) {
  // Spheres about the origin with a ring on the equator and a meridian every
  // 360/128 degrees: +-r along their own axes, and again after a turn by 45
  // degrees (16 meridians) about their z axis. 8,066 vertices.
  auto sphere = [](double r) {
    auto g = std::make_shared<ZORPolyGeometry>();
    EXPECT_EQ(zhost::geom::Sphere({0, 0, 0}, r, *g, 64, 128), S_OK);
    return Mesh(g);
  };
  // The axes asked: the first placement's; its turn by 45 degrees leaves
  // the box in those axes unchanged, but not the vertices that bound it.
  const Placement first = TurnAboutZ(M_PI / 6, {40, -7, 3});
  const ZORMathVector e[3] = {{std::cos(M_PI / 6), std::sin(M_PI / 6), 0},
                              {-std::sin(M_PI / 6), std::cos(M_PI / 6), 0},
                              {0, 0, 1}};
  struct Step {
    const char* what;
    Placement placement;
    double radius; // a new geometry when it changes
  };
  const Step steps[] = {
      {"first ask", first, 50},
      {"asked again", first, 50},
      {"turned by 45 degrees about its axis", TurnAboutZ(M_PI / 6 + M_PI / 4, {40, -7, 3}), 50},
      {"moved", TurnAboutZ(M_PI / 6 + M_PI / 4, {-60, 25, 0}), 50},
      {"a new geometry", TurnAboutZ(M_PI / 6 + M_PI / 4, {-60, 25, 0}), 20},
  };
  Refs refs;
  ZOR3DRep* rep = MeshRep(refs, sphere(50), first);
  ZORRepPath path;
  path.AddRep(rep, 0);
  double radius = 50;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_EQ(rep->SetLocalPlacement(step.placement), S_OK);
    if (step.radius != radius) rep->SetGeometry(sphere(radius = step.radius));
    ZORRepPath fresh;
    fresh.AddRep(MeshRep(refs, sphere(radius), step.placement), 0);
    const Vec3& t = step.placement.translation;
    // The centre as the part measures it and as a sum of parts does: the
    // two differ in their last bits.
    const double up = std::nextafter(t.x, 1e300);
    for (const ZORMathPoint& G : {ZORMathPoint(t.x, t.y, t.z), ZORMathPoint(up, t.y, t.z)}) {
      double corner[3], w[3], lengths[3], freshCorner[3], freshLengths[3];
      ASSERT_EQ(
          ZORSiFindInertialBoundingBox(&path, G, e[0], e[1], e[2], corner, w, w, w, lengths, 3, 1),
          1);
      ASSERT_EQ(ZORSiFindInertialBoundingBox(&fresh, G, e[0], e[1], e[2], freshCorner, w, w, w,
                                             freshLengths, 3, 1),
                1);
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(corner[k], freshCorner[k]) << k;
        EXPECT_EQ(lengths[k], freshLengths[k]) << k;
        ExpectNear(lengths[k], 2 * radius, "length");
      }
      // The corner: the centre less r along each axis.
      const ZORMathPoint low =
          ZORMathPoint(t.x, t.y, t.z) + e[0] * -radius + e[1] * -radius + e[2] * -radius;
      ExpectPoint(ZORMathPoint(corner[0], corner[1], corner[2]), low.GetX(), low.GetY(),
                  low.GetZ());
    }
  }
}

// A small mesh keeps the last box asked of it, for the frame asked and its
// placement: asked again it gives the same bits, and a move or a new
// geometry gives the box it has now. The box 0..a x 0..b x 0..c in the axes
// e (its first placement's rotation, by theta about z): placed by theta, its
// low corner is the translation and its lengths a, b, c; turned by theta +
// 90 degrees, a local point (x, y, z) has coordinates (-y, x, z) along e,
// so the corner is the translation less b along e1 and the lengths b, a, c.
// A geometry replaced by its copy moved up by h along z (Placed) under the
// same placement: the corner moves up by h.
TEST_F(RepServicesTest, KeptBoxOfASmallMeshFollowsTheMeshAndItsPlacement) {
  const double theta = M_PI / 6;
  const ZORMathVector e[3] = {
      {std::cos(theta), std::sin(theta), 0}, {-std::sin(theta), std::cos(theta), 0}, {0, 0, 1}};
  struct Step {
    const char* what;
    Placement placement;
    double sides[3]; // a new geometry when they change
    bool quarterTurn;
    double lift = 0.0; // the geometry replaced by its copy moved up by this
  };
  const Step steps[] = {
      {"first ask", TurnAboutZ(theta, {40, -7, 3}), {10, 20, 30}, false},
      {"asked again", TurnAboutZ(theta, {40, -7, 3}), {10, 20, 30}, false},
      {"moved", TurnAboutZ(theta, {-60, 25, 0}), {10, 20, 30}, false},
      {"turned by 90 degrees", TurnAboutZ(theta + M_PI / 2, {-60, 25, 0}), {10, 20, 30}, true},
      {"a new geometry", TurnAboutZ(theta + M_PI / 2, {-60, 25, 0}), {4, 5, 6}, true},
      {"back where it was first", TurnAboutZ(theta, {40, -7, 3}), {4, 5, 6}, false},
      {"the geometry moved up in place", TurnAboutZ(theta, {40, -7, 3}), {4, 5, 6}, false, 7},
  };
  Refs refs;
  double sides[3] = {10, 20, 30}, lifted = 0.0;
  ZOR3DRep* rep = MeshRep(refs, BoxMesh({0, 0, 0}, 10, 20, 30), steps[0].placement);
  ZORRepPath path;
  path.AddRep(rep, 0);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_EQ(rep->SetLocalPlacement(step.placement), S_OK);
    if (!std::equal(sides, sides + 3, step.sides)) {
      std::copy(step.sides, step.sides + 3, sides);
      rep->SetGeometry(BoxMesh({0, 0, 0}, sides[0], sides[1], sides[2]));
      lifted = 0.0;
    }
    if (step.lift != 0.0) {
      Placement up;
      up.translation = {0, 0, step.lift};
      auto moved = std::make_shared<ZORPolyGeometry>();
      ASSERT_EQ(rep->GetGeometry()->Placed(up, *moved), S_OK);
      rep->SetGeometry(moved);
      lifted += step.lift;
    }
    const Vec3& t = step.placement.translation;
    const ZORMathPoint base(t.x, t.y, t.z + lifted);
    const ZORMathPoint low = step.quarterTurn ? base + e[0] * -sides[1] : base;
    const double length[3] = {step.quarterTurn ? sides[1] : sides[0],
                              step.quarterTurn ? sides[0] : sides[1], sides[2]};
    // Two origins (the box does not depend on it), for the solid and for its
    // faces, each asked twice; a step starts with the last ask of the step
    // before, which only the placement or the geometry tells apart.
    struct Ask {
      ZORMathPoint G;
      int dim;
    };
    const Ask asks[] = {{ZORMathPoint(0, 0, 0), 3},
                        {ZORMathPoint(t.x, t.y, t.z), 3},
                        {ZORMathPoint(t.x, t.y, t.z), 2},
                        {ZORMathPoint(0, 0, 0), 3}};
    for (const auto& [G, dim] : asks) {
      double first[3], firstLengths[3];
      for (int ask = 0; ask < 2; ++ask) {
        double corner[3], w[3] = {1, 1, 1}, lengths[3];
        ASSERT_EQ(ZORSiFindInertialBoundingBox(&path, G, e[0], e[1], e[2], corner, w, w, w, lengths,
                                               dim, 1),
                  1);
        EXPECT_EQ(w[0], 0.0);
        ExpectPoint(ZORMathPoint(corner[0], corner[1], corner[2]), low.GetX(), low.GetY(),
                    low.GetZ());
        for (int k = 0; k < 3; ++k)
          ExpectNear(lengths[k], length[k], "length");
        if (ask == 0) {
          std::copy(corner, corner + 3, first);
          std::copy(lengths, lengths + 3, firstLengths);
        } else {
          for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(corner[k], first[k]) << k;
            EXPECT_EQ(lengths[k], firstLengths[k]) << k;
          }
        }
      }
    }
  }
}

class BoundingBoxTest : public SessionTest {
protected:
  // The box 0..10 × 0..20 × 0..30 turned 30° about z and moved by t.
  void SetUp() override {
    SessionTest::SetUp();
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    placement_.rotation = zhost::geom::Mat3{{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
    placement_.translation = {40, -7, 3};
    refs_ = std::make_unique<Refs>();
    box_ = std::make_unique<ZORRepPath>();
    box_->AddRep(MeshRep(*refs_, BoxMesh({0, 0, 0}, 10, 20, 30), placement_), 0);
    path_ = box_.get();
    ex_ = ZORMathVector(c, s, 0);
    ey_ = ZORMathVector(-s, c, 0);
    ez_ = ZORMathVector(0, 0, 1);
    G_ = Place(5, 10, 15);
  }
  ZORMathPoint Place(double x, double y, double z) const {
    const auto& R = placement_.rotation.m;
    const auto& t = placement_.translation;
    return ZORMathPoint(R[0][0] * x + R[0][1] * y + t.x, R[1][0] * x + R[1][1] * y + t.y, z + t.z);
  }
  void TearDown() override {
    box_.reset();
    refs_.reset();
    SessionTest::TearDown();
  }
  std::unique_ptr<Refs> refs_;
  std::unique_ptr<ZORRepPath> box_;
  const ZORRepPath* path_ = nullptr;
  Placement placement_;
  ZORMathVector ex_, ey_, ez_;
  ZORMathPoint G_;
};

TEST_F(BoundingBoxTest, CornerOfSmallestPrincipalCoordinates) {
  struct Case {
    const char* name;
    ZORMathVector e1, e2, e3;
    ZORMathPoint corner; // in the box's own axes, placed
    double lengths[3];
  };
  const Case cases[] = {
      // Along the box's own axes: the corner is its origin, placed.
      {"own axes", ex_, ey_, ez_, Place(0, 0, 0), {10, 20, 30}},
      // e1 = −x', e3 = −z' (still right-handed): smallest coordinates at x = 10, z = 30.
      {"reversed axes", -1.0 * ex_, ey_, -1.0 * ez_, Place(10, 0, 30), {10, 20, 30}},
      // Axes permuted: the lengths follow.
      {"permuted axes", ey_, ez_, ex_, Place(0, 0, 0), {20, 30, 10}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    double corner[3], w1[3] = {7, 7, 7}, w2[3] = {7, 7, 7}, w3[3] = {7, 7, 7}, lengths[3];
    ASSERT_EQ(ZORSiFindInertialBoundingBox(path_, G_, k.e1, k.e2, k.e3, corner, w1, w2, w3, lengths,
                                           3, 1),
              1);
    EXPECT_NEAR(corner[0], k.corner.GetX(), 1e-9);
    EXPECT_NEAR(corner[1], k.corner.GetY(), 1e-9);
    EXPECT_NEAR(corner[2], k.corner.GetZ(), 1e-9);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(lengths[i], k.lengths[i], 1e-9);
      EXPECT_EQ(w1[i], 0.0);
      EXPECT_EQ(w2[i], 0.0);
      EXPECT_EQ(w3[i], 0.0);
    }
  }
  // Dimension 2 takes the face vertices: the same box.
  double corner[3], w[3], lengths[3];
  ASSERT_EQ(ZORSiFindInertialBoundingBox(path_, G_, ex_, ey_, ez_, corner, w, w, w, lengths, 2, 1),
            1);
  EXPECT_NEAR(lengths[2], 30.0, 1e-9);
}

TEST_F(BoundingBoxTest, RefusedInputLeavesTheOutputsUntouched) {
  const ZORMathVector zero(0, 0, 0);
  const double s = std::sqrt(0.5);
  Refs refs;
  ZORRepPath plate, empty;
  plate.AddRep(MeshRep(refs, Plate100()), 0);
  struct Case {
    const char* name;
    const ZORRepPath* path;
    ZORMathPoint G;
    ZORMathVector e1, e2, e3;
    int dim;
  };
  const Case cases[] = {
      {"all-zero axes of an invalid record", path_, G_, zero, zero, zero, 3},
      {"axes not orthogonal", path_, G_, ex_, ZORMathVector(s, s, 0), ez_, 3},
      {"axes not unit", path_, G_, 2.0 * ex_, ey_, ez_, 3},
      {"centre not finite", path_, ZORMathPoint(kNaN, 0, 0), ex_, ey_, ez_, 3},
      {"axis not finite", path_, G_, ZORMathVector(kNaN, 0, 0), ey_, ez_, 3},
      {"no path", nullptr, G_, ex_, ey_, ez_, 3},
      {"empty path", &empty, G_, ex_, ey_, ez_, 3},
      {"a plate has no closed shell", &plate, G_, ex_, ey_, ez_, 3},
      {"dimension 1", path_, G_, ex_, ey_, ez_, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    double corner[3] = {7, 7, 7}, w1[3] = {7, 7, 7}, w2[3] = {7, 7, 7}, w3[3] = {7, 7, 7},
           lengths[3] = {7, 7, 7};
    EXPECT_EQ(ZORSiFindInertialBoundingBox(k.path, k.G, k.e1, k.e2, k.e3, corner, w1, w2, w3,
                                           lengths, k.dim, 1),
              0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(corner[i], 7.0);
      EXPECT_EQ(lengths[i], 7.0);
      EXPECT_EQ(w1[i], 7.0);
      EXPECT_EQ(w2[i], 7.0);
      EXPECT_EQ(w3[i], 7.0);
    }
  }
  // The plate in dimension 2: 100 × 100 × 0 from the origin.
  double corner[3], w[3], lengths[3];
  ASSERT_EQ(ZORSiFindInertialBoundingBox(&plate, ZORMathPoint(50, 50, 0), ZORMathVector(1, 0, 0),
                                         ZORMathVector(0, 1, 0), ZORMathVector(0, 0, 1), corner, w,
                                         w, w, lengths, 2, 1),
            1);
  EXPECT_EQ(corner[0], 0.0);
  EXPECT_EQ(corner[1], 0.0);
  EXPECT_EQ(lengths[0], 100.0);
  EXPECT_EQ(lengths[2], 0.0);
}

TEST_F(RepServicesTest, DetermineCategory) {
  Refs refs;
  auto wire = std::make_shared<ZORPolyGeometry>();
  const Vec3 line[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  ASSERT_EQ(zhost::geom::Wire(line, *wire), S_OK);
  Element* legacy = refs(new Element());
  zhost::AddKind(legacy, "ZOR_28_1");
  struct Case {
    const char* name;
    std::function<void(ZORRepPath&)> build;
    int mode0, mode1;
  };
  const Case cases[] = {
      {"empty path", [](ZORRepPath&) {}, 0, 0},
      {"solid box",
       [&](ZORRepPath& p) {
         p.AddRep(MeshRep(refs, BoxMesh({0, 0, 0}, 1, 2, 3)), 0);
       },
       5, 0},
      {"plate", [&](ZORRepPath& p) { p.AddRep(MeshRep(refs, Plate100()), 0); }, 3, 6},
      // Two plates in z = 0, one of them moved within its plane.
      {"coplanar plates",
       [&](ZORRepPath& p) {
         p.AddRep(
             Bag(refs, {MeshRep(refs, Plate100()), MeshRep(refs, Plate100(), Moved({200, 0, 0}))}),
             0);
       },
       3, 6},
      {"parallel plates",
       [&](ZORRepPath& p) {
         p.AddRep(
             Bag(refs, {MeshRep(refs, Plate100()), MeshRep(refs, Plate100(), Moved({0, 0, 1}))}),
             0);
       },
       3, 0},
      // A plate turned into the plane x = 0 by its placement is still planar.
      {"turned plate",
       [&](ZORRepPath& p) {
         Placement up;
         up.rotation = zhost::geom::Mat3{{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}};
         p.AddRep(MeshRep(refs, Plate100(), up), 0);
       },
       3, 6},
      {"wire", [&](ZORRepPath& p) { p.AddRep(MeshRep(refs, wire), 0); }, 1, 0},
      {"empty bag", [&](ZORRepPath& p) { p.AddRep(Bag(refs, {}), 0); }, 1, 0},
      {"legacy compound",
       [&](ZORRepPath& p) {
         ZOR3DRep* rep = MeshRep(refs, BoxMesh({0, 0, 0}, 1, 2, 3));
         rep->SetElement(legacy);
         p.AddRep(rep, 0);
       },
       4, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ZORRepPath path;
    k.build(path);
    EXPECT_EQ(ZORSiInMeasure::DetermineCategory(&path, 0, nullptr, nullptr), k.mode0);
    EXPECT_EQ(ZORSiInMeasure::DetermineCategory(&path, 1, nullptr, nullptr), k.mode1);
    EXPECT_EQ(ZORSiInMeasure::DetermineCategory(&path, 2, nullptr, nullptr), 0);
  }
  EXPECT_EQ(ZORSiInMeasure::DetermineCategory(nullptr, 0, nullptr, nullptr), 0);
}

TEST_F(RepServicesTest, DetermineCategoryInjection) {
  Refs refs;
  Element* element = refs(new Element());
  Element* other = refs(new Element());
  ZOR3DRep* rep = MeshRep(refs, BoxMesh({0, 0, 0}, 1, 2, 3));
  rep->SetElement(element);
  ZORRepPath path;
  path.AddRep(rep, 0);
  zhost::Inject("ops.category", zhost::Code(3), other);
  EXPECT_EQ(ZORSiInMeasure::DetermineCategory(&path, 0, nullptr, nullptr), 5);
  zhost::Inject("ops.category", zhost::Code(3), element);
  EXPECT_EQ(ZORSiInMeasure::DetermineCategory(&path, 0, nullptr, nullptr), 3);
  zhost::ClearInjections();
  zhost::Inject("ops.category", zhost::Fail);
  EXPECT_EQ(ZORSiInMeasure::DetermineCategory(&path, 0, nullptr, nullptr), 0);
  EXPECT_EQ(zhost::Calls("ops.category"), 3);
}

} // namespace
