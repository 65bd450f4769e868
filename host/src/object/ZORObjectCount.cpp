#include "object/ZORObjectCount.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "object/ObjectModel.h"
#include "zhost/LiveObjects.h"

namespace {
struct Counts {
  long total = 0;
  std::map<std::string, long, std::less<>> byClass; // entries of count 0 kept
  // Reference-counted objects: a chain through the objects themselves.
  ZORBaseUnknown* firstUnknown = nullptr;
  long unknowns = 0;
};
Counts& TheCounts() {
  static Counts* counts = new Counts;  // process lifetime, never destroyed
  return *counts;
}

std::string Demangle(const char* mangled) {
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : mangled;
  std::free(name);
  return out;
}
}  // namespace

void ZORCountObject(const char* className, int delta) {
  Counts& c = TheCounts();
  c.total += delta;
  const std::string_view name(className ? className : "?");
  auto it = c.byClass.find(name);
  if (it == c.byClass.end()) it = c.byClass.emplace(name, 0).first;
  // A class whose count falls to 0 keeps its entry (its objects are often
  // made and destroyed again); the counts read leave it out.
  it->second += delta;
}

void ZORCountUnknown(const ZORBaseUnknown* constObject, int delta) {
  Counts& c = TheCounts();
  auto* object = const_cast<ZORBaseUnknown*>(constObject);
  bool& counted = ZORObjectModel::Counted(object);
  ZORBaseUnknown*& prev = ZORObjectModel::LivePrev(object);
  ZORBaseUnknown*& next = ZORObjectModel::LiveNext(object);
  if (delta > 0) {
    if (counted) return;
    counted = true;
    prev = nullptr;
    next = c.firstUnknown;
    if (next) ZORObjectModel::LivePrev(next) = object;
    c.firstUnknown = object;
    ++c.unknowns;
  } else {
    if (!counted) return;
    counted = false;
    if (prev)
      ZORObjectModel::LiveNext(prev) = next;
    else
      c.firstUnknown = next;
    if (next) ZORObjectModel::LivePrev(next) = prev;
    prev = next = nullptr;
    --c.unknowns;
  }
}

namespace zhost {
long LiveObjects() {
  const Counts& c = TheCounts();
  return c.total + c.unknowns;
}
std::map<std::string, long> LiveObjectsByClass() {
  std::map<std::string, long> out;
  for (const auto& [name, count] : TheCounts().byClass)
    if (count != 0) out.emplace_hint(out.end(), name, count);
  // Reference-counted objects are named after their dynamic type, read now
  // that they are fully built.
  for (ZORBaseUnknown* object = TheCounts().firstUnknown; object;
       object = ZORObjectModel::LiveNext(object))
    ++out[Demangle(typeid(*object).name())];
  return out;
}
}  // namespace zhost
