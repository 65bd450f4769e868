// The mass-property kernel over a closed mesh: triangles per second, against
// a plain one-pass reference kernel compiled here, in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "modeler/ZORPolyGeometry.h"
#include "modeler/ZORPolyShapes.h"

namespace {

using zhost::geom::Triangle;
using zhost::geom::Vec3;

// A faceted sphere of lat x lon faces: 2 lon (lat - 1) triangles.
const ZORPolyGeometry& SphereMesh(int lat, int lon) {
  static ZORPolyGeometry mesh;
  static int builtLat = 0, builtLon = 0;
  if (builtLat != lat || builtLon != lon) {
    zhost::geom::Sphere({1000, -2000, 500}, 50, mesh, lat, lon);
    builtLat = lat;
    builtLon = lon;
  }
  return mesh;
}

// The reference: one pass over the triangles, each the tetrahedron it makes
// with the reference point (divergence theorem), summed in plain doubles.
ZORPolyGeometry::Moments ReferenceVolumeMoments(std::span<const Vec3> v,
                                                std::span<const Triangle> tris, const Vec3& o) {
  ZORPolyGeometry::Moments m;
  double V = 0, fx = 0, fy = 0, fz = 0, xx = 0, yy = 0, zz = 0, xy = 0, xz = 0, yz = 0;
  for (const Triangle& t : tris) {
    const Vec3 a{v[t.v[0]].x - o.x, v[t.v[0]].y - o.y, v[t.v[0]].z - o.z};
    const Vec3 b{v[t.v[1]].x - o.x, v[t.v[1]].y - o.y, v[t.v[1]].z - o.z};
    const Vec3 c{v[t.v[2]].x - o.x, v[t.v[2]].y - o.y, v[t.v[2]].z - o.z};
    const double d = a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) +
                     a.z * (b.x * c.y - b.y * c.x);
    V += d;
    const double sx = a.x + b.x + c.x, sy = a.y + b.y + c.y, sz = a.z + b.z + c.z;
    fx += d * sx;
    fy += d * sy;
    fz += d * sz;
    xx += d * (a.x * a.x + b.x * b.x + c.x * c.x + sx * sx);
    yy += d * (a.y * a.y + b.y * b.y + c.y * c.y + sy * sy);
    zz += d * (a.z * a.z + b.z * b.z + c.z * c.z + sz * sz);
    xy += d * (a.x * a.y + b.x * b.y + c.x * c.y + sx * sy);
    xz += d * (a.x * a.z + b.x * b.z + c.x * c.z + sx * sz);
    yz += d * (a.y * a.z + b.y * b.z + c.y * c.z + sy * sz);
  }
  // ∫ dV = Σ d/6, ∫ r dV = Σ d s/24, ∫ x_i x_j dV = Σ d (Σ a_i a_j + s_i s_j)/120.
  m.measure = V / 6;
  m.first[0] = fx / 24, m.first[1] = fy / 24, m.first[2] = fz / 24;
  const double second[6] = {xx, yy, zz, xy, xz, yz};
  for (int k = 0; k < 6; ++k) m.second[k] = second[k] / 120;
  return m;
}

// About one million triangles: lat 501, lon 1000 gives 1,000,000.
void BM_SolidVolumeSphere1M(benchmark::State& state) {
  const ZORPolyGeometry& mesh = SphereMesh(501, 1000);
  for (auto _ : state) {
    zhost::geom::VolumeProperties p;
    benchmark::DoNotOptimize(mesh.SolidVolume(p));
    benchmark::DoNotOptimize(p);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mesh.TriangleCount()));
  state.counters["triangles"] = static_cast<double>(mesh.TriangleCount());
}
BENCHMARK(BM_SolidVolumeSphere1M)->Unit(benchmark::kMillisecond);

// The kernel and the reference on the same mesh, turn about in each
// iteration, so the machine's load weighs on both alike: the counter
// kernel_speed_over_reference is the reference's time over the kernel's.
void BM_VolumeKernelAgainstReference(benchmark::State& state) {
  const ZORPolyGeometry& mesh = SphereMesh(501, 1000);
  const Vec3 o = mesh.Vertex(mesh.Triangles()[0].v[0]);
  // Both give the same sums (a check that the reference computes the same).
  const auto a = ZORPolyGeometry::VolumeMoments(mesh.Vertices(), mesh.Triangles(), o);
  const auto b = ReferenceVolumeMoments(mesh.Vertices(), mesh.Triangles(), o);
  if (std::fabs(a.measure - b.measure) > 1e-9 * std::fabs(a.measure) ||
      std::fabs(a.second[0] - b.second[0]) > 1e-9 * std::fabs(a.second[0])) {
    state.SkipWithError("the reference kernel disagrees with the kernel");
    return;
  }
  double kernel = 0, reference = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(ZORPolyGeometry::VolumeMoments(mesh.Vertices(), mesh.Triangles(), o));
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(ReferenceVolumeMoments(mesh.Vertices(), mesh.Triangles(), o));
    auto t2 = Clock::now();
    kernel += std::chrono::duration<double>(t1 - t0).count();
    reference += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations()) * static_cast<double>(mesh.TriangleCount());
  state.counters["kernel_Mtri_per_s"] = n / kernel / 1e6;
  state.counters["reference_Mtri_per_s"] = n / reference / 1e6;
  state.counters["kernel_speed_over_reference"] = reference / kernel;
}
BENCHMARK(BM_VolumeKernelAgainstReference)->Unit(benchmark::kMillisecond);

void BM_SkinAreaSphere1M(benchmark::State& state) {
  const ZORPolyGeometry& mesh = SphereMesh(501, 1000);
  for (auto _ : state) {
    zhost::geom::AreaProperties p;
    benchmark::DoNotOptimize(mesh.SkinArea(p));
    benchmark::DoNotOptimize(p);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mesh.TriangleCount()));
}
BENCHMARK(BM_SkinAreaSphere1M)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
