// The mass-property kernel over a closed mesh: triangles per second.
#include <benchmark/benchmark.h>

#include "modeler/ZORPolyGeometry.h"
#include "modeler/ZORPolyShapes.h"

namespace {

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
