// Mass-property kernels of the polyhedral geometry: signed tetrahedra for
// volumes, triangles for areas, summed in blocks about a reference point of the
// body and moved to the centroid afterwards.
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ZORGeomMath.h"
#include "modeler/ZORPolyGeometry.h"

using zhost::geom::AreaProperties;
using zhost::geom::Mat3;
using zhost::geom::Triangle;
using zhost::geom::Vec3;
using zhost::geom::VolumeProperties;

namespace {

// Triangles per partial sum. A block's own rounding stays at the level of a
// short sum; the blocks are added with compensation, so a long mesh loses no
// more than a short one.
constexpr std::size_t kBlock = 1024;

// Ten running sums (measure, three first moments, six second moments) with
// Neumaier compensation on the block totals.
struct Sums {
  double s[10] = {};
  double c[10] = {};

  void Add(const double (&block)[10]) {
    for (int k = 0; k < 10; ++k) {
      double t = s[k] + block[k];
      c[k] += std::fabs(s[k]) >= std::fabs(block[k]) ? (s[k] - t) + block[k] : (block[k] - t) + s[k];
      s[k] = t;
    }
  }
  double Total(int k) const { return s[k] + c[k]; }
};

// A triangle's corners taken relative to the reference point.
struct Corners {
  Vec3 a, b, c;
};

Corners Relative(const Vec3* P, const Triangle& t, const Vec3& ref) {
  auto rel = [&](const Vec3& p) { return Vec3{p.x - ref.x, p.y - ref.y, p.z - ref.z}; };
  return {rel(P[t.v[0]]), rel(P[t.v[1]]), rel(P[t.v[2]])};
}

// Adds w * (1, s, aa^T + bb^T + cc^T + ss^T), s = a + b + c, to a block's ten
// sums, in the order of Sums.
void AddWeighted(double (&block)[10], double w, const Corners& t) {
  const Vec3 &a = t.a, &b = t.b, &c = t.c;
  const double sx = a.x + b.x + c.x, sy = a.y + b.y + c.y, sz = a.z + b.z + c.z;
  block[0] += w;
  block[1] += w * sx;
  block[2] += w * sy;
  block[3] += w * sz;
  block[4] += w * (a.x * a.x + b.x * b.x + c.x * c.x + sx * sx);
  block[5] += w * (a.y * a.y + b.y * b.y + c.y * c.y + sy * sy);
  block[6] += w * (a.z * a.z + b.z * b.z + c.z * c.z + sz * sz);
  block[7] += w * (a.x * a.y + b.x * b.y + c.x * c.y + sx * sy);
  block[8] += w * (a.x * a.z + b.x * b.z + c.x * c.z + sx * sz);
  block[9] += w * (a.y * a.z + b.y * b.z + c.y * c.z + sy * sz);
}

// Four lanes of doubles (two SSE2 registers where nothing wider exists): the
// kernel runs four triangles per step.
typedef double Lanes __attribute__((vector_size(32)));

double Sum(const Lanes& x) { return (x[0] + x[1]) + (x[2] + x[3]); }

// The square roots of the four lanes of x into out (correctly rounded, as
// std::sqrt), two lanes an instruction where the processor has them.
__attribute__((always_inline)) inline void Sqrt(const Lanes& x, Lanes& out) {
#if defined(__SSE2__)
  __m128d half[2];
  std::memcpy(half, &x, sizeof x);
  half[0] = _mm_sqrt_pd(half[0]);
  half[1] = _mm_sqrt_pd(half[1]);
  std::memcpy(&out, half, sizeof out);
#else
  for (int k = 0; k < 4; ++k)
    out[k] = std::sqrt(x[k]);
#endif
}

// The corners of four triangles relative to the reference point, a lane each.
struct LaneCorners {
  Lanes ax, ay, az, bx, by, bz, cx, cy, cz;
};

__attribute__((always_inline)) inline LaneCorners Gather(const Vec3* P, const Triangle* t,
                                                         double rx, double ry, double rz) {
#define ZOR_LANES(k, c)                                                                            \
  Lanes { P[t[0].v[k]].c, P[t[1].v[k]].c, P[t[2].v[k]].c, P[t[3].v[k]].c }
  return {ZOR_LANES(0, x) - rx, ZOR_LANES(0, y) - ry, ZOR_LANES(0, z) - rz,
          ZOR_LANES(1, x) - rx, ZOR_LANES(1, y) - ry, ZOR_LANES(1, z) - rz,
          ZOR_LANES(2, x) - rx, ZOR_LANES(2, y) - ry, ZOR_LANES(2, z) - rz};
#undef ZOR_LANES
}

// The ten sums of a block, a lane each, in the order of Sums; AddWeighted
// adds w * (1, s, aa^T + bb^T + cc^T + ss^T) as the scalar one does.
struct LaneSums {
  Lanes m{}, fx{}, fy{}, fz{}, xx{}, yy{}, zz{}, xy{}, xz{}, yz{};

  __attribute__((always_inline)) void AddMoments(const Lanes& w, const LaneCorners& c) {
    const Lanes sx = c.ax + c.bx + c.cx, sy = c.ay + c.by + c.cy, sz = c.az + c.bz + c.cz;
    fx += w * sx;
    fy += w * sy;
    fz += w * sz;
    xx += w * (c.ax * c.ax + c.bx * c.bx + c.cx * c.cx + sx * sx);
    yy += w * (c.ay * c.ay + c.by * c.by + c.cy * c.cy + sy * sy);
    zz += w * (c.az * c.az + c.bz * c.bz + c.cz * c.cz + sz * sz);
    xy += w * (c.ax * c.ay + c.bx * c.by + c.cx * c.cy + sx * sy);
    xz += w * (c.ax * c.az + c.bx * c.bz + c.cx * c.cz + sx * sz);
    yz += w * (c.ay * c.az + c.by * c.bz + c.cy * c.cz + sy * sz);
  }
  void Into(double (&block)[10]) const {
    const Lanes* all[10] = {&m, &fx, &fy, &fz, &xx, &yy, &zz, &xy, &xz, &yz};
    for (int k = 0; k < 10; ++k)
      block[k] = Sum(*all[k]);
  }
};

// Sums over each triangle of det(a, b, c) * (1, s, aa^T + bb^T + cc^T + ss^T),
// s = a + b + c, all points relative to the reference; with `area` (not
// null) also the first of AddAreaOnly's sums over the same triangles, from
// the same corners: each sum runs in the order of its own kernel, so both
// have the bits of that kernel. Built twice, for AVX2 (one register per four
// lanes) and for the baseline, and picked at load time; without contraction
// into fused multiply-adds both give the same bits.
template <bool withArea>
__attribute__((always_inline)) inline void AddVolumeSums(const Vec3* P, const Triangle* tris,
                                                         std::size_t count, const Vec3& ref,
                                                         Sums& sums, Sums* area) {
  const double rx = ref.x, ry = ref.y, rz = ref.z;
  for (std::size_t begin = 0; begin < count; begin += kBlock) {
    const std::size_t end = begin + kBlock < count ? begin + kBlock : count;
    LaneSums lanes;
    Lanes areaLanes{};
    std::size_t i = begin;
    for (; i + 4 <= end; i += 4) {
      const LaneCorners c = Gather(P, tris + i, rx, ry, rz);
      const Lanes det = c.ax * (c.by * c.cz - c.bz * c.cy) + c.ay * (c.bz * c.cx - c.bx * c.cz) +
                        c.az * (c.bx * c.cy - c.by * c.cx);
      lanes.m += det;
      lanes.AddMoments(det, c);
      if constexpr (withArea) {
        const Lanes ux = c.bx - c.ax, uy = c.by - c.ay, uz = c.bz - c.az;
        const Lanes wx = c.cx - c.ax, wy = c.cy - c.ay, wz = c.cz - c.az;
        const Lanes nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
        Lanes w;
        Sqrt(nx * nx + ny * ny + nz * nz, w);
        areaLanes += w;
      }
    }
    double block[10];
    lanes.Into(block);
    double areaBlock[10] = {Sum(areaLanes)};
    for (; i < end; ++i) {
      const Corners t = Relative(P, tris[i], ref);
      const Vec3 &a = t.a, &b = t.b, &c = t.c;
      const double det = a.x * (b.y * c.z - b.z * c.y) + a.y * (b.z * c.x - b.x * c.z) +
                         a.z * (b.x * c.y - b.y * c.x);
      AddWeighted(block, det, t);
      if constexpr (withArea) {
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double wx = c.x - a.x, wy = c.y - a.y, wz = c.z - a.z;
        const double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
        areaBlock[0] += std::sqrt(nx * nx + ny * ny + nz * nz);
      }
    }
    sums.Add(block);
    if constexpr (withArea) area->Add(areaBlock);
  }
}

__attribute__((target_clones("avx2", "default"))) void
AddVolume(const Vec3* P, const Triangle* tris, std::size_t count, const Vec3& ref, Sums& sums) {
  AddVolumeSums<false>(P, tris, count, ref, sums, nullptr);
}

// AddVolume and AddAreaOnly over the same triangles in one pass.
__attribute__((target_clones("avx2", "default"))) void
AddVolumeAndArea(const Vec3* P, const Triangle* tris, std::size_t count, const Vec3& ref,
                 Sums& volume, Sums& area) {
  AddVolumeSums<true>(P, tris, count, ref, volume, &area);
}

// The first of AddVolume's sums alone (det), in the same order, so it has
// the same bits: the sign of a shell's volume.
__attribute__((target_clones("avx2", "default"))) void
AddVolumeOnly(const Vec3* P, const Triangle* tris, std::size_t count, const Vec3& ref, Sums& sums) {
  const double rx = ref.x, ry = ref.y, rz = ref.z;
  for (std::size_t begin = 0; begin < count; begin += kBlock) {
    const std::size_t end = begin + kBlock < count ? begin + kBlock : count;
    Lanes v{};
    std::size_t i = begin;
    for (; i + 4 <= end; i += 4) {
      const LaneCorners c = Gather(P, tris + i, rx, ry, rz);
      v += c.ax * (c.by * c.cz - c.bz * c.cy) + c.ay * (c.bz * c.cx - c.bx * c.cz) +
           c.az * (c.bx * c.cy - c.by * c.cx);
    }
    double block[10] = {Sum(v)};
    for (; i < end; ++i) {
      const Corners t = Relative(P, tris[i], ref);
      const Vec3 &a = t.a, &b = t.b, &c = t.c;
      block[0] += a.x * (b.y * c.z - b.z * c.y) + a.y * (b.z * c.x - b.x * c.z) +
                  a.z * (b.x * c.y - b.y * c.x);
    }
    sums.Add(block);
  }
}

// Sums over each triangle of |n| * (1, s, aa^T + bb^T + cc^T + ss^T), where
// n = (b - a) x (c - a) is twice the triangle's vector area; only the first
// (the area) without `moments`, in the same order, so it has the same bits.
// Four triangles per step, built for AVX2 and the baseline as AddVolume: it
// is compiled into each of AddArea's and AddAreaOnly's builds.
template <bool moments>
__attribute__((always_inline)) inline void
AddAreaSums(const Vec3* P, const Triangle* tris, std::size_t count, const Vec3& ref, Sums& sums) {
  const double rx = ref.x, ry = ref.y, rz = ref.z;
  for (std::size_t begin = 0; begin < count; begin += kBlock) {
    const std::size_t end = begin + kBlock < count ? begin + kBlock : count;
    LaneSums lanes;
    std::size_t i = begin;
    for (; i + 4 <= end; i += 4) {
      const LaneCorners c = Gather(P, tris + i, rx, ry, rz);
      const Lanes ux = c.bx - c.ax, uy = c.by - c.ay, uz = c.bz - c.az;
      const Lanes wx = c.cx - c.ax, wy = c.cy - c.ay, wz = c.cz - c.az;
      const Lanes nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
      const Lanes n2 = nx * nx + ny * ny + nz * nz;
      Lanes w;
      Sqrt(n2, w);
      lanes.m += w;
      if constexpr (moments) lanes.AddMoments(w, c);
    }
    double block[10];
    lanes.Into(block);
    for (; i < end; ++i) {
      const Corners t = Relative(P, tris[i], ref);
      const Vec3 &a = t.a, &b = t.b, &c = t.c;
      const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
      const double wx = c.x - a.x, wy = c.y - a.y, wz = c.z - a.z;
      const double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
      const double w = std::sqrt(nx * nx + ny * ny + nz * nz);
      if constexpr (moments)
        AddWeighted(block, w, t);
      else
        block[0] += w;
    }
    sums.Add(block);
  }
}

__attribute__((target_clones("avx2", "default"))) void
AddArea(const Vec3* P, const Triangle* tris, std::size_t count, const Vec3& ref, Sums& sums) {
  AddAreaSums<true>(P, tris, count, ref, sums);
}

__attribute__((target_clones("avx2", "default"))) void
AddAreaOnly(const Vec3* P, const Triangle* tris, std::size_t count, const Vec3& ref, Sums& sums) {
  AddAreaSums<false>(P, tris, count, ref, sums);
}

// Volume: V = sum det/6, first moment = sum det s/24, P0 = sum det (...)/120.
// Area: A = sum |n|/2, first moment = sum |n| s/6, P0 = sum |n| (...)/24.
ZORPolyGeometry::Moments Scaled(const Sums& sums, double measure, double first, double second) {
  ZORPolyGeometry::Moments m;
  m.measure = sums.Total(0) * measure;
  for (int k = 0; k < 3; ++k) m.first[k] = sums.Total(1 + k) * first;
  for (int k = 0; k < 6; ++k) m.second[k] = sums.Total(4 + k) * second;
  return m;
}

ZORPolyGeometry::Moments VolumeOf(const Sums& s) { return Scaled(s, 1.0 / 6, 1.0 / 24, 1.0 / 120); }
ZORPolyGeometry::Moments AreaOf(const Sums& s) { return Scaled(s, 1.0 / 2, 1.0 / 6, 1.0 / 24); }

// Moves moments taken about `ref` to the centroid:
// P_G = P0 - m G G^T (G relative to ref), J = tr(P_G) E - P_G.
bool ToCentroid(const ZORPolyGeometry::Moments& m, const Vec3& ref, double& measure, Vec3& centroid,
                Mat3& J) {
  if (!(m.measure > 0.0) || !std::isfinite(m.measure)) return false;
  const double g[3] = {m.first[0] / m.measure, m.first[1] / m.measure, m.first[2] / m.measure};
  const double pxx = m.second[0] - m.measure * g[0] * g[0];
  const double pyy = m.second[1] - m.measure * g[1] * g[1];
  const double pzz = m.second[2] - m.measure * g[2] * g[2];
  const double pxy = m.second[3] - m.measure * g[0] * g[1];
  const double pxz = m.second[4] - m.measure * g[0] * g[2];
  const double pyz = m.second[5] - m.measure * g[1] * g[2];
  Mat3 out{{{pyy + pzz, -pxy, -pxz}, {-pxy, pxx + pzz, -pyz}, {-pxz, -pyz, pxx + pyy}}};
  for (const auto& row : out.m)
    for (double x : row)
      if (!std::isfinite(x)) return false;
  measure = m.measure;
  centroid = {ref.x + g[0], ref.y + g[1], ref.z + g[2]};
  J = out;
  return true;
}

ZORResult VolumeResult(const Sums& s, const Vec3& ref, VolumeProperties& out) {
  VolumeProperties r;
  if (!ToCentroid(VolumeOf(s), ref, r.volume, r.centroid, r.inertia)) return E_FAIL;
  out = r;
  return S_OK;
}

ZORResult AreaResult(const Sums& s, const Vec3& ref, AreaProperties& out) {
  AreaProperties r;
  if (!ToCentroid(AreaOf(s), ref, r.area, r.centroid, r.inertia)) return E_FAIL;
  out = r;
  return S_OK;
}

}  // namespace

bool ZORPolyGeometry::OneShell(const ShellInfo& info) const {
  return shells_.size() == 1 && &info == &shells_[0] && info.firstTriangle == 0 &&
         info.triangleCount == triangles_.size() && info.triangleCount > 0;
}

double ZORPolyGeometry::OrientationVolume(const ShellInfo& info) const {
  const Triangle* tris = triangles_.data() + info.firstTriangle;
  const Vec3 ref = vertices_[tris[0].v[0]];
  if (!info.closed || !OneShell(info))
    return SignedVolume(vertices_, {tris, info.triangleCount}, ref);
  // The whole geometry: its solid volume (about the same vertex, over the
  // same triangles as SolidVolume) and its total area come with the sign.
  Sums volume, area;
  AddVolumeAndArea(vertices_.data(), tris, info.triangleCount, ref, volume, area);
  const double signedVolume = VolumeOf(volume).measure;
  // A shell of negative volume is reversed next (v[1] and v[2] of each
  // triangle swapped): its moments change in their rounding (s = a + c + b),
  // its volume is negated exactly, and every area vector n is negated
  // exactly (the products of each cross-product term swap places), so |n|
  // and the total area keep their bits.
  if (signedVolume >= 0.0) {
    VolumeProperties v;
    const ZORResult rc = VolumeResult(volume, ref, v);
    memo_.KeepVolume(rc, v);
  }
  memo_.KeepTotal(AreaOf(area).measure);
  return signedVolume;
}

void ZORPolyGeometry::WarmCache() const {
  // A solid is measured by its volume, a surface by its area properties;
  // both also ask for the total area.
  if (ClosedShellCount() > 0) {
    if (OneShell(shells_[0]) && !memo_.HasVolumeAndTotal()) {
      // One pass gives both, with the bits of SolidVolume and TotalArea.
      const Vec3 ref = vertices_[triangles_[0].v[0]];
      Sums volume, area;
      AddVolumeAndArea(vertices_.data(), triangles_.data(), triangles_.size(), ref, volume, area);
      VolumeProperties v;
      const ZORResult rc = VolumeResult(volume, ref, v);
      memo_.KeepVolume(rc, v);
      memo_.KeepTotal(AreaOf(area).measure);
      return;
    }
    VolumeProperties v;
    CachedSolidVolume(v);
  } else if (!triangles_.empty() && !memo_.HasAreaAndTotal()) {
    // The first of SkinArea's sums is TotalArea's (same vertex, same
    // triangles, the same order).
    const Vec3 ref = vertices_[triangles_[0].v[0]];
    Sums s;
    AddArea(vertices_.data(), triangles_.data(), triangles_.size(), ref, s);
    AreaProperties a;
    const ZORResult rc = AreaResult(s, ref, a);
    memo_.KeepArea(rc, a);
    memo_.KeepTotal(AreaOf(s).measure);
    return;
  }
  CachedTotalArea();
}

ZORPolyGeometry::Moments ZORPolyGeometry::VolumeMoments(std::span<const Vec3> vertices,
                                                        std::span<const Triangle> triangles,
                                                        const Vec3& reference) {
  Sums s;
  AddVolume(vertices.data(), triangles.data(), triangles.size(), reference, s);
  return VolumeOf(s);
}

double ZORPolyGeometry::SignedVolume(std::span<const Vec3> vertices,
                                     std::span<const Triangle> triangles, const Vec3& reference) {
  Sums s;
  AddVolumeOnly(vertices.data(), triangles.data(), triangles.size(), reference, s);
  return VolumeOf(s).measure;
}

ZORPolyGeometry::Moments ZORPolyGeometry::AreaMoments(std::span<const Vec3> vertices,
                                                      std::span<const Triangle> triangles,
                                                      const Vec3& reference) {
  Sums s;
  AddArea(vertices.data(), triangles.data(), triangles.size(), reference, s);
  return AreaOf(s);
}

ZORResult ZORPolyGeometry::ShellVolume(std::uint32_t shell, VolumeProperties& out) const {
  if (shell >= shells_.size() || !shells_[shell].closed || shells_[shell].triangleCount == 0)
    return E_FAIL;
  const ShellInfo& info = shells_[shell];
  const Triangle* tris = triangles_.data() + info.firstTriangle;
  const Vec3 ref = vertices_[tris[0].v[0]];
  Sums s;
  AddVolume(vertices_.data(), tris, info.triangleCount, ref, s);
  return VolumeResult(s, ref, out);
}

ZORResult ZORPolyGeometry::SolidVolume(VolumeProperties& out) const {
  Sums s;
  const Vec3* ref = nullptr;
  for (const ShellInfo& info : shells_) {
    if (!info.closed || info.triangleCount == 0) continue;
    const Triangle* tris = triangles_.data() + info.firstTriangle;
    if (!ref) ref = &vertices_[tris[0].v[0]];
    AddVolume(vertices_.data(), tris, info.triangleCount, *ref, s);
  }
  if (!ref) return E_FAIL;
  return VolumeResult(s, *ref, out);
}

ZORResult ZORPolyGeometry::SkinArea(AreaProperties& out) const {
  if (triangles_.empty()) return E_FAIL;
  const Vec3 ref = vertices_[triangles_[0].v[0]];
  Sums s;
  AddArea(vertices_.data(), triangles_.data(), triangles_.size(), ref, s);
  return AreaResult(s, ref, out);
}

ZORResult ZORPolyGeometry::FaceArea(std::uint32_t face, AreaProperties& out) const {
  const std::uint32_t one[1] = {face};
  return FacesArea(one, out);
}

ZORResult ZORPolyGeometry::FacesArea(std::span<const std::uint32_t> faces,
                                     AreaProperties& out) const {
  if (faces.empty()) return E_FAIL;
  for (std::uint32_t f : faces)
    if (f >= FaceCount()) return E_FAIL;
  const Vec3 ref = vertices_[triangles_[FaceTriangleBegin(faces[0])].v[0]];
  Sums s;
  for (std::uint32_t f : faces) {
    const std::uint32_t b = FaceTriangleBegin(f);
    AddArea(vertices_.data(), triangles_.data() + b, FaceTriangleEnd(f) - b, ref, s);
  }
  return AreaResult(s, ref, out);
}

double ZORPolyGeometry::TotalArea() const {
  if (triangles_.empty()) return 0.0;
  Sums s;
  AddAreaOnly(vertices_.data(), triangles_.data(), triangles_.size(), vertices_[triangles_[0].v[0]],
              s);
  return AreaOf(s).measure;
}
