// SEAM: the published parameters of an inertia measure are built elsewhere
// (CreateParameters / UpdateParameters). Until that code joins this branch,
// these weak definitions answer E_NOTIMPL and make nothing; the real
// definitions replace them at link time.
#include "ZORMeasureInertia_Impl.h"

__attribute__((weak)) ZORResult ZORMeasureInertia_Impl::CreateParameters(
    int, int, double, double, double, double, const double*, const double*, const double*,
    const double*, const double*, const double*, const double*, const double*, const int*) {
  return E_NOTIMPL;
}

__attribute__((weak)) ZORResult ZORMeasureInertia_Impl::UpdateParameters(
    int, int, double, double, double, double, const double*, const double*, const double*,
    const double*, const double*, const double*, const double*, const double*, int, int) {
  return E_NOTIMPL;
}
