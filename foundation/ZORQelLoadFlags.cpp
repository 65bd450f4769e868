/*
 * Two constants are filled from the environment during static initialisation, and the accessors
 * return them without a new lookup.
 */
#include "ZORQelLoadFlags.h"

#include "system/ZORGetEnv.h"

namespace {
const int kAutomaticUpdateOptionsMI = ZORGetEnv("Automatic_update_options_MI") ? 1 : 0;
const int kMeasureWithGeometryType = ZORGetEnv("MEASURE_WITH_GEOMETRY_TYPE") ? 1 : 0;
} // namespace

int ZORQelLoadFlags::AutomaticUpdateOptionsMI() { return kAutomaticUpdateOptionsMI; }
int ZORQelLoadFlags::MeasureWithGeometryType() { return kMeasureWithGeometryType; }
