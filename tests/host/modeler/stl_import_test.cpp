#include "modeler/ZORStlImport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "modeler/ZORPolyShapes.h"

using zhost::geom::Vec3;
using zhost::geom::VolumeProperties;

namespace {

using Tri = std::array<Vec3, 3>;

// The box 0..10 x 0..20 x 0..30 as twelve outward triangles.
std::vector<Tri> BoxTriangles() {
  ZORPolyGeometry box;
  EXPECT_EQ(zhost::geom::Box({0, 0, 0}, 10, 20, 30, box), S_OK);
  std::vector<Tri> out;
  for (const auto& t : box.Triangles())
    out.push_back({box.Vertex(t.v[0]), box.Vertex(t.v[1]), box.Vertex(t.v[2])});
  return out;
}

class StlImport : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("stl_import_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Binary(const std::vector<Tri>& tris, const char* header = "binary",
                            std::uint32_t count = std::numeric_limits<std::uint32_t>::max()) {
    std::string s(80, ' ');
    std::memcpy(s.data(), header, std::strlen(header));
    if (count == std::numeric_limits<std::uint32_t>::max())
      count = static_cast<std::uint32_t>(tris.size());
    for (int k = 0; k < 4; ++k)
      s += static_cast<char>((count >> (8 * k)) & 0xFF);
    auto put = [&](float f) {
      std::uint32_t u;
      std::memcpy(&u, &f, 4);
      for (int k = 0; k < 4; ++k)
        s += static_cast<char>((u >> (8 * k)) & 0xFF);
    };
    for (const Tri& t : tris) {
      put(0), put(0), put(0);
      for (const Vec3& p : t)
        put(static_cast<float>(p.x)), put(static_cast<float>(p.y)), put(static_cast<float>(p.z));
      s += std::string(2, '\0');
    }
    return s;
  }
  static std::string Ascii(const std::vector<Tri>& tris, bool end = true) {
    std::ostringstream s;
    s.precision(17);
    s << "solid test\n";
    for (const Tri& t : tris) {
      s << "  facet normal 0 0 0\n    outer loop\n";
      for (const Vec3& p : t)
        s << "      vertex " << p.x << ' ' << p.y << ' ' << p.z << '\n';
      s << "    endloop\n  endfacet\n";
    }
    if (end) s << "endsolid test\n";
    return s.str();
  }

  std::filesystem::path dir_;
};

} // namespace

TEST_F(StlImport, BoxRoundTripsInBothFormats) {
  const std::vector<Tri> box = BoxTriangles();
  ASSERT_EQ(box.size(), 12u);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"binary", Binary(box)},
      {"binary with a text-like header", Binary(box, "solid box")},
      {"ascii", Ascii(box)},
      // Text that is not plain ASCII at its start is still text.
      {"ascii after a byte order mark", "\xEF\xBB\xBF" + Ascii(box)},
      {"ascii after a byte order mark and blanks", "\xEF\xBB\xBF \n\t" + Ascii(box)},
      {"ascii with a non-ASCII solid name", "solid pi\xC3\xA8"
                                            "ce" +
                                                Ascii(box).substr(10)},
  };
  for (const Case& c : cases) {
    ZORPolyGeometry g;
    std::string message;
    // The name says nothing: the content decides.
    ASSERT_EQ(zhost::geom::ImportStl(Write("mesh.dat", c.bytes), g, message), S_OK)
        << c.name << ": " << message;
    EXPECT_EQ(g.VertexCount(), 8u) << c.name; // corners merged
    EXPECT_EQ(g.FaceCount(), 12u) << c.name;
    ASSERT_EQ(g.ShellCount(), 1u) << c.name;
    EXPECT_TRUE(g.Shell(0).closed) << c.name;
    VolumeProperties p;
    ASSERT_EQ(g.SolidVolume(p), S_OK) << c.name;
    EXPECT_NEAR(p.volume, 6000, 1e-9) << c.name;
    EXPECT_NEAR(p.centroid.x, 5, 1e-12) << c.name;
    EXPECT_NEAR(p.centroid.y, 10, 1e-12) << c.name;
    EXPECT_NEAR(p.centroid.z, 15, 1e-12) << c.name;
    EXPECT_NEAR(p.inertia.m[0][0], 650000, 1e-6) << c.name;
    EXPECT_NEAR(p.inertia.m[1][1], 500000, 1e-6) << c.name;
    EXPECT_NEAR(p.inertia.m[2][2], 250000, 1e-6) << c.name;
    EXPECT_NEAR(g.TotalArea(), 2200, 1e-9) << c.name;
  }
}

TEST_F(StlImport, OpenMeshIsASurfaceAndComponentsAreShells) {
  std::vector<Tri> open = BoxTriangles();
  const Tri gone = open.back();
  open.pop_back();
  // Its area: half the length of (b - a) x (c - a).
  const Vec3 u{gone[1].x - gone[0].x, gone[1].y - gone[0].y, gone[1].z - gone[0].z};
  const Vec3 w{gone[2].x - gone[0].x, gone[2].y - gone[0].y, gone[2].z - gone[0].z};
  const double goneArea =
      0.5 * std::sqrt(std::pow(u.y * w.z - u.z * w.y, 2) + std::pow(u.z * w.x - u.x * w.z, 2) +
                      std::pow(u.x * w.y - u.y * w.x, 2));
  std::vector<Tri> mixed = BoxTriangles();
  mixed.push_back({Vec3{100, 0, 0}, Vec3{110, 0, 0}, Vec3{100, 10, 0}});
  // Inverted box (every triangle reversed) with -0.0 for some zero coordinates.
  std::vector<Tri> inverted = BoxTriangles();
  for (Tri& t : inverted) {
    std::swap(t[1], t[2]);
    for (Vec3& p : t)
      if (p.x == 0 && p.y == 0) p.x = -0.0;
  }

  ZORPolyGeometry g;
  std::string message;
  ASSERT_EQ(zhost::geom::ImportStl(Write("open.stl", Binary(open)), g, message), S_OK);
  EXPECT_EQ(g.Dimension(), 2);
  EXPECT_EQ(g.ClosedShellCount(), 0u);
  VolumeProperties p;
  EXPECT_EQ(g.SolidVolume(p), E_FAIL);
  EXPECT_NEAR(g.TotalArea(), 2200 - goneArea, 1e-9);

  ASSERT_EQ(zhost::geom::ImportStl(Write("mixed.stl", Ascii(mixed)), g, message), S_OK);
  ASSERT_EQ(g.ShellCount(), 2u);
  EXPECT_TRUE(g.Shell(0).closed);
  EXPECT_FALSE(g.Shell(1).closed);
  ASSERT_EQ(g.SolidVolume(p), S_OK);
  EXPECT_NEAR(p.volume, 6000, 1e-9);

  for (const std::string& bytes : {Ascii(inverted), Binary(inverted)}) {
    ASSERT_EQ(zhost::geom::ImportStl(Write("inverted.stl", bytes), g, message), S_OK);
    EXPECT_EQ(g.VertexCount(), 8u);
    ASSERT_EQ(g.SolidVolume(p), S_OK);
    EXPECT_NEAR(p.volume, 6000, 1e-9);
  }
}

TEST_F(StlImport, BadFilesAreRefusedAndCreateNothing) {
  const std::vector<Tri> box = BoxTriangles();
  std::vector<Tri> nanBox = box;
  nanBox[3][1].y = std::nan("");
  const std::string bin = Binary(box);
  std::string asciiInf = Ascii(box);
  asciiInf.replace(asciiInf.find("vertex ") + 7, 1, "inf");
  std::string longLine = "solid x\n" + std::string((1u << 20) + 1, ' ') + "\nendsolid x\n";
  std::string badNumber = Ascii(box);
  badNumber.replace(badNumber.find("vertex ") + 7, 1, "1.5q");
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"short garbage", "not a mesh"},
      {"truncated binary", bin.substr(0, bin.size() - 1)},
      {"count above the size", Binary(box, "binary", 13)},
      {"count below the size", Binary(box, "binary", 11)},
      {"header only", Binary({}, "binary", 0)},
      {"binary not finite", Binary(nanBox)},
      {"ascii not finite", asciiInf},
      {"ascii without endsolid", Ascii(box, false)},
      {"ascii facet cut short", Ascii(box).substr(0, 200)},
      {"ascii bad number", badNumber},
      {"ascii line over 1 MiB", longLine},
      {"ascii without facets", "solid x\nendsolid x\n"},
      {"only degenerate triangles", Binary({{Vec3{1, 1, 1}, Vec3{1, 1, 1}, Vec3{2, 2, 2}}})},
  };
  for (const Case& c : cases) {
    ZORPolyGeometry g;
    ASSERT_EQ(zhost::geom::PointAt({1, 2, 3}, g), S_OK);
    std::string message;
    EXPECT_EQ(zhost::geom::ImportStl(Write("bad.stl", c.bytes), g, message), E_FAIL) << c.name;
    EXPECT_FALSE(message.empty()) << c.name;
    EXPECT_EQ(g.VertexCount(), 1u) << c.name; // untouched
    EXPECT_EQ(g.Dimension(), 0) << c.name;
  }
  // Neither form: the message gives the reason against each.
  for (const std::string& bytes : {std::string("not a mesh"), Binary(box, "binary", 13)}) {
    ZORPolyGeometry g;
    std::string message;
    EXPECT_EQ(zhost::geom::ImportStl(Write("neither.stl", bytes), g, message), E_FAIL);
    EXPECT_NE(message.find("84"), std::string::npos) << message;
    EXPECT_NE(message.find("'solid'"), std::string::npos) << message;
  }
  ZORPolyGeometry g;
  std::string message;
  EXPECT_EQ(zhost::geom::ImportStl((dir_ / "missing.stl").string(), g, message), E_FAIL);
  EXPECT_EQ(zhost::geom::ImportStl(dir_.string(), g, message), E_FAIL);
  EXPECT_FALSE(message.empty());
}

// A path that is no regular file is refused by name at once: a named pipe
// with no writer would otherwise keep the reader waiting.
TEST_F(StlImport, APathThatIsNoRegularFileIsRefusedByName) {
  const std::string pipe = (dir_ / "pipe.stl").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {(dir_ / "missing.stl").string(), dir_.string(), pipe}) {
    ZORPolyGeometry g;
    std::string message;
    EXPECT_EQ(zhost::geom::ImportStl(path, g, message), E_FAIL) << path;
    EXPECT_EQ(message, "not a readable file: " + path);
  }
}

namespace {

// The cube [x0, x0 + 10] x [y0, y0 + 10] x [z0, z0 + 10] as twelve triangles,
// outward, or inside out.
std::vector<Tri> Cube(double x0, double y0, double z0, bool insideOut = false) {
  ZORPolyGeometry cube;
  EXPECT_EQ(zhost::geom::Box({x0, y0, z0}, 10, 10, 10, cube), S_OK);
  std::vector<Tri> out;
  for (const auto& t : cube.Triangles()) {
    out.push_back({cube.Vertex(t.v[0]), cube.Vertex(t.v[1]), cube.Vertex(t.v[2])});
    if (insideOut) std::swap(out.back()[1], out.back()[2]);
  }
  return out;
}

std::vector<Tri> Joined(std::vector<Tri> a, const std::vector<Tri>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

} // namespace

// Closed surfaces, manifold or not, are solids; exact repeats count once.
// Each cube has V = 1000 and, about its own centre, J = V (10² + 10²) / 12 on
// the diagonal; about the common centre G each adds V d² for its offset d
// from G (parallel axes), and -V dx dy off the diagonal.
TEST_F(StlImport, ClosedSurfacesAreSolidsManifoldOrNot) {
  const double own = 1000.0 * 200.0 / 12.0;
  std::vector<Tri> doubled = Cube(0, 0, 0);
  for (const Tri& t : Cube(0, 0, 0))
    doubled.push_back({t[1], t[2], t[0]}); // corners rotated
  struct Case {
    const char* name;
    std::vector<Tri> triangles;
    std::size_t closedShells;
    std::vector<Vec3> centres; // of the cubes
    const char* notice;        // in the message, or null for none
  } cases[] = {
      {"two cubes sharing an edge",
       Joined(Cube(0, 0, 0), Cube(10, 10, 0)),
       2,
       {{5, 5, 5}, {15, 15, 5}},
       nullptr},
      {"the second inside out",
       Joined(Cube(0, 0, 0), Cube(10, 10, 0, true)),
       2,
       {{5, 5, 5}, {15, 15, 5}},
       nullptr},
      {"two cubes sharing a corner",
       Joined(Cube(0, 0, 0), Cube(10, 10, 10)),
       2,
       {{5, 5, 5}, {15, 15, 15}},
       nullptr},
      {"every triangle stored twice", doubled, 1, {{5, 5, 5}}, "12 triangles repeat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& bytes : {Binary(c.triangles), Ascii(c.triangles)}) {
      ZORPolyGeometry g;
      std::string message;
      ASSERT_EQ(zhost::geom::ImportStl(Write("mesh.stl", bytes), g, message), S_OK) << message;
      EXPECT_EQ(g.ClosedShellCount(), c.closedShells);
      EXPECT_EQ(g.ShellCount(), c.closedShells);
      EXPECT_EQ(g.TriangleCount(), 12 * c.centres.size());
      if (c.notice)
        EXPECT_NE(message.find(c.notice), std::string::npos) << message;
      else
        EXPECT_EQ(message, "");
      Vec3 G{0, 0, 0};
      for (const Vec3& m : c.centres)
        G = {G.x + m.x, G.y + m.y, G.z + m.z};
      const double n = static_cast<double>(c.centres.size());
      G = {G.x / n, G.y / n, G.z / n};
      double jxx = 0, jyy = 0, jzz = 0, jxy = 0;
      for (const Vec3& m : c.centres) {
        const double dx = m.x - G.x, dy = m.y - G.y, dz = m.z - G.z;
        jxx += own + 1000 * (dy * dy + dz * dz);
        jyy += own + 1000 * (dx * dx + dz * dz);
        jzz += own + 1000 * (dx * dx + dy * dy);
        jxy -= 1000 * dx * dy;
      }
      VolumeProperties p;
      ASSERT_EQ(g.SolidVolume(p), S_OK);
      EXPECT_NEAR(p.volume, 1000 * n, 1e-9);
      EXPECT_NEAR(p.centroid.x, G.x, 1e-12);
      EXPECT_NEAR(p.centroid.y, G.y, 1e-12);
      EXPECT_NEAR(p.centroid.z, G.z, 1e-12);
      EXPECT_NEAR(p.inertia.m[0][0], jxx, 1e-7);
      EXPECT_NEAR(p.inertia.m[1][1], jyy, 1e-7);
      EXPECT_NEAR(p.inertia.m[2][2], jzz, 1e-7);
      EXPECT_NEAR(p.inertia.m[1][0], jxy, 1e-7);
      EXPECT_NEAR(g.TotalArea(), 600 * n, 1e-9);
    }
  }
}

namespace {

// The surface of the cube 0..10 with every face cut into n x n squares of two
// triangles, outward, face after face: the vertices on an edge of the cube
// come back a whole face later in the file. 12 n^2 triangles, 6 n^2 + 2
// vertices.
std::vector<Tri> FinelyCutCube(int n) {
  auto coord = [&](int k) { return 10.0 * k / n; };
  std::vector<Tri> out;
  for (int a = 0; a < 3; ++a)
    for (int side : {0, n}) {
      const int b = (a + 1) % 3, c = (a + 2) % 3;
      auto at = [&](int i, int j) {
        double p[3];
        p[a] = coord(side), p[b] = coord(i), p[c] = coord(j);
        return Vec3{p[0], p[1], p[2]};
      };
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
          // Seen from +a, b then c turn counter-clockwise.
          Tri t1{at(i, j), at(i + 1, j), at(i + 1, j + 1)};
          Tri t2{at(i, j), at(i + 1, j + 1), at(i, j + 1)};
          if (side == 0) std::swap(t1[1], t1[2]), std::swap(t2[1], t2[2]);
          out.push_back(t1);
          out.push_back(t2);
        }
    }
  return out;
}

// Triangles apart from each other: triangle t is (t, 0, 0), (t + 0.5, 0, 0),
// (t, 1, 0), so no two share a vertex (each of area 1/4).
std::vector<Tri> ScatteredTriangles(int count) {
  std::vector<Tri> out;
  for (int t = 0; t < count; ++t)
    out.push_back({Vec3{1.0 * t, 0, 0}, Vec3{t + 0.5, 0, 0}, Vec3{1.0 * t, 1, 0}});
  return out;
}

} // namespace

// Meshes larger than the reader's blocks, whose vertices come back far apart
// in the file or never: the binary merge (its cache of recent vertices, its
// growing table) and the text merge agree with the closed forms.
TEST_F(StlImport, LargeMeshesMergeEveryRepeatedVertexAndNoOther) {
  struct Case {
    const char* name;
    std::vector<Tri> triangles;
    std::size_t vertices;
    std::size_t closedShells, shells;
    double volume, area;
  } cases[] = {
      {"a cube cut into 19,200 triangles", FinelyCutCube(40), 6 * 40 * 40 + 2, 1, 1, 1000, 600},
      {"20,000 separate triangles", ScatteredTriangles(20000), 60000, 0, 20000, 0, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& bytes : {Binary(c.triangles), Ascii(c.triangles)}) {
      ZORPolyGeometry g;
      std::string message;
      ASSERT_EQ(zhost::geom::ImportStl(Write("mesh.stl", bytes), g, message), S_OK) << message;
      EXPECT_EQ(message, "");
      EXPECT_EQ(g.VertexCount(), c.vertices);
      EXPECT_EQ(g.TriangleCount(), c.triangles.size());
      EXPECT_EQ(g.ClosedShellCount(), c.closedShells);
      EXPECT_EQ(g.ShellCount(), c.shells);
      EXPECT_TRUE(g.Points().empty());
      EXPECT_NEAR(g.TotalArea(), c.area, 1e-9 * c.area);
      if (c.closedShells == 0) continue;
      VolumeProperties p;
      ASSERT_EQ(g.SolidVolume(p), S_OK);
      EXPECT_NEAR(p.volume, c.volume, 1e-9);
      EXPECT_NEAR(p.centroid.x, 5, 1e-12);
      EXPECT_NEAR(p.centroid.y, 5, 1e-12);
      EXPECT_NEAR(p.centroid.z, 5, 1e-12);
      EXPECT_NEAR(p.inertia.m[0][0], 1000 * 200 / 12.0, 1e-6);
    }
  }
}

// The vertices of a binary mesh are numbered in the order in which they
// first appear in the file and its triangles keep their order, however far
// apart a vertex comes back: the expected numbering is made here with an
// ordered map of the float coordinates (-0.0 taken as 0.0). The cubes are
// listed in a shuffled order, their triangles' corners turned, and some
// zeros written as -0.0; separate triangles after a cube make more vertices
// than the triangle count foresees.
TEST_F(StlImport, BinaryVerticesAreNumberedInTheOrderTheyFirstAppear) {
  std::mt19937 random(20);
  auto shuffled = [&](std::vector<Tri> tris) {
    for (std::size_t i = tris.size(); i > 1; --i)
      std::swap(tris[i - 1], tris[random() % i]);
    for (Tri& t : tris) {
      std::rotate(t.begin(), t.begin() + random() % 3, t.end());
      for (Vec3& p : t)
        if (p.x == 0 && random() % 2) p.x = -0.0;
    }
    return tris;
  };
  struct Case {
    const char* name;
    std::vector<Tri> triangles;
  } cases[] = {
      {"a cube cut in 2 x 2, shuffled", shuffled(FinelyCutCube(2))},
      {"a cube cut in 7 x 7, shuffled", shuffled(FinelyCutCube(7))},
      {"a cube cut in 24 x 24, shuffled", shuffled(FinelyCutCube(24))},
      {"a cube cut in 24 x 24, in order", FinelyCutCube(24)},
      {"a shuffled cube, then separate triangles",
       Joined(shuffled(FinelyCutCube(16)), ScatteredTriangles(3000))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    using Point = std::array<float, 3>;
    std::map<Point, std::uint32_t> number;
    std::vector<Vec3> vertices;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    for (const Tri& t : c.triangles) {
      std::array<std::uint32_t, 3> v;
      for (int k = 0; k < 3; ++k) {
        const Point p{static_cast<float>(t[k].x) + 0.0f, static_cast<float>(t[k].y) + 0.0f,
                      static_cast<float>(t[k].z) + 0.0f};
        auto [at, added] = number.emplace(p, static_cast<std::uint32_t>(vertices.size()));
        if (added) vertices.push_back({p[0], p[1], p[2]});
        v[k] = at->second;
      }
      triangles.push_back(v);
    }
    ZORPolyGeometry g;
    std::string message;
    ASSERT_EQ(zhost::geom::ImportStl(Write("mesh.stl", Binary(c.triangles)), g, message), S_OK)
        << message;
    // Bit for bit (a -0.0 left would compare equal to 0.0).
    auto bits = [](const Vec3& p) {
      return std::array{std::bit_cast<std::uint64_t>(p.x), std::bit_cast<std::uint64_t>(p.y),
                        std::bit_cast<std::uint64_t>(p.z)};
    };
    ASSERT_EQ(g.VertexCount(), vertices.size());
    for (std::uint32_t i = 0; i < vertices.size(); ++i)
      ASSERT_EQ(bits(g.Vertex(i)), bits(vertices[i])) << i;
    ASSERT_EQ(g.TriangleCount(), triangles.size());
    for (std::size_t f = 0; f < triangles.size(); ++f) {
      const auto& t = g.Triangles()[f];
      ASSERT_EQ((std::array<std::uint32_t, 3>{t.v[0], t.v[1], t.v[2]}), triangles[f]) << f;
    }
    EXPECT_TRUE(g.Shell(0).closed);
  }
}

// A coordinate that is not finite is told with the number of the first
// triangle that has one, wherever it falls among the reader's blocks and
// steps, and whatever comes after it.
TEST_F(StlImport, ANonFiniteCoordinateNamesTheFirstTriangleWithOne) {
  const std::vector<Tri> cube = FinelyCutCube(20); // 4,800 triangles
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::size_t triangle; // 1-based
    int corner, axis;
    double value;
  } cases[] = {
      {1, 0, 0, std::nan("")}, {512, 2, 1, inf},           {513, 1, 2, -inf},
      {2048, 2, 2, inf},       {2049, 0, 1, std::nan("")}, {4800, 1, 0, -inf},
      {4096, 1, 1, -inf},      {4097, 2, 0, std::nan("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.triangle);
    std::vector<Tri> mesh = cube;
    auto set = [](Vec3& p, int axis, double v) { (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v; };
    set(mesh[c.triangle - 1][c.corner], c.axis, c.value);
    // A later one, in the same block or the next, is not the one told.
    if (c.triangle + 700 <= mesh.size()) set(mesh[c.triangle + 699][2], 0, std::nan(""));
    ZORPolyGeometry g;
    std::string message;
    EXPECT_EQ(zhost::geom::ImportStl(Write("mesh.stl", Binary(mesh)), g, message), E_FAIL);
    EXPECT_EQ(message,
              "triangle " + std::to_string(c.triangle) + ": a vertex coordinate is not finite");
    EXPECT_EQ(g.VertexCount(), 0u);
  }
}

// Large meshes read one after the other in a process: the working memory the
// reader and the mesh analysis keep from one file for the next (a merge table
// must start empty) leaves no trace of the file before. The second file
// lists the first one's triangles backwards, so its vertices are numbered
// otherwise; the third has vertices met nowhere before.
TEST_F(StlImport, MeshesReadOneAfterTheOtherKeepNothingOfTheOneBefore) {
  // 433,200 triangles: working arrays of megabytes, kept from one file for
  // the next.
  const int n = 190;
  std::vector<Tri> cube = FinelyCutCube(n);
  std::vector<Tri> backwards(cube.rbegin(), cube.rend());
  struct Case {
    const char* name;
    const std::vector<Tri>* triangles;
    std::size_t vertices;
    std::size_t closedShells;
    double area;
  };
  const std::vector<Tri> scattered = ScatteredTriangles(200000);
  const Case cases[] = {
      {"the cut cube", &cube, 6u * n * n + 2, 1, 600},
      {"the cut cube backwards", &backwards, 6u * n * n + 2, 1, 600},
      {"200,000 separate triangles", &scattered, 600000, 0, 50000},
      {"the cut cube again", &cube, 6u * n * n + 2, 1, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZORPolyGeometry g;
    std::string message;
    ASSERT_EQ(zhost::geom::ImportStl(Write("mesh.stl", Binary(*c.triangles)), g, message), S_OK)
        << message;
    EXPECT_EQ(message, "");
    EXPECT_EQ(g.VertexCount(), c.vertices);
    EXPECT_EQ(g.TriangleCount(), c.triangles->size());
    EXPECT_EQ(g.ClosedShellCount(), c.closedShells);
    EXPECT_NEAR(g.TotalArea(), c.area, 1e-9 * c.area);
    if (c.closedShells == 0) continue;
    VolumeProperties p;
    ASSERT_EQ(g.SolidVolume(p), S_OK);
    EXPECT_NEAR(p.volume, 1000, 1e-9);
    EXPECT_NEAR(p.centroid.x, 5, 1e-12);
    EXPECT_NEAR(p.inertia.m[0][0], 1000 * 200 / 12.0, 1e-6);
  }
}
