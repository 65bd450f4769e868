#pragma once
// The mass properties of a product, part, body or geometrical set for other
// applications of the host: ZORIInertia and ZORIInertiaMode, served on the
// late types "ASMPRODUCT", "MechanicalPart", "MechanicalTool", "TOVTool" and
// "HybridBody". One object per extended object keeps the settings of the
// computations between calls.
#include "ZORQelRegistration.h"

class ZORPathElement;

class ZORInertia : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORInertia)
public:
  ZORInertia();
  // Switches the process-wide collect mode off (and empties what it holds).
  ~ZORInertia() override;
  ZORInertia(const ZORInertia&) = delete;
  ZORInertia& operator=(const ZORInertia&) = delete;

  // Computations (see ZORIInertia). Every pointer given must be non-null:
  // E_FAIL before anything is written otherwise.
  ZORResult GetFullInertia(double* density, double* mass, double center[3], double matrix[9],
                           double axes[9], double moments[3], double* volume, double* area);
  ZORResult GetInertiaProperties(double* density, double* mass, double center[3], double matrix[9],
                                 double axes[9], double moments[3]);
  ZORResult GetMassFromDensity(double* density, double* mass);
  ZORResult GetCenterOfGravity(double center[3]);
  ZORResult GetInertiaMatrixAtCoG(double* density, double matrix[9]);
  ZORResult GetPrincipalAxes(double axes[9]);
  ZORResult GetPrincipalMoments(double* density, double moments[3]);
  ZORResult GetMeasuredVolume(double* volume);
  ZORResult GetMeasuredArea(double* area);

  // Settings: the setters store and answer 0; the getters answer 0, or
  // E_FAIL for a null pointer. GetNbEquivalents also fails while the
  // equivalent mode is 0.
  ZORResult SetEquivalentMode(int mode);
  ZORResult GetEquivalentMode(int* mode);
  ZORResult GetNbEquivalents(int* count);
  ZORResult SetGranularity(int granularity);
  ZORResult SetGranularityAndCollectMode(int granularity, int collectMode);
  ZORResult GetGranularityMode(int* mode);
  ZORResult SetGranularityMode(int mode);

  // Fills the empty path with the way to object: a product's chain of
  // fathers from the root down (the root product of a part document stands
  // as the part it shows), a part below its product, or a body request
  // alone. 0, or E_FAIL for a null path or another kind of object.
  static ZORResult BuildPathOfInertiaObject(ZORBaseUnknown* object, ZORPathElement*& path);

private:
  struct Values;
  // One computation of the extended object into values; collecting: the
  // object's collect mode applies around the driver run; applyDensity: the
  // caller's density (in and out) rescales the values.
  ZORResult Compute(Values& values, bool collecting, double* density);

  int equivalentMode_ = 1;
  int nbOfEquivalents_ = 0;
  int granularityMode_ = 1;
  int collectMode_ = 0;
};
