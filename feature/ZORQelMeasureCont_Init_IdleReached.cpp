// SEAM: the idle record of the container initialisation comes with the
// initialisation itself (ZORQelMeasureCont_Init.cpp), which clears it at each
// construction and sets it at the next idle of the application. Until then
// this weak definition stands in for it at 0; the initialisation's own
// definition replaces it without a change here, and this file goes with it.
#include "ZORQelMeasureCont_Init.h"

__attribute__((weak)) int _IdleReached = 0;
