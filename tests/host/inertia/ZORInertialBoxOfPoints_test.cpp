// The box of a point set in a principal frame (mm).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "inertia/ZORInertialBoxOfPoints.h"
#include "inertia/ZORInertialBoxScan.h"

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

std::vector<ZORMathPoint> BoxCorners(double x0, double x1, double y0, double y1, double z0,
                                     double z1) {
  std::vector<ZORMathPoint> p;
  for (double x : {x0, x1})
    for (double y : {y0, y1})
      for (double z : {z0, z1})
        p.emplace_back(x, y, z);
  return p;
}
} // namespace

TEST(ZORInertialBoxOfPoints, CornerAndLengthsAlongTheAxes) {
  struct Case {
    const char* name;
    std::vector<ZORMathPoint> points;
    ZORMathPoint G;
    ZORMathVector e1, e2, e3;
    double corner[3], lengths[3];
  };
  const double h = std::sqrt(0.5), r2 = std::sqrt(2.0);
  const Case cases[] = {
      {"box 0..10 x 0..20 x 0..30",
       BoxCorners(0, 10, 0, 20, 0, 30),
       {5, 10, 15},
       {1, 0, 0},
       {0, 1, 0},
       {0, 0, 1},
       {0, 0, 0},
       {10, 20, 30}},
      // The box turned 90° about z and moved by (100, 0, 0): x 80..100, y 0..10.
      // Along e1 = y: −5..5; along e2 = −x: −10..10; corner G − 5·y + 10·x − 15·z.
      {"turned and moved box",
       BoxCorners(80, 100, 0, 10, 0, 30),
       {90, 5, 15},
       {0, 1, 0},
       {-1, 0, 0},
       {0, 0, 1},
       {100, 0, 0},
       {10, 20, 30}},
      // Unit square, axes at 45°: both half-diagonals √2/2; corner G − ½(1,1,0) − ½(−1,1,0).
      {"square in diagonal axes",
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
       {0.5, 0.5, 0},
       {h, h, 0},
       {-h, h, 0},
       {0, 0, 1},
       {0.5, -0.5, 0},
       {r2, r2, 0}},
      {"left-handed axes",
       BoxCorners(0, 10, 0, 20, 0, 30),
       {5, 10, 15},
       {1, 0, 0},
       {0, 1, 0},
       {0, 0, -1},
       {0, 0, 30},
       {10, 20, 30}},
      {"single point",
       {{3, 4, 5}},
       {0, 0, 0},
       {1, 0, 0},
       {0, 1, 0},
       {0, 0, 1},
       {3, 4, 5},
       {0, 0, 0}},
      {"axes within 1e-6 of unit",
       BoxCorners(0, 10, 0, 20, 0, 30),
       {5, 10, 15},
       {1 + 5e-7, 0, 0},
       {0, 1, 0},
       {0, 0, 1},
       {0, 0, 0},
       {10, 20, 30}},
  };
  for (const Case& c : cases) {
    double corner[3] = {-1, -1, -1}, lengths[3] = {-1, -1, -1};
    ASSERT_EQ(ZORInertialBoxOfPoints(c.points, c.G, c.e1, c.e2, c.e3, corner, lengths), 1)
        << c.name;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(corner[k], c.corner[k], 1e-5) << c.name << " corner " << k;
      EXPECT_NEAR(lengths[k], c.lengths[k], 1e-5) << c.name << " length " << k;
    }
  }
}

TEST(ZORInertialBoxOfPoints, RefusalLeavesTheOutputs) {
  struct Case {
    const char* name;
    std::vector<ZORMathPoint> points;
    ZORMathPoint G;
    ZORMathVector e1, e2, e3;
  };
  const std::vector<ZORMathPoint> box = BoxCorners(0, 10, 0, 20, 0, 30);
  const ZORMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const Case cases[] = {
      {"no point", {}, {5, 10, 15}, x, y, z},
      {"all-zero axes", box, {5, 10, 15}, {}, {}, {}},
      {"axis 1e-5 too long", box, {5, 10, 15}, {1 + 1e-5, 0, 0}, y, z},
      {"axes 1e-5 off orthogonal", box, {5, 10, 15}, x, {1e-5, 1, 0}, z},
      {"repeated axis", box, {5, 10, 15}, x, x, z},
      {"NaN axis", box, {5, 10, 15}, x, y, {0, 0, kNaN}},
      {"infinite centre", box, {kInf, 10, 15}, x, y, z},
      {"NaN point", {{0, 0, 0}, {kNaN, 1, 1}}, {0, 0, 0}, x, y, z},
      {"infinite point", {{0, 0, 0}, {1, -kInf, 1}}, {0, 0, 0}, x, y, z},
      {"offset from the centre beyond the double range", {{-1e308, 0, 0}}, {1e308, 0, 0}, x, y, z},
      {"principal coordinate beyond the double range",
       {{1.5e308, 1.5e308, 0}},
       {0, 0, 0},
       {std::sqrt(0.5), std::sqrt(0.5), 0},
       {-std::sqrt(0.5), std::sqrt(0.5), 0},
       z},
      {"spread beyond the double range", {{-1.5e308, 0, 0}, {1.5e308, 0, 0}}, {0, 0, 0}, x, y, z},
  };
  for (const Case& c : cases) {
    double corner[3] = {7, 7, 7}, lengths[3] = {8, 8, 8};
    EXPECT_EQ(ZORInertialBoxOfPoints(c.points, c.G, c.e1, c.e2, c.e3, corner, lengths), 0)
        << c.name;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(corner[k], 7.0) << c.name;
      EXPECT_EQ(lengths[k], 8.0) << c.name;
    }
  }
  double lengths[3] = {8, 8, 8};
  EXPECT_EQ(ZORInertialBoxOfPoints(box, {5, 10, 15}, x, y, z, nullptr, lengths), 0);
  EXPECT_EQ(lengths[0], 8.0);
}

// Points given a block at a time (as the leaf geometry hands them): the box of
// all the blocks, the extremes in any block; a bad point in a later block, or
// no point in any block, refuses.
TEST(ZORInertialBoxOfPoints, AScanOfBlocksMeasuresThemAll) {
  const ZORMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // The box 0..10 x 0..20 x 0..30: its x extremes in the first block, y in
  // the second, z in the third; blocks of every size, an empty one included.
  const std::vector<std::vector<ZORMathPoint>> blocks = {
      {{0, 5, 5}, {10, 5, 5}}, {}, {{5, 0, 5}, {5, 20, 5}, {5, 5, 5}}, {{5, 5, 0}, {5, 5, 30}}};
  ZORInertialBoxScan scan({5, 10, 15}, x, y, z);
  for (const auto& b : blocks)
    scan.Add(b);
  double corner[3], lengths[3];
  ASSERT_EQ(scan.Result(corner, lengths), 1);
  const double expectCorner[3] = {0, 0, 0}, expectLengths[3] = {10, 20, 30};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(corner[k], expectCorner[k], 1e-12);
    EXPECT_NEAR(lengths[k], expectLengths[k], 1e-12);
  }

  ZORInertialBoxScan bad({5, 10, 15}, x, y, z);
  bad.Add(blocks[0]);
  bad.Add(std::vector<ZORMathPoint>{{1, 1, 1}, {kNaN, 1, 1}});
  bad.Add(blocks[3]);
  double c2[3] = {7, 7, 7}, l2[3] = {8, 8, 8};
  EXPECT_EQ(bad.Result(c2, l2), 0);
  EXPECT_EQ(c2[0], 7.0);
  EXPECT_EQ(l2[0], 8.0);

  ZORInertialBoxScan none({5, 10, 15}, x, y, z);
  none.Add({});
  EXPECT_EQ(none.Result(c2, l2), 0);
  EXPECT_EQ(c2[0], 7.0);
}

namespace {

// The box of `points` in the frame (G, e1, e2, e3) by a scan of them all, as
// corner and lengths (the same bits compared).
struct Box {
  int rc = 0;
  double corner[3] = {}, lengths[3] = {};
  bool operator==(const Box& o) const {
    return rc == o.rc && std::memcmp(corner, o.corner, sizeof corner) == 0 &&
           std::memcmp(lengths, o.lengths, sizeof lengths) == 0;
  }
};

Box ScanOf(std::span<const ZORMathPoint> points, const ZORMathPoint& G,
           const ZORMathVector (&e)[3]) {
  ZORInertialBoxScan scan(G, e[0], e[1], e[2]);
  scan.Add(points);
  Box b;
  b.rc = scan.Result(b.corner, b.lengths);
  return b;
}

// The box has the given corner and lengths, to within `tol`.
void ExpectBox(const Box& b, const ZORMathPoint& corner, const double (&lengths)[3], double tol) {
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(b.lengths[k], lengths[k], tol);
  EXPECT_NEAR(b.corner[0], corner.GetX(), tol);
  EXPECT_NEAR(b.corner[1], corner.GetY(), tol);
  EXPECT_NEAR(b.corner[2], corner.GetZ(), tol);
}

} // namespace

// The points a scan notes near the ends give, alone and in their order, the
// box of all the points in any frame with the same axes whose origin lies
// within the bound it answers; too many of them, or a refused frame, and
// nothing is noted.
TEST(ZORInertialBoxOfPoints, PointsNearTheEndsBoundTheBoxForNearbyOrigins) {
  // A cloud of 3,000 points in a 100 x 60 x 20 slab turned 30 degrees about
  // z, with its extremes repeated (ties) and reached late in the scan: the
  // principal frame is the slab's.
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  const ZORMathVector e[3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
  const ZORMathPoint G0(12.5, -3.25, 7.0);
  std::vector<ZORMathPoint> points;
  std::uint32_t state = 12345;
  auto unit = [&] { // in [0, 1)
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1u << 24);
  };
  auto put = [&](double u, double v, double w) {
    points.push_back(G0 + e[0] * u + e[1] * v + e[2] * w);
  };
  for (int i = 0; i < 3000; ++i)
    put(100 * unit() - 50, 60 * unit() - 30, 20 * unit() - 10);
  for (int k = 0; k < 3; ++k) {
    put(-50, 0, 0), put(50, 0, 0), put(0, -30, 0), put(0, 30, 0), put(0, 0, -10), put(0, 0, 10);
  }

  ZORInertialBoxScan scan(G0, e[0], e[1], e[2]);
  scan.KeepNearEnds(points.size() / 16);
  for (std::size_t b = 0; b < points.size(); b += 700)
    scan.Add(std::span(points).subspan(b, std::min<std::size_t>(700, points.size() - b)));
  std::vector<std::uint32_t> near;
  double bound = 0.0;
  ASSERT_TRUE(scan.NearEnds(near, bound));
  // The six repeated extremes at least, each end of each axis.
  EXPECT_GE(near.size(), 18u);
  EXPECT_LT(near.size(), 200u);
  EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
  EXPECT_GE(bound, 50.0);
  std::vector<ZORMathPoint> kept;
  for (std::uint32_t i : near)
    kept.push_back(points[i]);

  const double ulp = std::nextafter(G0.GetX(), kInf) - G0.GetX();
  const ZORMathPoint origins[] = {
      G0,
      ZORMathPoint(G0.GetX() + ulp, G0.GetY(), G0.GetZ()),
      ZORMathPoint(G0.GetX() - 3 * ulp, std::nextafter(G0.GetY(), kInf), G0.GetZ()),
      ZORMathPoint(G0.GetX() + 1e-7, G0.GetY() - 2e-9, G0.GetZ() + 5e-8),
      ZORMathPoint(-bound, bound, -bound / 2),
  };
  for (const ZORMathPoint& G : origins) {
    SCOPED_TRACE(G.GetX());
    const Box all = ScanOf(points, G, e), few = ScanOf(kept, G, e);
    ASSERT_EQ(all.rc, 1);
    EXPECT_TRUE(few == all);
    // The slab, placed: lengths 100 x 60 x 20, corner at its (-50, -30, -10).
    const ZORMathPoint corner = G0 + e[0] * -50.0 + e[1] * -30.0 + e[2] * -10.0;
    const double lengths[3] = {100, 60, 20};
    ExpectBox(few, corner, lengths, 1e-9);
  }

  // Every point at an end (the corners of a square, many times over): more
  // than the scan may note.
  std::vector<ZORMathPoint> square;
  for (int i = 0; i < 100; ++i)
    for (const auto& p : BoxCorners(0, 1, 0, 1, 0, 0))
      square.push_back(p);
  const ZORMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  ZORInertialBoxScan full({0.5, 0.5, 0}, x, y, z);
  full.KeepNearEnds(square.size() / 16);
  full.Add(square);
  EXPECT_FALSE(full.NearEnds(near, bound));
  // A refused frame notes nothing; a scan not asked to note neither.
  ZORInertialBoxScan refused({kNaN, 0, 0}, x, y, z);
  refused.KeepNearEnds(100);
  refused.Add(points);
  EXPECT_FALSE(refused.NearEnds(near, bound));
  ZORInertialBoxScan plain(G0, e[0], e[1], e[2]);
  plain.Add(points);
  EXPECT_FALSE(plain.NearEnds(near, bound));
}

// Packed coordinates moved by a placement scan as the moved points do: the
// box 0..10 x 0..20 x 0..30 turned 30 degrees about z and moved, in the
// turned axes, with the bits of a scan of the points moved one by one.
TEST(ZORInertialBoxOfPoints, APlacedScanMeasuresTheMovedPoints) {
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  const double R[3][3] = {{c, -s, 0}, {s, c, 0}, {0, 0, 1}}, t[3] = {40, -7, 3};
  const ZORMathVector e[3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
  auto moved = [&](double x, double y, double z) {
    double p[3];
    for (int k = 0; k < 3; ++k)
      p[k] = R[k][0] * x + R[k][1] * y + R[k][2] * z + t[k];
    return ZORMathPoint(p[0], p[1], p[2]);
  };
  std::vector<double> xyz;
  std::vector<ZORMathPoint> points;
  for (const ZORMathPoint& p : BoxCorners(0, 10, 0, 20, 0, 30)) {
    xyz.insert(xyz.end(), {p.GetX(), p.GetY(), p.GetZ()});
    points.push_back(moved(p.GetX(), p.GetY(), p.GetZ()));
  }
  const ZORMathPoint G = moved(5, 10, 15);
  ZORInertialBoxScan placed(G, e[0], e[1], e[2]);
  placed.AddPlaced(xyz, R, t);
  Box b;
  b.rc = placed.Result(b.corner, b.lengths);
  ASSERT_EQ(b.rc, 1);
  EXPECT_TRUE(b == ScanOf(points, G, e));
  const ZORMathPoint corner = moved(0, 0, 0);
  const double lengths[3] = {10, 20, 30};
  ExpectBox(b, corner, lengths, 1e-12);
}
