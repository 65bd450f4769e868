// The computation driver on a generated product of N leaf parts (boxes,
// placed), N = 1,000, 10,000 and 100,000: time per leaf. The cost must grow
// linearly with N. A second benchmark runs only the host's side of the same
// leaves (the measurement operations of each placed box and the
// representation path of its selection), so that the difference is the
// module's own work per leaf.
//
// Each benchmark measures once before it is timed: the stand-in builds an
// object's interface objects at their first query and keeps them, so the
// first run of a session also pays for making them (per leaf, once).
//
// The product: the root holds groups (sub-assemblies) of at most 1,000
// instances; 1,000 part documents, each one box of its own size, are placed
// round-robin on a grid, so that every leaf has a position of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelPathUtilsIn.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORISiMeasureOperations.h"
#include "modeler/ZORPolyShapes.h"
#include "path/ZORPathElement.h"
#include "visu/ZORRepPath.h"
#include "zhost/Documents.h"
#include "zhost/Session.h"

namespace {

constexpr int kGroup = 1000;
constexpr int kParts = 1000;

struct Sample {
  ZORDocument* product = nullptr;
  std::vector<ZORProductObject*> leaves;
};

ZORMathTransformation At(double x, double y, double z) {
  const double c[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z};
  return ZORMathTransformation(c);
}

Sample Build(int n) {
  Sample s;
  std::vector<ZORDocument*> parts;
  for (int p = 0; p < std::min(n, kParts); ++p) {
    ZORDocument* doc = zhost::NewDocument("ZORPart");
    ZORPolyGeometry g;
    zhost::geom::Box({0, 0, 0}, 10.0 + p % 10, 10.0 + p / 10 % 10, 10.0 + p / 100, g);
    zhost::AddPad(zhost::MainBody(doc), std::move(g));
    zhost::SetMaterial(zhost::PartOf(doc), 1000.0 + p);
    parts.push_back(doc);
  }
  s.product = zhost::NewDocument("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(s.product);
  ZORProductObject* group = nullptr;
  for (int i = 0; i < n; ++i) {
    if (i % kGroup == 0)
      group = zhost::AddSubAssembly(root, "Group", At(0, 0, 100.0 * (i / kGroup)));
    s.leaves.push_back(zhost::AddInstance(group, parts[i % parts.size()],
                                          At(30.0 * (i % 100), 30.0 * (i / 100 % 10), 0)));
  }
  return s;
}

void BM_DriverOnProduct(benchmark::State& state) {
  zhost::Session session;
  const int n = static_cast<int>(state.range(0));
  Sample sample = Build(n);
  ZORPathElement* path = zhost::PathTo(zhost::RootProduct(sample.product));
  auto measure = [&] {
    ZORMeasureInertiaAssembly assembly;
    int status = 1;
    ZORSiMeasureItemType type = ItemNone;
    const ZORResult rc =
        ComputeInertiaFromPath(path, &assembly, &status, &type, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1);
    benchmark::DoNotOptimize(assembly.GetMass());
    return rc == S_OK && assembly.GetNbOfSubComponent() == n;
  };
  if (!measure()) state.SkipWithError("not measured");
  for (auto _ : state) {
    if (!measure()) state.SkipWithError("not measured");
  }
  path->Release();
  state.counters["us_per_leaf"] = benchmark::Counter(static_cast<double>(n) * 1e-6,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.SetComplexityN(n);
}

// The host's side of every leaf: its selection path, the representation path
// of it, and the volume results of its placed box.
void BM_HostSideOfTheLeaves(benchmark::State& state) {
  zhost::Session session;
  const int n = static_cast<int>(state.range(0));
  Sample sample = Build(n);
  auto hostSide = [&] {
    double mass = 0.0;
    for (ZORProductObject* leaf : sample.leaves) {
      ZORPathElement* path = zhost::PathTo(leaf);
      ZORRepPath rep;
      ZORQelPathUtilsIn::BuildRepPath(path, &rep, 0);
      ZORISiMeasureOperations_var ops(static_cast<ZORBaseUnknown*>(leaf));
      ops->SetPositioning(ZORQelPathUtilsIn::GetTransformationToLeaf(path));
      double *areas = nullptr, *volumes = nullptr, *densities = nullptr;
      ZORMathPoint* centres = nullptr;
      ZORMath3x3Matrix* matrices = nullptr;
      ZORUnicodeString* names = nullptr;
      int count = 0;
      ops->GetVolumeResults(areas, volumes, centres, matrices, densities, names, count);
      if (count > 0) mass += volumes[0] * densities[0];
      delete[] areas;
      delete[] volumes;
      delete[] densities;
      delete[] centres;
      delete[] matrices;
      delete[] names;
      path->Release();
    }
    return mass;
  };
  benchmark::DoNotOptimize(hostSide());
  for (auto _ : state)
    benchmark::DoNotOptimize(hostSide());
  state.counters["us_per_leaf"] = benchmark::Counter(static_cast<double>(n) * 1e-6,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.SetComplexityN(n);
}

BENCHMARK(BM_DriverOnProduct)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_HostSideOfTheLeaves)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
