/*
 * Byte string construction, resizing and searching over a std::string, where null text and
 * negative lengths become the empty string and a failed search becomes -1.
 */
#include "system/ZORString.h"

ZORString::ZORString(const char* text) : bytes_(text ? text : "") {}

ZORString::ZORString(const char* bytes, int length) {
  if (bytes && length > 0) bytes_.assign(bytes, static_cast<std::size_t>(length));
}

void ZORString::Resize(int n, char filler) {
  bytes_.resize(n < 0 ? 0 : static_cast<std::size_t>(n), filler);
}

int ZORString::SearchSubString(const ZORString& sub, int start, SearchDirection direction) const {
  std::size_t pos;
  if (direction == Forward) {
    if (start < 0) start = 0;
    pos = bytes_.find(sub.bytes_, static_cast<std::size_t>(start));
  } else {
    // A negative start searches backward from the end; in the forward direction it means position
    // 0.
    pos = bytes_.rfind(sub.bytes_, start < 0 ? std::string::npos : static_cast<std::size_t>(start));
  }
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}
