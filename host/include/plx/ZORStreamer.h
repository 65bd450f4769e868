#pragma once
#include <cstdint>
#include <vector>

#include "object/ZORHostExport.h"
#include "object/ZORObjectCount.h"
#include "object/ZORResult.h"

// The data of a graphical-representation container: a byte buffer with a
// read cursor. Doubles are 8 bytes of IEEE-754 binary64, little-endian
// (7800.0 is 00 00 00 00 00 78 BE 40). Owned by its container.
class ZOR_HOST_EXPORT ZORStreamer {
 public:
  // Size of the data in bytes.
  int GetSize() const { return static_cast<int>(bytes_.size()); }
  // Appends one double. E_FAIL with nothing written under the injection
  // point plx.write.
  ZORResult WriteDouble(double value);
  // Reads the double at the cursor and moves past it; E_FAIL with `value`
  // untouched when fewer than 8 bytes remain.
  ZORResult ReadDouble(double& value);
  // Empties the data and puts the cursor back at the start.
  void Reset();
  // Puts the read cursor back at the start; the data stay.
  void Rewind() { cursor_ = 0; }

  // Host side.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  void SetBytes(std::vector<std::uint8_t> bytes);

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t cursor_ = 0;
  ZORCountedObject counted_{"ZORStreamer"};
};
