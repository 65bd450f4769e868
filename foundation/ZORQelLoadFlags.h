#pragma once
// The environment flags the module reads once, when it is loaded. A flag is
// 1 when its variable existed at load (whatever its value), else 0; later
// changes of the environment are not seen.
class ZORQelLoadFlags {
 public:
  // "Automatic_update_options_MI": the automatic-update option is offered.
  static int AutomaticUpdateOptionsMI();
  // "MEASURE_WITH_GEOMETRY_TYPE": the measure-on-geometry-type option is offered.
  static int MeasureWithGeometryType();
};
