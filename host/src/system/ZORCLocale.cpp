#include "system/ZORCLocale.h"

#include <locale.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zorhost {

namespace {

// The C locale object, made once for the process.
locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

// Switches the calling thread to the C locale for the lifetime of the guard.
class CLocaleScope {
public:
  CLocaleScope() : previous_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
  locale_t previous_;
};

} // namespace

std::string CFormatDouble(const char* format, double value) {
  CLocaleScope scope;
  std::vector<char> buffer(64);
  for (;;) {
    int n = std::snprintf(buffer.data(), buffer.size(), format, value);
    if (n < 0) return std::string();
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(static_cast<std::size_t>(n) + 1);
  }
}

double CReadDouble(const char* text, std::size_t& consumed) {
  consumed = 0;
  if (!text) return 0.0;
  char* end = nullptr;
  double v = strtod_l(text, &end, CLocale());
  if (end) consumed = static_cast<std::size_t>(end - text);
  return consumed ? v : 0.0;
}

} // namespace zorhost
