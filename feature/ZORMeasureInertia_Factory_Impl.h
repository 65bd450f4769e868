#pragma once
#include "ZORQelRegistration.h"
#include "feature/ZORISpecObject.h"
#include "measure/ZORISiMeasureInertiaFactory.h"
#include "object/ZORBaseUnknown.h"

// Extension of "contmeasure" (also "SECTION_RESULT", "DISTANCE_RESULT",
// "ITFCLASH_RESULT") serving ZORISiMeasureInertiaFactory: makes inertia
// measure features in the extended container, or in the feature container
// of the extended result. It keeps nothing between calls.
class ZORMeasureInertia_Factory_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_Factory_Impl)
 public:
  ZORMeasureInertia_Factory_Impl() = default;

  // Instantiates, names, attaches and fills a new "MEASURE_INERTIA" feature
  // (SI values; the origin of the axis-system coordinates in millimetres),
  // publishes its parameters, declares it to the mock-up controller and
  // refreshes the views. S_OK with the feature in `feature`; E_FAIL for a
  // null path array or first path, no container, no document, no start-up
  // or no feature (the output then untouched or null), and for a feature
  // without ZORISiMeasureInertia (left in the container and the output).
  virtual ZORResult CreateMeasureInertia(
      const ZORUnicodeString& nameKey, const ZORUnicodeString& productName,
      const ZORUnicodeString& leafName, ZORPathElement** paths, int pathCount,
      ZORPathElement* axisSystemPath, int nbEquiv, int itemType, double area, double volume,
      double density, double mass, const double* cofg, const double* inertiaMat,
      const double* inertiaMoment, const double* inertiaAxis, const double* boundBoxO,
      const double* boundBoxL, const double* inertiaMatO, const double* inertiaMatAS,
      const double* aSystemCoord, const int* customization, ZORISpecObject_var& feature,
      int granularity);
  // Announces a new model object to the measurement owner.
  virtual void AnnounceNewMeasure(ZORBaseUnknown_var object);

 protected:
  ~ZORMeasureInertia_Factory_Impl() override = default;
};
