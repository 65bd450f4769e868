// The box of a point set in a principal frame (mm).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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
