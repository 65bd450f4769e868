#pragma once
#include <string>

// Number text in the C locale, whatever the process locale is. Private to the
// host library: every host service that prints or reads a number goes here.
namespace zorhost {

// printf of one double with `format` (one conversion, already checked by the
// caller) in the C locale. The text grows as needed; no fixed buffer.
std::string CFormatDouble(const char* format, double value);

// strtod in the C locale: reads one leading number of `text` (leading white
// space skipped, "nan" and "inf" included). Sets `consumed` to the number of
// bytes read, 0 when no number was read.
double CReadDouble(const char* text, std::size_t& consumed);

} // namespace zorhost
