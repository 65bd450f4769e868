// Sums over an inertia assembly: the 3-D total of n volume results, per
// sub-result. The cost must grow linearly with n.
#include <benchmark/benchmark.h>

#include <memory>

#include "ZORMeasureInertiaAssembly.h"
#include "zhost/Session.h"

namespace {

// n cubes of side 0.1 m and 1 kg along a line; one total with every part on.
void BM_ComputeSumInertia3D(benchmark::State& state) {
  zhost::Session session;
  const int n = static_cast<int>(state.range(0));
  ZORMeasureInertiaAssembly assembly;
  const double coef[9] = {1.0 / 600, 0, 0, 0, 1.0 / 600, 0, 0, 0, 1.0 / 600};
  for (int i = 0; i < n; ++i) {
    auto* cube = new ZORMeasureInertia;
    ZORMathPoint G(0.2 * i, 0.05, 0.05);
    ZORMath3x3Matrix I(coef);
    double moments[3] = {1.0 / 600, 1.0 / 600, 1.0 / 600};
    cube->SetMeasureInertia(0.06, 0.001, 1000.0, 1.0, G, I, moments, ZORMath3x3Matrix::Identity(),
                            nullptr, nullptr, ItemVolume, 1,
                            ZORUnicodeString("DEFAULT_MATERIAL_LABEL"));
    assembly.AppendMeasureInertiaToList(cube);
  }
  for (auto _ : state) {
    assembly.ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);
    benchmark::DoNotOptimize(assembly.GetMass());
  }
  state.SetItemsProcessed(state.iterations() * n);
  // Seconds per (n · 1e-9) sub-results: nanoseconds per sub-result.
  state.counters["ns_per_subresult"] = benchmark::Counter(
      static_cast<double>(n) * 1e-9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(n);
}

BENCHMARK(BM_ComputeSumInertia3D)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
