#include "modeler/ZORPolyShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using zhost::geom::Vec3;
using zhost::geom::VolumeProperties;

namespace {
constexpr double kPi = std::numbers::pi;

// The volume of the faceted sphere of radius r with `lat` rings of `lon`
// sides. Its rings are regular lon-gons at heights z_i = r cos(theta_i) with
// circumradius rho_i = r sin(theta_i), so it is a stack of frusta:
// V = sum (lon/2) sin(2 pi/lon) (z_i - z_i+1)/3 (rho_i² + rho_i rho_i+1 + rho_i+1²).
double FacetedSphereVolume(double r, int lat, int lon) {
  double frusta = 0;
  for (int i = 0; i < lat; ++i) {
    const double t0 = kPi * i / lat, t1 = kPi * (i + 1) / lat;
    const double z0 = r * std::cos(t0), z1 = r * std::cos(t1);
    const double r0 = r * std::sin(t0), r1 = r * std::sin(t1);
    frusta += lon / 2.0 * std::sin(2 * kPi / lon) * (z0 - z1) / 3 * (r0 * r0 + r0 * r1 + r1 * r1);
  }
  return frusta;
}
}  // namespace

// A faceted cylinder is the regular n-gon prism inscribed in it. Closed forms
// of the prism (alpha = 2 pi / n): area A = n r² sin(alpha) / 2, polar moment
// of the n-gon Jp = n r⁴ sin(alpha) (2 + cos(alpha)) / 12 (sum of its centre
// triangles); Izz = h Jp, Ixx = Iyy = h Jp / 2 + A h³ / 12. The n-gon lies
// between the circles of radius r cos(pi / n) and r, so the analytic values
// bound it: pi r² h cos²(pi/n) <= V <= pi r² h, and likewise r⁴ cos⁴ for Izz.
TEST(PolyShapes, CylinderConvergesAsTheFacetingRefines) {
  const double r = 7, h = 12;
  const Vec3 base{3, -4, 5};
  double previousError = 1.0;
  for (int n : {8, 16, 32, 64, 128, 256}) {
    ZORPolyGeometry g;
    ASSERT_EQ(zhost::geom::Cylinder(base, r, h, g, n), S_OK) << n;
    VolumeProperties p;
    ASSERT_EQ(g.SolidVolume(p), S_OK) << n;
    const double alpha = 2 * kPi / n;
    const double area = n * r * r * std::sin(alpha) / 2;
    const double jp = n * std::pow(r, 4) * std::sin(alpha) * (2 + std::cos(alpha)) / 12;
    EXPECT_NEAR(p.volume, area * h, 1e-12 * area * h) << n;
    EXPECT_NEAR(p.inertia.m[2][2], h * jp, 1e-12 * h * jp) << n;
    const double ixx = h * jp / 2 + area * h * h * h / 12;
    EXPECT_NEAR(p.inertia.m[0][0], ixx, 1e-12 * ixx) << n;
    EXPECT_NEAR(p.inertia.m[1][1], ixx, 1e-12 * ixx) << n;
    EXPECT_NEAR(p.inertia.m[1][0], 0.0, 1e-12 * ixx) << n;
    EXPECT_NEAR(p.centroid.x, base.x, 1e-12 * r) << n;
    EXPECT_NEAR(p.centroid.y, base.y, 1e-12 * r) << n;
    EXPECT_NEAR(p.centroid.z, base.z + h / 2, 1e-12 * r) << n;

    const double c = std::cos(kPi / n);
    const double v = kPi * r * r * h, izz = kPi * std::pow(r, 4) * h / 2;
    EXPECT_LE(p.volume, v) << n;
    EXPECT_GE(p.volume, v * c * c) << n;
    EXPECT_LE(p.inertia.m[2][2], izz) << n;
    EXPECT_GE(p.inertia.m[2][2], izz * std::pow(c, 4)) << n;
    const double error = (v - p.volume) / v;
    EXPECT_LT(error, previousError / 3.5) << n;  // second order: a quarter per doubling
    previousError = error;
  }
}

// A faceted sphere is a stack of frusta (FacetedSphereVolume). Every face
// plane is at least r_in = r cos(pi/lon) cos(pi/(2 lat)) from the centre, so
// the ball of radius r_in lies inside and the ball of radius r outside:
// (4/3) pi r_in³ <= V <= (4/3) pi r³, and (8/15) pi r_in⁵ <= Ixx <=
// (8/15) pi r⁵ about the centre, which is the centroid by symmetry.
TEST(PolyShapes, SphereConvergesAsTheFacetingRefines) {
  const double r = 10;
  const Vec3 centre{-20, 30, 40};
  double previousError = 1.0;
  for (int lat : {4, 8, 16, 32, 64, 128}) {
    const int lon = 2 * lat;
    ZORPolyGeometry g;
    ASSERT_EQ(zhost::geom::Sphere(centre, r, g, lat, lon), S_OK) << lat;
    EXPECT_EQ(g.FaceCount(), static_cast<std::size_t>(lat * lon));
    VolumeProperties p;
    ASSERT_EQ(g.SolidVolume(p), S_OK) << lat;

    const double frusta = FacetedSphereVolume(r, lat, lon);
    EXPECT_NEAR(p.volume, frusta, 1e-12 * frusta) << lat;
    EXPECT_NEAR(p.centroid.x, centre.x, 1e-12 * r) << lat;
    EXPECT_NEAR(p.centroid.y, centre.y, 1e-12 * r) << lat;
    EXPECT_NEAR(p.centroid.z, centre.z, 1e-12 * r) << lat;

    const double rin = r * std::cos(kPi / lon) * std::cos(kPi / (2 * lat));
    const double v = 4 * kPi * r * r * r / 3, i = 8 * kPi * std::pow(r, 5) / 15;
    EXPECT_LE(p.volume, v) << lat;
    EXPECT_GE(p.volume, v * std::pow(rin / r, 3)) << lat;
    for (int k = 0; k < 3; ++k) {
      EXPECT_LE(p.inertia.m[k][k], i) << lat;
      EXPECT_GE(p.inertia.m[k][k], i * std::pow(rin / r, 5)) << lat;
    }
    EXPECT_NEAR(p.inertia.m[0][0], p.inertia.m[1][1], 1e-12 * i) << lat;
    const double error = (v - p.volume) / v;
    EXPECT_LT(error, previousError / 3.5) << lat;
    previousError = error;
  }
}

// Many triangles far from the origin: the blocked sums about a point of the
// body keep the closed form (about 1.3 million triangles, 1e6 mm away).
TEST(PolyShapes, LargeMeshFarAwayKeepsItsPrecision) {
  const double r = 10;
  const int lat = 800, lon = 800;
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Sphere({1e6, -1e6, 1e6}, r, g, lat, lon), S_OK);
  ASSERT_GT(g.TriangleCount(), 1000000u);
  const double frusta = FacetedSphereVolume(r, lat, lon);
  VolumeProperties p;
  ASSERT_EQ(g.SolidVolume(p), S_OK);
  EXPECT_NEAR(p.volume, frusta, 1e-9 * frusta);
  EXPECT_NEAR(p.centroid.x, 1e6, 1e-9 * r);
  const double i = 8 * kPi * std::pow(r, 5) / 15;
  EXPECT_NEAR(p.inertia.m[0][0], p.inertia.m[2][2], 1e-3 * i);  // faceting, not rounding
  EXPECT_NEAR(p.inertia.m[1][0], 0.0, 1e-9 * i);
}
