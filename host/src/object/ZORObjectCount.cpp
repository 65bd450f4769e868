#include "object/ZORObjectCount.h"

#include <map>
#include <string>

#include "zhost/LiveObjects.h"

namespace {
struct Counts {
  long total = 0;
  std::map<std::string, long> byClass;
};
Counts& TheCounts() {
  static Counts* counts = new Counts;  // process lifetime, never destroyed
  return *counts;
}
}  // namespace

void ZORCountObject(const char* className, int delta) {
  Counts& c = TheCounts();
  c.total += delta;
  long& n = c.byClass[className ? className : "?"];
  n += delta;
  if (n == 0) c.byClass.erase(className ? className : "?");
}

namespace zhost {
long LiveObjects() { return TheCounts().total; }
std::map<std::string, long> LiveObjectsByClass() { return TheCounts().byClass; }
}  // namespace zhost
