#include "modeler/ZORPolyGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "modeler/ZORPolyShapes.h"

using zhost::geom::AreaProperties;
using zhost::geom::Mat3;
using zhost::geom::Placement;
using zhost::geom::Point2;
using zhost::geom::Vec3;
using zhost::geom::VolumeProperties;

namespace {

// Symmetric matrix from the six-number form Ixx, Iyy, Izz, Ixy, Ixz, Iyz.
Mat3 Sym(double xx, double yy, double zz, double xy = 0, double xz = 0, double yz = 0) {
  return Mat3{{{xx, xy, xz}, {xy, yy, yz}, {xz, yz, zz}}};
}

double MaxAbs(const Mat3& m) {
  double r = 0;
  for (const auto& row : m.m)
    for (double x : row) r = std::max(r, std::fabs(x));
  return r;
}

void ExpectMat(const Mat3& actual, const Mat3& expected, double rel, const std::string& what) {
  const double tol = rel * MaxAbs(expected);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(actual.m[i][j], expected.m[i][j], tol) << what << " (" << i << "," << j << ")";
}

void ExpectVec(const Vec3& a, const Vec3& e, double tol, const std::string& what) {
  EXPECT_NEAR(a.x, e.x, tol) << what;
  EXPECT_NEAR(a.y, e.y, tol) << what;
  EXPECT_NEAR(a.z, e.z, tol) << what;
}

// J_V of a box of sides a, b, c about its centre: V/12 diag(b²+c², a²+c², a²+b²).
Mat3 BoxAtCentre(double a, double b, double c) {
  const double v = a * b * c;
  return Sym(v * (b * b + c * c) / 12, v * (a * a + c * c) / 12, v * (a * a + b * b) / 12);
}

// A box's J_V moved from its centre g to the point p: + V (|d|²E - d dᵀ), d = g - p.
Mat3 Shifted(const Mat3& j, double v, const Vec3& d) {
  Mat3 r = j;
  const double dd[3] = {d.x, d.y, d.z};
  const double n2 = d.x * d.x + d.y * d.y + d.z * d.z;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) r.m[i][k] += v * ((i == k ? n2 : 0.0) - dd[i] * dd[k]);
  return r;
}

Placement RotZ90Plus(const Vec3& t) {
  Placement p;
  p.rotation = Mat3{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
  p.translation = t;
  return p;
}

ZORPolyGeometry L_Prism() {
  const Point2 l[] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  ZORPolyGeometry g;
  EXPECT_EQ(zhost::geom::Prism(l, 10, g), S_OK);
  return g;
}

}  // namespace

// The checks every geometric route of the host must pass (mm, unit density).
TEST(PolyGeometry, SolidChecksOfTheConventions) {
  ZORPolyGeometry box, placed, cube;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 20, 30, box), S_OK);
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 20, 30, placed, RotZ90Plus({100, 0, 0})), S_OK);
  ASSERT_EQ(zhost::geom::Box({-10, -10, -10}, 20, 20, 20, cube), S_OK);

  // L-prism = A (0..20 x 0..10) + B (0..10 x 10..20), height 10, as two boxes.
  const double vA = 2000, vB = 1000, v = vA + vB;
  const Vec3 gA{10, 5, 5}, gB{5, 15, 5};
  const Vec3 g{(vA * gA.x + vB * gB.x) / v, (vA * gA.y + vB * gB.y) / v, 5};
  Mat3 lj = Shifted(BoxAtCentre(20, 10, 10), vA, {gA.x - g.x, gA.y - g.y, 0});
  const Mat3 lB = Shifted(BoxAtCentre(10, 10, 10), vB, {gB.x - g.x, gB.y - g.y, 0});
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) lj.m[i][k] += lB.m[i][k];

  struct Case {
    const char* name;
    ZORPolyGeometry geometry;
    double volume;
    Vec3 centroid;
    Mat3 inertia;
  } cases[] = {
      {"box", box, 6000, {5, 10, 15}, Sym(650000, 500000, 250000)},
      {"placed box", placed, 6000, {90, 5, 15}, Sym(500000, 650000, 250000)},
      {"L-prism", L_Prism(), 3000, {25.0 / 3, 25.0 / 3, 5},
       Sym(116666.0 + 2.0 / 3, 116666.0 + 2.0 / 3, 183333.0 + 1.0 / 3, 100000.0 / 3)},
      {"20 mm cube", cube, 8000, {0, 0, 0}, Sym(1600000.0 / 3, 1600000.0 / 3, 1600000.0 / 3)},
  };
  // The hand-built L-prism matrix agrees with the table's rounded figures.
  ExpectMat(lj, cases[2].inertia, 1e-12, "L-prism by parts");

  for (const Case& c : cases) {
    VolumeProperties p;
    ASSERT_EQ(c.geometry.SolidVolume(p), S_OK) << c.name;
    EXPECT_NEAR(p.volume, c.volume, 1e-12 * c.volume) << c.name;
    ExpectVec(p.centroid, c.centroid, 1e-12 * 100, c.name);
    ExpectMat(p.inertia, c.inertia, 1e-12, c.name);
    EXPECT_EQ(c.geometry.ShellCount(), 1u) << c.name;
    EXPECT_EQ(c.geometry.Dimension(), 3) << c.name;
    VolumeProperties shell;
    ASSERT_EQ(c.geometry.ShellVolume(0, shell), S_OK) << c.name;
    EXPECT_DOUBLE_EQ(shell.volume, p.volume) << c.name;
  }
  // The L-prism's positive Ixy: the matrix holds the negated product of inertia.
  VolumeProperties l;
  ASSERT_EQ(cases[2].geometry.SolidVolume(l), S_OK);
  EXPECT_GT(l.inertia.m[1][0], 33333.0);
  EXPECT_NEAR(box.TotalArea(), 2200, 1e-9);
}

TEST(PolyGeometry, SkinChecksOfTheConventions) {
  const Vec3 square[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  ZORPolyGeometry plate, cube;
  ASSERT_EQ(zhost::geom::Plate(square, plate), S_OK);
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 20, 20, 20, cube), S_OK);

  // Plate: integral of y² dA = A·100²/12. Cube skin about its centre: the two
  // faces across x give 2·400·(2·20²/12), the four others 4·400·(10² + 20²/12).
  const double px = 10000.0 * 10000 / 12;
  const double cx = 2 * 400 * (2 * 400.0 / 12) + 4 * 400 * (100 + 400.0 / 12);
  struct Case {
    const char* name;
    const ZORPolyGeometry& geometry;
    double area;
    Vec3 centroid;
    Mat3 inertia;
  } cases[] = {
      {"plate", plate, 10000, {50, 50, 0}, Sym(px, px, 2 * px)},
      {"cube skin", cube, 2400, {10, 10, 10}, Sym(cx, cx, cx)},
  };
  EXPECT_NEAR(cx, 266666.7, 0.05);
  for (const Case& c : cases) {
    AreaProperties p;
    ASSERT_EQ(c.geometry.SkinArea(p), S_OK) << c.name;
    EXPECT_NEAR(p.area, c.area, 1e-12 * c.area) << c.name;
    ExpectVec(p.centroid, c.centroid, 1e-10, c.name);
    ExpectMat(p.inertia, c.inertia, 1e-12, c.name);
  }
  EXPECT_EQ(plate.Dimension(), 2);
  EXPECT_EQ(plate.ClosedShellCount(), 0u);
  VolumeProperties none;
  EXPECT_EQ(plate.SolidVolume(none), E_FAIL);
}

// Far from the origin the matrix at G stays exact: the sums run about a
// point of the body. Origins a kilometre (1e6 mm) away, also after a rotation.
TEST(PolyGeometry, UnitCubeFarAwayKeepsItsMatrix) {
  struct Case {
    Vec3 origin;
    Placement placement;
  } cases[] = {
      {{1e6, 0, 0}, Placement{}},
      {{-1e6, 1e6, 1e6}, Placement{}},
      {{0, 0, 0}, RotZ90Plus({0, 1e6, -1e6})},
  };
  for (const Case& c : cases) {
    ZORPolyGeometry cube;
    ASSERT_EQ(zhost::geom::Box(c.origin, 1, 1, 1, cube, c.placement), S_OK);
    VolumeProperties v;
    ASSERT_EQ(cube.SolidVolume(v), S_OK);
    EXPECT_NEAR(v.volume, 1.0, 1e-9);
    ExpectMat(v.inertia, Sym(1.0 / 6, 1.0 / 6, 1.0 / 6), 1e-9, "solid");
    AreaProperties a;
    ASSERT_EQ(cube.SkinArea(a), S_OK);
    // Skin of the unit cube: 2·(2/12) + 4·(1/4 + 1/12) = 5/3.
    ExpectMat(a.inertia, Sym(5.0 / 3, 5.0 / 3, 5.0 / 3), 1e-9, "skin");
    ExpectVec(v.centroid, a.centroid, 1e-9, "centroids");
  }
}

TEST(PolyGeometry, FaceSubsetsAndVertexSets) {
  ZORPolyGeometry box;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 20, 30, box), S_OK);
  ASSERT_EQ(box.FaceCount(), 6u);
  std::uint32_t top = 99, bottom = 99;
  for (std::uint32_t f = 0; f < 6; ++f) {
    AreaProperties p;
    ASSERT_EQ(box.FaceArea(f, p), S_OK);
    if (p.centroid.z == 30) top = f;
    if (p.centroid.z == 0) bottom = f;
  }
  ASSERT_NE(top, 99u);
  ASSERT_NE(bottom, 99u);

  // Top face 10 x 20 at z = 30 about (5, 10, 30): diag(200·20²/12, 200·10²/12, sum).
  const double txx = 200 * 400.0 / 12, tyy = 200 * 100.0 / 12;
  AreaProperties p;
  ASSERT_EQ(box.FaceArea(top, p), S_OK);
  EXPECT_NEAR(p.area, 200, 1e-12);
  ExpectVec(p.centroid, {5, 10, 30}, 1e-12, "top");
  ExpectMat(p.inertia, Sym(txx, tyy, txx + tyy), 1e-12, "top");

  // Top and bottom about (5, 10, 15): each 15 mm off G in z.
  const std::uint32_t both[] = {top, bottom};
  ASSERT_EQ(box.FacesArea(both, p), S_OK);
  EXPECT_NEAR(p.area, 400, 1e-12);
  ExpectVec(p.centroid, {5, 10, 15}, 1e-12, "top+bottom");
  ExpectMat(p.inertia, Sym(2 * (txx + 200 * 225), 2 * (tyy + 200 * 225), 2 * (txx + tyy)), 1e-12,
            "top+bottom");

  const std::uint32_t bad[] = {top, 6};
  EXPECT_EQ(box.FacesArea(bad, p), E_FAIL);
  EXPECT_EQ(box.FacesArea({}, p), E_FAIL);
  EXPECT_EQ(box.FaceArea(6, p), E_FAIL);
  VolumeProperties v;
  EXPECT_EQ(box.ShellVolume(1, v), E_FAIL);

  // A body of a box and a far plate: closed-shell vertices are the box's 8,
  // face vertices all 12.
  ZORPolyGeometry::Builder b;
  std::uint32_t idx[12];
  const Vec3 pts[12] = {{0, 0, 0},   {1, 0, 0},   {1, 1, 0},   {0, 1, 0},  {0, 0, 1},  {1, 0, 1},
                        {1, 1, 1},   {0, 1, 1},   {50, 0, 0},  {60, 0, 0}, {60, 10, 0}, {50, 10, 0}};
  for (int i = 0; i < 12; ++i) ASSERT_EQ(b.AddVertex(pts[i], idx[i]), S_OK);
  const std::vector<std::vector<std::uint32_t>> faces = {
      {8, 9, 10, 11}, {0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
      {1, 2, 6, 5},   {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const auto& f : faces) ASSERT_EQ(b.AddFace(f), S_OK);
  ZORPolyGeometry body;
  ASSERT_EQ(b.Finish(body), S_OK);
  EXPECT_EQ(body.ClosedShellVertices(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(body.FaceVertices().size(), 12u);
}

namespace {

// The tetrahedron O, 6X, 6Y, 6Z (volume 36) with outward faces; `flip`
// reverses the listed faces, `skip` leaves one out.
struct TetraFixture {
  ZORPolyGeometry::Builder builder;
  std::uint32_t v[4] = {};
  std::vector<std::vector<std::uint32_t>> outward = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};

  explicit TetraFixture(const Vec3& at = {0, 0, 0}) {
    const Vec3 p[4] = {at, {at.x + 6, at.y, at.z}, {at.x, at.y + 6, at.z}, {at.x, at.y, at.z + 6}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(builder.AddVertex(p[i], v[i]), S_OK);
  }
  void AddFace(std::size_t f, bool flip, std::uint32_t base = 0) {
    std::vector<std::uint32_t> loop;
    for (std::uint32_t i : outward[f]) loop.push_back(base + i);
    if (flip) std::reverse(loop.begin(), loop.end());
    EXPECT_EQ(builder.AddFace(loop), S_OK);
  }
};

}  // namespace

TEST(PolyGeometry, ShellsAreClosedOnlyWhenEveryEdgeIsPairedOppositely) {
  struct Case {
    const char* name;
    std::vector<bool> flips;  // one per face added, in order
    std::size_t faces;
    bool closed;
  } cases[] = {
      {"outward", {false, false, false, false}, 4, true},
      {"inverted", {true, true, true, true}, 4, true},
      {"one face missing", {false, false, false}, 3, false},
      {"one face reversed", {false, true, false, false}, 4, false},
  };
  for (const Case& c : cases) {
    TetraFixture t;
    for (std::size_t f = 0; f < c.faces; ++f) t.AddFace(f, c.flips[f]);
    ZORPolyGeometry g;
    ASSERT_EQ(t.builder.Finish(g), S_OK) << c.name;
    ASSERT_EQ(g.ShellCount(), 1u) << c.name;
    EXPECT_EQ(g.Shell(0).closed, c.closed) << c.name;
    EXPECT_EQ(g.Dimension(), c.closed ? 3 : 2) << c.name;
    VolumeProperties p;
    EXPECT_EQ(g.SolidVolume(p), c.closed ? S_OK : E_FAIL) << c.name;
    if (!c.closed) continue;
    // Outward after Finish: V = 6³/6, G = (1.5, 1.5, 1.5), loops outward.
    EXPECT_NEAR(p.volume, 36, 1e-12) << c.name;
    ExpectVec(p.centroid, {1.5, 1.5, 1.5}, 1e-12, c.name);
    for (std::uint32_t f = 0; f < 4; ++f) {
      auto loop = g.FaceLoop(f);
      std::vector<std::uint32_t> got(loop.begin(), loop.end());
      std::vector<std::uint32_t> want = t.outward[f];
      while (got.front() != want.front()) std::rotate(got.begin(), got.begin() + 1, got.end());
      EXPECT_EQ(got, want) << c.name << " face " << f;
    }
  }

  // Three faces on one edge: not closed.
  TetraFixture t;
  for (std::size_t f = 0; f < 4; ++f) t.AddFace(f, false);
  std::uint32_t extra = 0;
  ASSERT_EQ(t.builder.AddVertex({3, -5, -5}, extra), S_OK);
  ASSERT_EQ(t.builder.AddTriangle(0, 1, extra), S_OK);
  ZORPolyGeometry g;
  ASSERT_EQ(t.builder.Finish(g), S_OK);
  ASSERT_EQ(g.ShellCount(), 1u);
  EXPECT_FALSE(g.Shell(0).closed);
}

TEST(PolyGeometry, TwoTetrahedraOnOneEdgeStayTwoShellsWhateverTheOrderOfTheirFaces) {
  // Corner tetrahedra of side 6 on either side of the edge P-Q (P the origin,
  // Q on z): A towards +x and +y, B towards -x and -y (A turned half a turn
  // about z). P and Q are the highest vertices, so P's only face edges are
  // the four of P-Q, two of each tetrahedron, one each way: sorted by face,
  // two neighbours running it opposite ways may be of two shells.
  const Vec3 points[] = {{6, 0, 0}, {0, 6, 0}, {-6, 0, 0}, {0, -6, 0}, {0, 0, 0}, {0, 0, 6}};
  const std::uint32_t P = 4, Q = 5;
  auto facesOf = [&](std::uint32_t r, std::uint32_t s) {
    // Outward: P-S-R below, P-R-Q, P-Q-S and R-S-Q.
    return std::vector<std::array<std::uint32_t, 3>>{{P, s, r}, {P, r, Q}, {P, Q, s}, {r, s, Q}};
  };
  const auto a = facesOf(0, 1), b = facesOf(2, 3);
  struct Case {
    const char* name;
    std::vector<std::array<std::uint32_t, 3>> faces; // A's first
  } cases[] = {
      {"each tetrahedron's faces together", {a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]}},
      // On P-Q, by face: A's from Q, B's from P, A's from P, B's from Q: next
      // to each other, opposite ways but of two shells.
      {"the faces on the edge alternating", {a[1], b[2], a[2], b[1], a[0], a[3], b[0], b[3]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZORPolyGeometry::Builder builder;
    ASSERT_EQ(builder.AddVertices(points), S_OK);
    for (const auto& f : c.faces)
      ASSERT_EQ(builder.AddTriangle(f[0], f[1], f[2]), S_OK);
    ZORPolyGeometry g;
    ASSERT_EQ(builder.Finish(g), S_OK);
    ASSERT_EQ(g.ShellCount(), 2u);
    for (std::uint32_t s = 0; s < 2; ++s) {
      EXPECT_EQ(g.Shell(s).faceCount, 4u) << "shell " << s;
      EXPECT_TRUE(g.Shell(s).closed) << "shell " << s;
      VolumeProperties v;
      ASSERT_EQ(g.ShellVolume(s, v), S_OK) << "shell " << s;
      EXPECT_NEAR(v.volume, 36, 1e-12) << "shell " << s; // 6³/6
      // A's faces first, each shell's faces in the order added, as given.
      const auto& own = s == 0 ? a : b;
      std::vector<std::array<std::uint32_t, 3>> added;
      for (const auto& f : c.faces)
        if (std::find(own.begin(), own.end(), f) != own.end()) added.push_back(f);
      for (std::uint32_t f = 0; f < 4; ++f) {
        const auto got = g.FaceTriangles(4 * s + f)[0];
        EXPECT_TRUE(std::equal(got.v, got.v + 3, added[f].begin()))
            << "shell " << s << " face " << f;
      }
    }
  }
}

TEST(PolyGeometry, ShellsGroupTheirFacesAndCellsFollowTheContent) {
  // Faces of two tetrahedra and a plate added interleaved.
  TetraFixture t;
  std::uint32_t w[4], plate[4], wire[3], point = 0;
  const Vec3 second[4] = {{100, 0, 0}, {106, 0, 0}, {100, 6, 0}, {100, 0, 6}};
  for (int i = 0; i < 4; ++i) ASSERT_EQ(t.builder.AddVertex(second[i], w[i]), S_OK);
  const Vec3 sq[4] = {{0, 50, 0}, {10, 50, 0}, {10, 60, 0}, {0, 60, 0}};
  for (int i = 0; i < 4; ++i) ASSERT_EQ(t.builder.AddVertex(sq[i], plate[i]), S_OK);
  for (std::size_t f = 0; f < 4; ++f) {
    t.AddFace(f, false, 4);  // second tetra first
    if (f == 1) {
      ASSERT_EQ(t.builder.AddFace(plate), S_OK);
    }
    t.AddFace(f, true);  // first tetra inverted
  }
  const Vec3 line[3] = {{0, 0, 50}, {0, 0, 60}, {0, 10, 60}};
  for (int i = 0; i < 3; ++i) ASSERT_EQ(t.builder.AddVertex(line[i], wire[i]), S_OK);
  ASSERT_EQ(t.builder.AddEdge(wire[0], wire[1]), S_OK);
  ASSERT_EQ(t.builder.AddEdge(wire[2], wire[1]), S_OK);
  ASSERT_EQ(t.builder.AddEdge(wire[1], wire[0]), S_OK);    // repeated: dropped
  ASSERT_EQ(t.builder.AddEdge(plate[0], plate[1]), S_OK);  // bounds a face: dropped
  ASSERT_EQ(t.builder.AddVertex({7, 7, 7}, point), S_OK);

  ZORPolyGeometry g;
  ASSERT_EQ(t.builder.Finish(g), S_OK);
  ASSERT_EQ(g.ShellCount(), 3u);
  // Shells in the order of their first face: second tetra, first tetra, plate.
  const bool closed[3] = {true, true, false};
  const std::uint32_t faceCount[3] = {4, 4, 1};
  std::uint32_t next = 0;
  for (std::uint32_t s = 0; s < 3; ++s) {
    EXPECT_EQ(g.Shell(s).closed, closed[s]);
    EXPECT_EQ(g.Shell(s).firstFace, next);
    EXPECT_EQ(g.Shell(s).faceCount, faceCount[s]);
    next += faceCount[s];
  }
  VolumeProperties a, b, both;
  ASSERT_EQ(g.ShellVolume(0, a), S_OK);
  ASSERT_EQ(g.ShellVolume(1, b), S_OK);
  EXPECT_EQ(g.ShellVolume(2, both), E_FAIL);
  ExpectVec(a.centroid, {101.5, 1.5, 1.5}, 1e-12, "second tetra");
  ExpectVec(b.centroid, {1.5, 1.5, 1.5}, 1e-12, "first tetra");
  ASSERT_EQ(g.SolidVolume(both), S_OK);
  EXPECT_NEAR(both.volume, 72, 1e-12);
  ExpectVec(both.centroid, {51.5, 1.5, 1.5}, 1e-12, "both");

  EXPECT_EQ(g.Dimension(), 3);
  EXPECT_EQ(g.CellCount(3), 2u);
  EXPECT_EQ(g.CellCount(2), 9u);
  EXPECT_EQ(g.CellCount(1), 6u + 6u + 4u + 2u);
  EXPECT_EQ(g.CellCount(0), 16u);
  ASSERT_EQ(g.WireCount(), 1u);
  EXPECT_EQ(g.WireEdges(0).size(), 2u);
  EXPECT_EQ(std::vector<std::uint32_t>(g.Points().begin(), g.Points().end()),
            std::vector<std::uint32_t>{point});

  const Vec3 pl[2] = {{0, 0, 0}, {1, 0, 0}};
  ZORPolyGeometry wireGeometry, pointGeometry;
  ASSERT_EQ(zhost::geom::Wire(pl, wireGeometry), S_OK);
  ASSERT_EQ(zhost::geom::PointAt({1, 2, 3}, pointGeometry), S_OK);
  struct Kind {
    const char* name;
    const ZORPolyGeometry& g;
    int dim;
  } kinds[] = {{"wire", wireGeometry, 1}, {"point", pointGeometry, 0}, {"empty", ZORPolyGeometry{}, -1}};
  for (const Kind& k : kinds) {
    EXPECT_EQ(k.g.Dimension(), k.dim) << k.name;
    AreaProperties ap;
    EXPECT_EQ(k.g.SkinArea(ap), E_FAIL) << k.name;
    EXPECT_EQ(k.g.TotalArea(), 0.0) << k.name;
  }
}

TEST(PolyGeometry, PolygonFacesAreTriangulatedByEarClipping) {
  ZORPolyGeometry l = L_Prism();
  // The L cap 0..5: (0,0) is no ear ((10,10) lies on its diagonal), so the
  // first ear is at vertex 1.
  std::uint32_t cap = 99;
  for (std::uint32_t f = 0; f < l.FaceCount(); ++f)
    if (l.FaceLoop(f).size() == 6 && l.Vertex(l.FaceLoop(f)[0]).z == 10) cap = f;
  ASSERT_NE(cap, 99u);
  auto tris = l.FaceTriangles(cap);
  ASSERT_EQ(tris.size(), 4u);
  EXPECT_EQ((std::vector<std::uint32_t>{tris[0].v[0], tris[0].v[1], tris[0].v[2]}),
            (std::vector<std::uint32_t>{6, 7, 8}));
  AreaProperties a;
  ASSERT_EQ(l.FaceArea(cap, a), S_OK);
  EXPECT_NEAR(a.area, 300, 1e-12);
  for (const auto& t : tris) {  // every triangle keeps the cap's +z normal
    const Vec3 &p = l.Vertex(t.v[0]), &q = l.Vertex(t.v[1]), &r = l.Vertex(t.v[2]);
    EXPECT_GT((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x), 0.0);
  }
}

TEST(PolyGeometry, BadInputIsRefused) {
  ZORPolyGeometry::Builder b;
  std::uint32_t v[6];
  const Vec3 pts[6] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 3}, {20, 0, 0}};
  for (int i = 0; i < 6; ++i) ASSERT_EQ(b.AddVertex(pts[i], v[i]), S_OK);
  struct Case {
    const char* name;
    std::vector<std::uint32_t> loop;
  } faces[] = {
      {"two vertices", {0, 1}},
      {"unknown vertex", {0, 1, 9}},
      {"repeated vertex", {0, 1, 2, 1}},
      {"not planar", {0, 1, 2, 4}},
      {"self-crossing", {0, 2, 1, 3}},
      {"no area", {0, 1, 5}},
  };
  for (const Case& c : faces) {
    std::string why;
    EXPECT_EQ(b.AddFace(c.loop, &why), E_FAIL) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
  EXPECT_EQ(b.FaceCount(), 0u);
  std::uint32_t i = 0;
  EXPECT_EQ(b.AddVertex({0, NAN, 0}, i), E_FAIL);
  EXPECT_EQ(b.AddEdge(0, 0), E_FAIL);
  EXPECT_EQ(b.AddEdge(0, 17), E_FAIL);
  EXPECT_EQ(b.AddTriangle(0, 0, 1), S_FALSE);
  EXPECT_EQ(b.FaceCount(), 0u);

  Placement scaled, mirrored, nonFinite;
  scaled.rotation.m[0][0] = 2;
  mirrored.rotation.m[2][2] = -1;
  nonFinite.translation.x = INFINITY;
  ZORPolyGeometry box, out;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 1, 2, 3, box), S_OK);
  const Vec3 bent[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}};
  const Point2 flat[3] = {{0, 0}, {1, 0}, {2, 0}};
  ZORResult rcs[] = {
      box.Placed(scaled, out), box.Placed(mirrored, out), box.Placed(nonFinite, out),
      zhost::geom::Box({0, 0, 0}, 0, 1, 1, out), zhost::geom::Box({0, 0, 0}, 1, -1, 1, out),
      zhost::geom::Box({0, 0, 0}, 1, 1, NAN, out), zhost::geom::Box({0, 0, 0}, 1, 1, 1, out, scaled),
      zhost::geom::Prism(flat, 1, out), zhost::geom::Cylinder({0, 0, 0}, 1, 1, out, 2),
      zhost::geom::Sphere({0, 0, 0}, 1, out, 1, 8), zhost::geom::Sphere({0, 0, 0}, -1, out),
      zhost::geom::Plate(bent, out), zhost::geom::Wire(std::span<const Vec3>(bent, 1), out),
      zhost::geom::PointAt({NAN, 0, 0}, out),
  };
  for (std::size_t k = 0; k < std::size(rcs); ++k) EXPECT_EQ(rcs[k], E_FAIL) << "case " << k;
  EXPECT_TRUE(out.IsEmpty());  // nothing was written
}

// A block of vertices goes in whole, in order, or not at all when one
// coordinate, wherever it is, is not finite; the extreme finite values
// (the largest, the smallest subnormal, -0.0) go in.
TEST(PolyGeometry, ABlockOfVerticesWithANonFiniteCoordinateAddsNone) {
  const double big = std::numeric_limits<double>::max();
  const double tiny = std::numeric_limits<double>::denorm_min();
  const std::vector<Vec3> finite = {{big, -big, tiny}, {-tiny, -0.0, 1}, {0, 0, 0}};
  ZORPolyGeometry::Builder b;
  ASSERT_EQ(b.AddVertices(finite), S_OK);
  ASSERT_EQ(b.VertexCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(std::memcmp(&b.Vertices()[i], &finite[i], sizeof(Vec3)), 0) << i;
  const double bad[] = {NAN, INFINITY, -INFINITY};
  for (double x : bad)
    for (std::size_t at = 0; at < 9; ++at) {
      std::vector<Vec3> block = finite;
      Vec3& p = block[at / 3];
      (at % 3 == 0 ? p.x : at % 3 == 1 ? p.y : p.z) = x;
      std::string why;
      EXPECT_EQ(b.AddVertices(block, &why), E_FAIL) << x << " at " << at;
      EXPECT_EQ(why, "a vertex coordinate is not finite");
      EXPECT_EQ(b.VertexCount(), 3u);
    }
}

// A block of triangles with one that repeats a vertex index, or refers to a
// vertex that does not exist, wherever it stands in a block of any length:
// the triangles before it are added, a repeating one is skipped and the rest
// added, one past the vertices stops the block there. The triangles of the
// block are (t, t + 1, t + 2) over 40 vertices, which repeat no index.
TEST(PolyGeometry, ABlockOfTrianglesTakesEachBadTriangleWhereverItStands) {
  constexpr std::uint32_t kVertices = 40;
  struct Fault {
    const char* name;
    int corner;          // the corner changed
    std::uint32_t index; // its new index, or kRepeat: that of the next corner
    bool refused;
  };
  constexpr std::uint32_t kRepeat = ~0u - 1;
  const Fault faults[] = {
      {"first corner repeats the second", 0, kRepeat, false},
      {"second corner repeats the third", 1, kRepeat, false},
      {"third corner repeats the first", 2, kRepeat, false},
      {"first corner just past the vertices", 0, kVertices, true},
      {"second corner just past the vertices", 1, kVertices, true},
      {"third corner just past the vertices", 2, kVertices, true},
      {"third corner at the largest index", 2, ~0u, true},
  };
  std::vector<Vec3> points;
  for (std::uint32_t i = 0; i < kVertices; ++i)
    points.push_back({static_cast<double>(i), static_cast<double>(i * i % 7), 0});
  for (const Fault& f : faults)
    for (std::size_t n = 1; n <= 13; ++n)
      for (std::size_t at = 0; at < n; ++at) {
        SCOPED_TRACE(testing::Message() << f.name << ", triangle " << at << " of " << n);
        std::vector<zhost::geom::Triangle> block(n);
        for (std::size_t t = 0; t < n; ++t)
          for (int k = 0; k < 3; ++k)
            block[t].v[k] = static_cast<std::uint32_t>((t + k) % kVertices);
        std::uint32_t* v = block[at].v;
        v[f.corner] = f.index == kRepeat ? v[(f.corner + 1) % 3] : f.index;
        ZORPolyGeometry::Builder b;
        ASSERT_EQ(b.AddVertices(points), S_OK);
        std::size_t taken = 0;
        std::string why;
        const ZORResult rc = b.AddTriangles(block, &taken, &why);
        if (f.refused) {
          EXPECT_EQ(rc, E_FAIL);
          EXPECT_EQ(why, "a face refers to a vertex that does not exist");
          EXPECT_EQ(taken, at);
          EXPECT_EQ(b.FaceCount(), at);
        } else {
          EXPECT_EQ(rc, S_OK);
          EXPECT_EQ(taken, n);
          EXPECT_EQ(b.FaceCount(), n - 1);
        }
      }
}

TEST(PolyGeometry, PlacedCopyMovesVerticesAndKeepsTopology) {
  ZORPolyGeometry box, moved;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 20, 30, box), S_OK);
  ASSERT_EQ(box.Placed(RotZ90Plus({100, 0, 0}), moved), S_OK);
  ASSERT_EQ(moved.FaceCount(), box.FaceCount());
  ExpectVec(moved.Vertex(2), {80, 10, 0}, 1e-12, "R·(10,20,0) + (100,0,0)");
  VolumeProperties p;
  ASSERT_EQ(moved.SolidVolume(p), S_OK);
  ExpectVec(p.centroid, {90, 5, 15}, 1e-12, "G");
  ExpectMat(p.inertia, Sym(500000, 650000, 250000), 1e-12, "J");
  EXPECT_TRUE(moved.Shell(0).closed);
}

// The kept whole-geometry measures belong to the content they were computed
// from: every way of giving a geometry other content measures the new content.
TEST(PolyGeometry, KeptMeasuresFollowTheContent) {
  // What each case leaves in `g` (its measures kept before): the 10 x 20 x 30
  // box with its corner at `corner`, unrotated.
  struct Case {
    const char* what;
    Vec3 corner;
    void (*change)(ZORPolyGeometry& g);
  };
  const Case cases[] = {
      {"placed copy of a geometry whose measures are kept",
       {100, 0, 0},
       [](ZORPolyGeometry& g) {
         ZORPolyGeometry other;
         ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 20, 30, other), S_OK);
         other.WarmCache();
         Placement p;
         p.translation = {100, 0, 0};
         ASSERT_EQ(other.Placed(p, g), S_OK);
       }},
      {"copy of a placed geometry",
       {0, 50, 0},
       [](ZORPolyGeometry& g) {
         ZORPolyGeometry other;
         ASSERT_EQ(zhost::geom::Box({0, 50, 0}, 10, 20, 30, other), S_OK);
         other.WarmCache();
         g = other;
       }},
      {"moved-in geometry",
       {0, 0, -7},
       [](ZORPolyGeometry& g) {
         ZORPolyGeometry other;
         ASSERT_EQ(zhost::geom::Box({0, 0, -7}, 10, 20, 30, other), S_OK);
         g = std::move(other);
       }},
      {"built again in place",
       {-3, -4, -5},
       [](ZORPolyGeometry& g) {
         ASSERT_EQ(zhost::geom::Box({-3, -4, -5}, 10, 20, 30, g), S_OK);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Kept first from a different shape: a 2 x 2 x 2 cube.
    ZORPolyGeometry g;
    ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 2, 2, 2, g), S_OK);
    VolumeProperties v;
    AreaProperties a;
    ASSERT_EQ(g.CachedSolidVolume(v), S_OK);
    ASSERT_EQ(g.CachedSkinArea(a), S_OK);
    EXPECT_NEAR(v.volume, 8.0, 1e-12);
    EXPECT_NEAR(g.CachedTotalArea(), 24.0, 1e-12);

    ASSERT_NO_FATAL_FAILURE(c.change(g));
    const Vec3 centre{c.corner.x + 5, c.corner.y + 10, c.corner.z + 15};
    for (int pass = 0; pass < 2; ++pass) { // computed, then kept
      ASSERT_EQ(g.CachedSolidVolume(v), S_OK);
      EXPECT_NEAR(v.volume, 6000.0, 1e-9);
      ExpectVec(v.centroid, centre, 1e-9, "G");
      ExpectMat(v.inertia, BoxAtCentre(10, 20, 30), 1e-12, "J");
      ASSERT_EQ(g.CachedSkinArea(a), S_OK);
      EXPECT_NEAR(a.area, 2 * (10 * 20 + 10 * 30 + 20 * 30), 1e-9);
      ExpectVec(a.centroid, centre, 1e-9, "area centroid");
      EXPECT_NEAR(g.CachedTotalArea(), 2200.0, 1e-9);
    }
  }
}

// A failure is kept as a failure, with the output untouched.
TEST(PolyGeometry, KeptMeasuresOfAnOpenSurfaceFailForTheVolume) {
  ZORPolyGeometry::Builder b;
  std::uint32_t i0 = 0, i1 = 0, i2 = 0;
  ASSERT_EQ(b.AddVertex({0, 0, 0}, i0), S_OK);
  ASSERT_EQ(b.AddVertex({4, 0, 0}, i1), S_OK);
  ASSERT_EQ(b.AddVertex({0, 3, 0}, i2), S_OK);
  ASSERT_EQ(b.AddTriangle(i0, i1, i2), S_OK);
  ZORPolyGeometry g;
  ASSERT_EQ(b.Finish(g), S_OK);
  g.WarmCache();
  for (int pass = 0; pass < 2; ++pass) {
    VolumeProperties v;
    v.volume = -1.0;
    EXPECT_EQ(g.CachedSolidVolume(v), E_FAIL);
    EXPECT_EQ(v.volume, -1.0);
    AreaProperties a;
    ASSERT_EQ(g.CachedSkinArea(a), S_OK);
    EXPECT_NEAR(a.area, 6.0, 1e-12);
    ExpectVec(a.centroid, {4.0 / 3, 1.0, 0}, 1e-12, "triangle centroid");
    EXPECT_NEAR(g.CachedTotalArea(), 6.0, 1e-12);
  }
}

namespace {

// A box [0,a] x [0,b] x [0,c] of triangles: each face an n x n grid of
// cells of two triangles, but the first cell of the top face is a fan of
// four about its centre (so the count is not a multiple of four). Every
// triangle reversed with `inward`; without the top face with `open`; a
// second box moved by (2a, 0, 0) beside it with `twice`.
struct GridBox {
  double a, b, c;
  int n;
  bool inward, open, twice;

  ZORPolyGeometry Make() const {
    ZORPolyGeometry::Builder builder;
    std::map<std::array<int, 4>, std::uint32_t> index; // half-cell lattice point, copy
    auto vertex = [&](int copy, int i, int j, int k) {
      const std::array<int, 4> key{copy, i, j, k};
      auto it = index.find(key);
      if (it != index.end()) return it->second;
      std::uint32_t v = 0;
      const Vec3 p{(i * a) / (2 * n) + 2 * a * copy, (j * b) / (2 * n), (k * c) / (2 * n)};
      EXPECT_EQ(builder.AddVertex(p, v), S_OK);
      index.emplace(key, v);
      return v;
    };
    auto triangle = [&](std::uint32_t p, std::uint32_t q, std::uint32_t r) {
      EXPECT_EQ(inward ? builder.AddTriangle(p, r, q) : builder.AddTriangle(p, q, r), S_OK);
    };
    for (int copy = 0; copy < (twice ? 2 : 1); ++copy) {
      // Faces: the fixed axis, its side (0 or 2n), and the two running axes
      // ordered so that u x v points outward.
      struct Face {
        int fixed, side, u, v;
      };
      const int m = 2 * n;
      const Face faces[] = {{2, m, 0, 1}, {2, 0, 1, 0}, {0, 0, 2, 1},
                            {0, m, 1, 2}, {1, 0, 0, 2}, {1, m, 2, 0}};
      for (const Face& f : faces) {
        if (open && f.fixed == 2 && f.side == m) continue;
        auto at = [&](int s, int t) {
          int ijk[3];
          ijk[f.fixed] = f.side;
          ijk[f.u] = s;
          ijk[f.v] = t;
          return vertex(copy, ijk[0], ijk[1], ijk[2]);
        };
        for (int s = 0; s < m; s += 2)
          for (int t = 0; t < m; t += 2) {
            const std::uint32_t p = at(s, t), q = at(s + 2, t), r = at(s + 2, t + 2),
                                w = at(s, t + 2);
            if (f.fixed == 2 && f.side == m && s == 0 && t == 0) {
              const std::uint32_t o = at(s + 1, t + 1);
              triangle(o, p, q);
              triangle(o, q, r);
              triangle(o, r, w);
              triangle(o, w, p);
            } else {
              triangle(p, q, r);
              triangle(p, r, w);
            }
          }
      }
    }
    ZORPolyGeometry g;
    EXPECT_EQ(builder.Finish(g), S_OK);
    return g;
  }
};

template <class T> bool SameBits(const T& x, const T& y) {
  return std::memcmp(&x, &y, sizeof(T)) == 0;
}

// A mesh given to the builder as one block of vertices and one of triangles;
// `shell[t]` is the shell triangle t belongs to by construction (-1 for a
// repeat that is to be dropped).
struct MeshBlock {
  std::vector<Vec3> vertices;
  std::vector<zhost::geom::Triangle> triangles;
  std::vector<int> shell;
  std::vector<ZORPolyGeometry::Edge> freeEdges; // added with AddEdge

  std::uint32_t Vertex(const Vec3& p) {
    vertices.push_back(p);
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void Add(std::uint32_t a, std::uint32_t b, std::uint32_t c, int s) {
    triangles.push_back({{a, b, c}});
    shell.push_back(s);
  }
};

// The surface of the cube [at, at + 10]^3 with every face cut into n x n
// squares of two outward triangles, face after face, as shell `s`. Corners
// already in the mesh (found in `known`, by their grid coordinates in steps
// of 10/n) are shared.
void AddCutCube(MeshBlock& m, const Vec3& at, int n, int s,
                std::map<std::array<long, 3>, std::uint32_t>& known) {
  auto vertex = [&](long x, long y, long z) {
    const auto [at, fresh] = known.try_emplace({x, y, z}, 0);
    const double step = 10.0 / n;
    if (fresh) at->second = m.Vertex({x * step, y * step, z * step});
    return at->second;
  };
  const long ox = std::lround(at.x * n / 10), oy = std::lround(at.y * n / 10),
             oz = std::lround(at.z * n / 10);
  for (int a = 0; a < 3; ++a)
    for (int side : {0, n}) {
      const int b = (a + 1) % 3, c = (a + 2) % 3;
      auto corner = [&](int i, int j) {
        long p[3];
        p[a] = side, p[b] = i, p[c] = j;
        return vertex(ox + p[0], oy + p[1], oz + p[2]);
      };
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
          // Seen from +a, b then c turn counter-clockwise.
          std::uint32_t t1[3] = {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1)};
          std::uint32_t t2[3] = {corner(i, j), corner(i + 1, j + 1), corner(i, j + 1)};
          if (side == 0) std::swap(t1[1], t1[2]), std::swap(t2[1], t2[2]);
          m.Add(t1[0], t1[1], t1[2], s);
          m.Add(t2[0], t2[1], t2[2], s);
        }
    }
}

} // namespace

// The kept measures of a mesh, however they were made (while the mesh is
// built, by WarmCache, or on the first ask), have the bits the uncached
// measures give, and measure the closed form of the box.
TEST(PolyGeometry, KeptMeasuresOfAMeshHaveTheBitsOfTheMeasures) {
  const double a = 10, b = 20, c = 30;
  const int n = 10; // 6 * 200 + 2 = 1202 triangles a box: more than one block
  const GridBox cases[] = {
      {a, b, c, n, false, false, false}, {a, b, c, n, true, false, false},
      {a, b, c, n, false, true, false},  {a, b, c, n, true, true, false},
      {a, b, c, n, false, false, true},  {a, b, c, n, true, false, true},
  };
  for (const GridBox& box : cases) {
    for (bool warm : {false, true}) {
      SCOPED_TRACE(std::string(box.inward ? "inward" : "outward") + (box.open ? ", open" : "") +
                   (box.twice ? ", two boxes" : "") + (warm ? ", warmed" : ", asked"));
      const ZORPolyGeometry g = box.Make();
      if (warm) g.WarmCache();
      VolumeProperties keptV, freshV;
      AreaProperties keptA, freshA;
      const ZORResult rv = g.CachedSolidVolume(keptV), ra = g.CachedSkinArea(keptA);
      const double keptTotal = g.CachedTotalArea();
      ASSERT_EQ(g.SolidVolume(freshV), rv);
      ASSERT_EQ(g.SkinArea(freshA), ra);
      ASSERT_EQ(ra, S_OK);
      EXPECT_TRUE(SameBits(keptA, freshA));
      EXPECT_TRUE(SameBits(keptTotal, g.TotalArea()));

      const double copies = box.twice ? 2 : 1;
      const double faces = 2 * (a * b + a * c + b * c) - (box.open ? a * b : 0);
      EXPECT_NEAR(keptTotal, copies * faces, 1e-9 * faces);
      if (box.open) {
        EXPECT_EQ(rv, E_FAIL);
        // Bottom at z = 0, the four sides centred at z = c/2.
        ExpectVec(keptA.centroid, {a / 2, b / 2, (2 * a * c + 2 * b * c) * (c / 2) / faces}, 1e-9,
                  "area centroid");
        continue;
      }
      ASSERT_EQ(rv, S_OK);
      EXPECT_TRUE(SameBits(keptV, freshV));
      const double x = box.twice ? 1.5 * a : a / 2;
      EXPECT_NEAR(keptV.volume, copies * a * b * c, 1e-9 * a * b * c);
      ExpectVec(keptV.centroid, {x, b / 2, c / 2}, 1e-9, "G");
      Mat3 j = BoxAtCentre(a, b, c);
      if (box.twice) {
        // Each box d = (-+a, 0, 0) from the common centre.
        const Mat3 one = Shifted(j, a * b * c, {a, 0, 0});
        for (int r = 0; r < 3; ++r)
          for (int k = 0; k < 3; ++k)
            j.m[r][k] = 2 * one.m[r][k];
      }
      ExpectMat(keptV.inertia, j, 1e-9, "J");
    }
  }
}

// Meshes of many face edges, whose analysis goes a part of the vertices at a
// time: an edge between vertices met far apart in the list, faces listed in
// no order, and vertices with more edges than such a part holds give the
// shells, the free edges and the points a small mesh gives.
TEST(PolyGeometry, LargeMeshesKeepTheirShellsWhateverTheOrderOfTheirFaces) {
  struct Expected {
    std::uint32_t faces;
    bool closed;
    double volume;
  };
  struct Case {
    const char* name;
    MeshBlock mesh;
    std::size_t repeated;
    std::vector<Expected> shells;
    std::size_t freeEdges, points;
  };
  std::vector<Case> cases;
  const int n = 60; // 43,200 triangles a cube
  const std::uint32_t cubeFaces = 12 * n * n;
  {
    // The second cube shares the edge x = y = 10 (four faces there), and its
    // faces come after all of the first; a triangle of the first cube's
    // first face is repeated (corners rotated) at the very end.
    Case c{"two cut cubes sharing an edge, one triangle repeated at the end", {}, 1, {}, 0, 0};
    std::map<std::array<long, 3>, std::uint32_t> known;
    AddCutCube(c.mesh, {0, 0, 0}, n, 0, known);
    AddCutCube(c.mesh, {10, 10, 0}, n, 1, known);
    const auto t = c.mesh.triangles[0];
    c.mesh.Add(t.v[1], t.v[2], t.v[0], -1);
    c.shells = {{cubeFaces, true, 1000}, {cubeFaces, true, 1000}};
    cases.push_back(std::move(c));
  }
  {
    // The same two cubes with their triangles shuffled (a fixed permutation):
    // each run of faces touches vertices all over the mesh.
    Case c{"two cut cubes sharing an edge, triangles shuffled", {}, 0, {}, 0, 0};
    std::map<std::array<long, 3>, std::uint32_t> known;
    MeshBlock ordered;
    AddCutCube(ordered, {0, 0, 0}, n, 0, known);
    AddCutCube(ordered, {10, 10, 0}, n, 1, known);
    c.mesh.vertices = ordered.vertices;
    const std::size_t count = ordered.triangles.size();
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t from = (k * 7919) % count; // 7919 is prime, count is not a multiple
      c.mesh.Add(ordered.triangles[from].v[0], ordered.triangles[from].v[1],
                 ordered.triangles[from].v[2], ordered.shell[from]);
    }
    // The shell of the first triangle comes first.
    c.shells = {{cubeFaces, true, 1000}, {cubeFaces, true, 1000}};
    if (c.mesh.shell[0] == 1)
      for (int& s : c.mesh.shell)
        s = 1 - s;
    cases.push_back(std::move(c));
  }
  {
    // A double cone over a regular polygon of m sides (radius 10, apexes 5
    // above and below): each apex has 2m face edges, more than a part of the
    // analysis holds. A free edge along a face edge is dropped; one to a
    // vertex of no face is a wire; a lone vertex is a point.
    const std::uint32_t m = 40000;
    Case c{"a double cone of 80,000 triangles with a wire and a point", {}, 0, {}, 1, 1};
    const std::uint32_t top = c.mesh.Vertex({0, 0, 5}), bottom = c.mesh.Vertex({0, 0, -5});
    const double pi = std::acos(-1.0);
    for (std::uint32_t k = 0; k < m; ++k)
      c.mesh.Vertex({10 * std::cos(2 * pi * k / m), 10 * std::sin(2 * pi * k / m), 0});
    for (std::uint32_t k = 0; k < m; ++k) {
      const std::uint32_t r = 2 + k, next = 2 + (k + 1) % m;
      c.mesh.Add(top, r, next, 0);
      c.mesh.Add(bottom, next, r, 0);
    }
    const std::uint32_t far = c.mesh.Vertex({0, 0, 50});
    c.mesh.Vertex({0, 0, 60});
    c.mesh.freeEdges = {{top, 7}, {top, far}};
    const double base = 0.5 * m * 100 * std::sin(2 * pi / m);
    c.shells = {{2 * m, true, 2 * base * 5 / 3}};
    cases.push_back(std::move(c));
  }

  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZORPolyGeometry::Builder b;
    ASSERT_EQ(b.AddVertices(c.mesh.vertices), S_OK);
    ASSERT_EQ(b.AddTriangles(c.mesh.triangles), S_OK);
    for (const auto& e : c.mesh.freeEdges)
      ASSERT_EQ(b.AddEdge(e[0], e[1]), S_OK);
    ZORPolyGeometry g;
    ASSERT_EQ(b.Finish(g), S_OK);
    EXPECT_EQ(b.RepeatedTriangles(), c.repeated);
    ASSERT_EQ(g.ShellCount(), c.shells.size());
    // Faces grouped by shell, in the order they were added (the repeat gone).
    std::vector<zhost::geom::Triangle> order;
    for (int s = 0; s < static_cast<int>(c.shells.size()); ++s)
      for (std::size_t t = 0; t < c.mesh.triangles.size(); ++t)
        if (c.mesh.shell[t] == s) order.push_back(c.mesh.triangles[t]);
    ASSERT_EQ(g.TriangleCount(), order.size());
    std::size_t moved = 0;
    for (std::size_t t = 0; t < order.size(); ++t)
      moved += !std::equal(order[t].v, order[t].v + 3, g.Triangles()[t].v);
    EXPECT_EQ(moved, 0u);
    for (std::uint32_t s = 0; s < g.ShellCount(); ++s) {
      EXPECT_EQ(g.Shell(s).faceCount, c.shells[s].faces) << "shell " << s;
      EXPECT_EQ(g.Shell(s).closed, c.shells[s].closed) << "shell " << s;
      VolumeProperties v;
      ASSERT_EQ(g.ShellVolume(s, v), S_OK) << "shell " << s;
      EXPECT_NEAR(v.volume, c.shells[s].volume, 1e-9 * c.shells[s].volume) << "shell " << s;
    }
    EXPECT_EQ(g.FreeEdges().size(), c.freeEdges);
    EXPECT_EQ(g.WireCount(), c.freeEdges);
    EXPECT_EQ(g.Points().size(), c.points);
  }
}
