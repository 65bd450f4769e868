// zorhost measure with several mesh files and a density, run as a separate process: a box
// away from the origin, a tetrahedron and a polyhedral torus of square section, each a part,
// and their total. Every printed value against closed forms computed here: the box's own
// formula, the tetrahedron's from its vertices (V = |det|/6, ∫x·xᵀ dV = V/20·(Σ vᵢvᵢᵀ + s·sᵀ),
// s = Σ vᵢ), the torus as the sum of the tetrahedra its trapezoid prisms split into; summed by
// the parallel-axis theorem (tests/support/PlacedBodies.h).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/BoxFacets.h"
#include "support/PlacedBodies.h"
#include "support/RunCommand.h"

using namespace testsupport;

namespace {

using Facet = std::array<V3, 3>; // mm

// First and second moments of a solid (mm, per unit density) gathered from
// tetrahedra, then turned into a body of the given density (SI).
struct Moments {
  double volume = 0;
  V3 first{0, 0, 0};
  M3 second{}; // ∫ x·xᵀ dV
  std::vector<V3> corners;

  void AddTetrahedron(const V3& a, const V3& b, const V3& c, const V3& d) {
    const V3 u{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v{c[0] - a[0], c[1] - a[1], c[2] - a[2]},
        w{d[0] - a[0], d[1] - a[1], d[2] - a[2]};
    const double V =
        std::fabs(u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
                  u[2] * (v[0] * w[1] - v[1] * w[0])) /
        6;
    const V3* p[4] = {&a, &b, &c, &d};
    V3 s{0, 0, 0};
    for (const V3* q : p)
      for (int i = 0; i < 3; ++i)
        s[i] += (*q)[i];
    volume += V;
    for (int i = 0; i < 3; ++i) {
      first[i] += V * s[i] / 4;
      for (int j = 0; j < 3; ++j) {
        double sum = s[i] * s[j];
        for (const V3* q : p)
          sum += (*q)[i] * (*q)[j];
        second[i][j] += V / 20 * sum;
      }
    }
  }
  Body AsBody(double density) const {
    Body b;
    b.volume = volume * 1e-9;
    b.mass = density * b.volume;
    for (int i = 0; i < 3; ++i)
      b.g[i] = first[i] / volume * 1e-3;
    // C = ∫(x − G)(x − G)ᵀ dm (m²·kg), I = tr(C)·E − C.
    M3 C{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        C[i][j] = density * (second[i][j] * 1e-15) - b.mass * b.g[i] * b.g[j];
    const double trace = C[0][0] + C[1][1] + C[2][2];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        b.I[i][j] = (i == j ? trace : 0.0) - C[i][j];
    for (const V3& c : corners)
      b.corners.push_back({c[0] * 1e-3, c[1] * 1e-3, c[2] * 1e-3});
    return b;
  }
};

// The twelve outward triangles of a box.
std::vector<Facet> BoxFacets(const BlockMm& b) {
  return testsupport::BoxFacets(b.x0, b.y0, b.z0, b.dx, b.dy, b.dz);
}

// A tetrahedron of corners a, b, c, d with d above the plane of a, b, c
// taken counter-clockwise.
const std::array<V3, 4> kTetrahedron{{{10, -20, 5}, {55, -5, 0}, {0, 25, -10}, {20, 0, 40}}};

std::vector<Facet> TetrahedronFacets() {
  const auto& [a, b, c, d] = kTetrahedron;
  return {{a, c, b}, {a, b, d}, {b, c, d}, {c, a, d}};
}

// A torus of square section about the axis through `centre` along z: n
// trapezoid prisms between the radii r1 and r2 (the polygons' corners),
// heights centre z ± h/2.
struct Torus {
  V3 centre;
  double r1, r2, h;
  int n;
  V3 At(double r, int k, int up) const {
    const double t = 2 * M_PI * (k % n) / n;
    return {centre[0] + r * std::cos(t), centre[1] + r * std::sin(t),
            centre[2] + (up ? h / 2 : -h / 2)};
  }
  std::vector<Facet> Facets() const {
    std::vector<Facet> out;
    auto quad = [&out](const V3& p, const V3& q, const V3& r, const V3& s) {
      out.push_back({p, q, r});
      out.push_back({p, r, s});
    };
    for (int k = 0; k < n; ++k) {
      quad(At(r1, k, 1), At(r2, k, 1), At(r2, k + 1, 1), At(r1, k + 1, 1)); // top
      quad(At(r1, k, 0), At(r1, k + 1, 0), At(r2, k + 1, 0), At(r2, k, 0)); // bottom
      quad(At(r2, k, 0), At(r2, k + 1, 0), At(r2, k + 1, 1), At(r2, k, 1)); // outside
      quad(At(r1, k, 0), At(r1, k, 1), At(r1, k + 1, 1), At(r1, k + 1, 0)); // inside
    }
    return out;
  }
  // Each prism as two triangular prisms of three tetrahedra each.
  Moments Solid() const {
    Moments m;
    for (int k = 0; k < n; ++k) {
      const V3 tri[2][3] = {{At(r1, k, 0), At(r2, k, 0), At(r2, k + 1, 0)},
                            {At(r1, k, 0), At(r2, k + 1, 0), At(r1, k + 1, 0)}};
      const V3 top[2][3] = {{At(r1, k, 1), At(r2, k, 1), At(r2, k + 1, 1)},
                            {At(r1, k, 1), At(r2, k + 1, 1), At(r1, k + 1, 1)}};
      for (int p = 0; p < 2; ++p) {
        const V3 &a = tri[p][0], &b = tri[p][1], &c = tri[p][2];
        const V3 &A = top[p][0], &B = top[p][1], &C = top[p][2];
        m.AddTetrahedron(a, b, c, A);
        m.AddTetrahedron(b, c, A, B);
        m.AddTetrahedron(c, A, B, C);
      }
      for (int up : {0, 1})
        m.corners.push_back(At(r2, k, up));
    }
    return m;
  }
};

std::string Stl(const std::vector<Facet>& facets) {
  std::ostringstream s;
  s.precision(17);
  s << "solid mesh\n";
  for (const Facet& f : facets) {
    s << " facet normal 0 0 0\n  outer loop\n";
    for (const V3& p : f)
      s << "   vertex " << p[0] << " " << p[1] << " " << p[2] << "\n";
    s << "  endloop\n endfacet\n";
  }
  s << "endsolid mesh\n";
  return s.str();
}

std::string WriteFile(const std::string& name, const std::string& text) {
  const std::string path =
      std::string(ZOR_TEST_BINARY_DIR) + "/" + name + "_" + std::to_string(getpid()) + ".stl";
  std::ofstream(path) << text;
  return path;
}

// The numbers of the line labelled `label` in `block` and, for a matrix,
// of the lines that continue it.
std::vector<double> Numbers(const std::string& block, const std::string& label, int lines = 1) {
  std::vector<double> out;
  std::size_t at = block.find("\n  " + label);
  if (at == std::string::npos) return out;
  at += 3 + label.size();
  for (int l = 0; l < lines; ++l) {
    const std::size_t end = block.find('\n', at);
    std::istringstream in(block.substr(at, end - at));
    for (double x; in >> x;)
      out.push_back(x);
    at = end + 1;
  }
  return out;
}

std::string Block(const std::string& out, const std::string& title) {
  const std::size_t start = out.find(title + ": ");
  if (start == std::string::npos) return "";
  const std::size_t end = out.find("\n\n", start);
  std::string block(1, '\n');
  block += out.substr(start, end == std::string::npos ? std::string::npos : end - start);
  block += '\n';
  return block;
}

// A printed result against the body: 10 significant digits.
void ExpectPrinted(const std::string& block, const Body& b) {
  SCOPED_TRACE(block);
  auto near = [](double got, double want, double scale) { EXPECT_NEAR(got, want, 2e-9 * scale); };
  const std::vector<double> volume = Numbers(block, "volume"), mass = Numbers(block, "mass"),
                            g = Numbers(block, "centre of gravity"),
                            I = Numbers(block, "inertia matrix at G", 3),
                            moments = Numbers(block, "principal moments"),
                            origin = Numbers(block, "bounding box origin"),
                            lengths = Numbers(block, "bounding box lengths");
  ASSERT_EQ(volume.size(), 1u);
  ASSERT_EQ(mass.size(), 1u);
  ASSERT_EQ(g.size(), 3u);
  ASSERT_EQ(I.size(), 9u);
  ASSERT_EQ(moments.size(), 3u);
  near(volume[0], b.volume, b.volume);
  near(mass[0], b.mass, b.mass);
  const double size = std::sqrt(Dot(b.g, b.g));
  const double scale = std::max({b.I[0][0], b.I[1][1], b.I[2][2]});
  for (int k = 0; k < 3; ++k)
    near(g[k], b.g[k], size);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      near(I[3 * i + j], b.I[i][j], scale);
  V3 printed{moments[0], moments[1], moments[2]};
  std::sort(printed.begin(), printed.end());
  const V3 want = Eigenvalues(b.I);
  for (int k = 0; k < 3; ++k)
    near(printed[k], want[k], scale);
  // Each printed axis an eigenvector of the closed form; the box spans the
  // corners along them from G.
  std::array<V3, 3> a;
  V3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
  for (int i = 0; i < 3; ++i) {
    const std::vector<double> axis = Numbers(block, "principal axis " + std::to_string(i + 1));
    ASSERT_EQ(axis.size(), 3u);
    a[i] = {axis[0], axis[1], axis[2]};
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(Dot(b.I[k], a[i]), moments[i] * a[i][k], 1e-8 * scale) << "axis " << i;
    for (const V3& c : b.corners) {
      const double q = Dot({c[0] - b.g[0], c[1] - b.g[1], c[2] - b.g[2]}, a[i]);
      lo[i] = std::min(lo[i], q);
      hi[i] = std::max(hi[i], q);
    }
  }
  ASSERT_EQ(origin.size(), 3u);
  ASSERT_EQ(lengths.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(origin[k], b.g[k] + lo[0] * a[0][k] + lo[1] * a[1][k] + lo[2] * a[2][k], 1e-9)
        << "box origin " << k;
    EXPECT_NEAR(lengths[k], hi[k] - lo[k], 1e-9) << "box length " << k;
  }
}

} // namespace

TEST(ZorhostMeasureMeshes, ABoxATetrahedronAndATorusAtOneDensity) {
  const BlockMm box{100, -50, 30, 40, 25, 10};
  const Torus torus{{-80, 40, 10}, 30, 50, 16, 12};
  const std::string files[3] = {WriteFile("zorhost_meshes_box", Stl(BoxFacets(box))),
                                WriteFile("zorhost_meshes_tet", Stl(TetrahedronFacets())),
                                WriteFile("zorhost_meshes_torus", Stl(torus.Facets()))};
  Moments tetrahedron;
  tetrahedron.AddTetrahedron(kTetrahedron[0], kTetrahedron[1], kTetrahedron[2], kTetrahedron[3]);
  tetrahedron.corners.assign(kTetrahedron.begin(), kTetrahedron.end());

  for (double density : {1000.0, 2700.0}) {
    SCOPED_TRACE(density);
    std::string args = density == 1000.0 ? "measure" : "measure --density 2700";
    for (const std::string& f : files)
      args += " '" + f + "'";
    const std::string errFile =
        std::string(ZOR_TEST_BINARY_DIR) + "/zorhost_meshes_err_" + std::to_string(getpid());
    const CommandRun run =
        RunCommand(std::string("'") + ZORHOST_PATH + "' " + args + " 2>'" + errFile + "'");
    std::remove(errFile.c_str());
    ASSERT_EQ(run.status, 0) << run.out;
    const Body bodies[3] = {Block(box, density), tetrahedron.AsBody(density),
                            torus.Solid().AsBody(density)};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      ExpectPrinted(Block(run.out, "Sub-component " + std::to_string(k + 1)), bodies[k]);
    }
    ExpectPrinted(Block(run.out, "Total"), Sum({bodies[0], bodies[1], bodies[2]}));
  }
  for (const std::string& f : files)
    std::remove(f.c_str());
}
