// SEAM: the builders' collect mode, kept here until the builders' source
// file (which owns it) is merged; then this file goes.
#include <vector>

#include "ZORCollectMode.h"

namespace {
int collectMode = 0;
std::vector<double>& Collected() {
  static std::vector<double> values;
  return values;
}
}  // namespace

void SetCollectMode(int mode) {
  collectMode = mode;
  Collected().clear();
}
int GetCollectMode() { return collectMode; }
void AppendCollectedValue(double value) { Collected().push_back(value); }
int CollectedValueCount() { return static_cast<int>(Collected().size()); }
double CollectedValue(int position) {
  return position >= 1 && position <= CollectedValueCount() ? Collected()[position - 1] : 0.0;
}
