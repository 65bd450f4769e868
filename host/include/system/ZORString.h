#pragma once
#include <string>

#include "object/ZORHostExport.h"

// The host's 8-bit string: a sequence of bytes, UTF-8 by convention. Lengths
// and indices count bytes. A value type (not a counted host object).
class ZOR_HOST_EXPORT ZORString {
public:
  enum SearchDirection { Forward, Backward };

  ZORString() = default;
  ZORString(const char* text); // null gives the empty string
  ZORString(const char* bytes, int length);
  explicit ZORString(std::string bytes) : bytes_(std::move(bytes)) {}

  // The bytes, zero-terminated; valid until this string changes or goes.
  const char* CastToCharPtr() const { return bytes_.c_str(); }
  const std::string& Bytes() const { return bytes_; }
  int GetLengthInByte() const { return static_cast<int>(bytes_.size()); }
  int GetLengthInChar() const { return GetLengthInByte(); }
  bool IsEmpty() const { return bytes_.empty(); }

  // Cuts to n bytes or pads with `filler` up to n (n < 0 counts as 0).
  void Resize(int n, char filler = ' ');
  // Index of `sub` at or after `start` (Forward), or at or before `start`
  // (Backward; start < 0 means from the end); -1 when absent.
  int SearchSubString(const ZORString& sub, int start = 0,
                      SearchDirection direction = Forward) const;

  ZORString& operator+=(const ZORString& other) {
    bytes_ += other.bytes_;
    return *this;
  }
  friend ZORString operator+(ZORString a, const ZORString& b) { return a += b; }
  friend bool operator==(const ZORString& a, const ZORString& b) { return a.bytes_ == b.bytes_; }
  friend bool operator!=(const ZORString& a, const ZORString& b) { return a.bytes_ != b.bytes_; }
  // Byte order.
  friend bool operator<(const ZORString& a, const ZORString& b) { return a.bytes_ < b.bytes_; }

private:
  std::string bytes_;
};
