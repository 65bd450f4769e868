#pragma once
#include <cstdint>

// Small value types of the polyhedral geometry kernel. Every length is in
// millimetres. They are plain aggregates: the kernel needs no algebra library.
namespace zhost::geom {

// A point or a vector, mm.
struct Vec3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// A 3x3 matrix stored row by row: m[i][j] is row i, column j.
struct Mat3 {
  double m[3][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};

  static Mat3 Identity() { return Mat3{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}}; }
};

// A rigid placement p' = rotation * p + translation (translation in mm). The
// rotation must be proper (orthonormal, determinant +1); operations that take a
// placement refuse any other matrix.
struct Placement {
  Mat3 rotation = Mat3::Identity();
  Vec3 translation;

  static Placement Identity() { return Placement{}; }
};

// One triangle of a face: three vertex indices, counter-clockwise seen from the
// side the face's normal points to (for a closed shell: from outside).
struct Triangle {
  std::uint32_t v[3];
};

// Unit-density properties of a volume: volume (mm3), centroid (mm, absolute
// axes) and J_V = integral of (|r|^2 E - r r^T) dV about the centroid, in
// absolute axes (mm5). The off-diagonals of J_V are the negated products of
// inertia: inertia.m[1][0] = -integral of x*y dV.
struct VolumeProperties {
  double volume = 0.0;
  Vec3 centroid;
  Mat3 inertia;
};

// Unit-density properties of a set of faces: area (mm2), area centroid (mm,
// absolute axes) and J_A = integral of (|r|^2 E - r r^T) dA about the area
// centroid, in absolute axes (mm4), with the same sign convention as above.
struct AreaProperties {
  double area = 0.0;
  Vec3 centroid;
  Mat3 inertia;
};

}  // namespace zhost::geom
