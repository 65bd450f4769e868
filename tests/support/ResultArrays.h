// The arrays a results call hands back (new[] arrays the caller frees),
// freed when the holder goes.
#pragma once

#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathPoint.h"
#include "system/ZORUnicodeString.h"

namespace testsupport {

struct ResultArrays {
  int count = -1;
  double *areas = nullptr, *volumes = nullptr, *densities = nullptr;
  ZORMathPoint* centres = nullptr;
  ZORMath3x3Matrix* matrices = nullptr;
  ZORUnicodeString* names = nullptr;
  ResultArrays() = default;
  ResultArrays(const ResultArrays&) = delete;
  ResultArrays& operator=(const ResultArrays&) = delete;
  ~ResultArrays() {
    delete[] areas;
    delete[] volumes;
    delete[] densities;
    delete[] centres;
    delete[] matrices;
    delete[] names;
  }
};

} // namespace testsupport
