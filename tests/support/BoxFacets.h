// The triangles of a box as a mesh file lists them.
#pragma once

#include <array>
#include <vector>

namespace testsupport {

// The twelve outward triangles of the box [x0, x0 + dx] × [y0, y0 + dy] ×
// [z0, z0 + dz], corner by corner (mm).
inline std::vector<std::array<std::array<double, 3>, 3>>
BoxFacets(double x0, double y0, double z0, double dx, double dy, double dz) {
  const double v[8][3] = {{0, 0, 0},  {dx, 0, 0},  {dx, dy, 0},  {0, dy, 0},
                          {0, 0, dz}, {dx, 0, dz}, {dx, dy, dz}, {0, dy, dz}};
  const int tri[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
  std::vector<std::array<std::array<double, 3>, 3>> out;
  for (const auto& t : tri) {
    std::array<std::array<double, 3>, 3> f;
    for (int k = 0; k < 3; ++k)
      f[k] = {x0 + v[t[k]][0], y0 + v[t[k]][1], z0 + v[t[k]][2]};
    out.push_back(f);
  }
  return out;
}

} // namespace testsupport
