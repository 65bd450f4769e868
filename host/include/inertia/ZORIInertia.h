#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Mass properties of a product, part, body or geometrical set, served by an
// extension of another application. SI units: kg/m³ (kg/m² for surfaces),
// kg, m, m², m³, kg·m². A centre is three doubles (x, y, z, absolute axes); a
// matrix is nine doubles in the order of ZORMath3x3Matrix::GetCoef (row
// major); principal moments are three doubles; principal axes are the nine
// coefficients of the matrix whose columns are the axes.
//
// The density argument is in and out: a caller's density (>= 1e-10) scales
// the mass, the matrix and the moments; otherwise it receives the measured
// density. Results: 0 on success, 1 when the values come from the visual
// representation while collecting, a negative code on failure.
class ZOR_HOST_EXPORT ZORIInertia : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIInertia)
public:
  // Slot 1.
  virtual ZORResult GetFullInertia(double* density, double* mass, double center[3],
                                   double matrix[9], double axes[9], double moments[3],
                                   double* volume, double* area) = 0;
  // Slot 2.
  virtual ZORResult GetInertiaProperties(double* density, double* mass, double center[3],
                                         double matrix[9], double axes[9], double moments[3]) = 0;
  // Slot 3.
  virtual ZORResult GetMassFromDensity(double* density, double* mass) = 0;
  // Slot 4.
  virtual ZORResult GetCenterOfGravity(double center[3]) = 0;
  // Slot 5.
  virtual ZORResult GetInertiaMatrixAtCoG(double* density, double matrix[9]) = 0;
  // Slot 6.
  virtual ZORResult GetPrincipalAxes(double axes[9]) = 0;
  // Slot 7.
  virtual ZORResult GetPrincipalMoments(double* density, double moments[3]) = 0;
  // Slot 8.
  virtual ZORResult GetMeasuredVolume(double* volume) = 0;
  // Slot 9.
  virtual ZORResult GetMeasuredArea(double* area) = 0;
  // Slots 10 to 14: settings of the computations.
  virtual ZORResult SetEquivalentMode(int mode) = 0;
  virtual ZORResult GetEquivalentMode(int* mode) = 0;
  virtual ZORResult GetNbEquivalents(int* count) = 0;
  virtual ZORResult SetGranularity(int granularity) = 0;
  virtual ZORResult SetGranularityAndCollectMode(int granularity, int collectMode) = 0;
};
using ZORIInertia_var = ZORVar<ZORIInertia>;

template <class T> class TIE_ZORIInertia : public ZORTie<ZORIInertia, T> {
public:
  using ZORTie<ZORIInertia, T>::ZORTie;
  ZORResult GetFullInertia(double* density, double* mass, double center[3], double matrix[9],
                           double axes[9], double moments[3], double* volume,
                           double* area) override {
    return this->Impl()->GetFullInertia(density, mass, center, matrix, axes, moments, volume, area);
  }
  ZORResult GetInertiaProperties(double* density, double* mass, double center[3], double matrix[9],
                                 double axes[9], double moments[3]) override {
    return this->Impl()->GetInertiaProperties(density, mass, center, matrix, axes, moments);
  }
  ZORResult GetMassFromDensity(double* density, double* mass) override {
    return this->Impl()->GetMassFromDensity(density, mass);
  }
  ZORResult GetCenterOfGravity(double center[3]) override {
    return this->Impl()->GetCenterOfGravity(center);
  }
  ZORResult GetInertiaMatrixAtCoG(double* density, double matrix[9]) override {
    return this->Impl()->GetInertiaMatrixAtCoG(density, matrix);
  }
  ZORResult GetPrincipalAxes(double axes[9]) override {
    return this->Impl()->GetPrincipalAxes(axes);
  }
  ZORResult GetPrincipalMoments(double* density, double moments[3]) override {
    return this->Impl()->GetPrincipalMoments(density, moments);
  }
  ZORResult GetMeasuredVolume(double* volume) override {
    return this->Impl()->GetMeasuredVolume(volume);
  }
  ZORResult GetMeasuredArea(double* area) override { return this->Impl()->GetMeasuredArea(area); }
  ZORResult SetEquivalentMode(int mode) override { return this->Impl()->SetEquivalentMode(mode); }
  ZORResult GetEquivalentMode(int* mode) override { return this->Impl()->GetEquivalentMode(mode); }
  ZORResult GetNbEquivalents(int* count) override { return this->Impl()->GetNbEquivalents(count); }
  ZORResult SetGranularity(int granularity) override {
    return this->Impl()->SetGranularity(granularity);
  }
  ZORResult SetGranularityAndCollectMode(int granularity, int collectMode) override {
    return this->Impl()->SetGranularityAndCollectMode(granularity, collectMode);
  }
};
