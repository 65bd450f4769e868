#pragma once
#include <cstdint>
#include <vector>

#include "visu/ZOR3DRep.h"
#include "visu/ZORGraphicPrimitive.h"

// A representation made of graphic primitives, each with its graphic
// attribute set (two 32-bit words). A primitive given to the representation is
// adopted: the representation takes over the creator's reference and gives it
// back when it goes. Primitives carry no measurable geometry.
class ZOR_HOST_EXPORT ZOR3DCustomRep : public ZOR3DRep {
public:
  // With a first primitive when gp is not null; attributeWords points to two
  // words (null: both 0).
  explicit ZOR3DCustomRep(ZORGraphicPrimitive* gp = nullptr,
                          const std::uint32_t* attributeWords = nullptr);

  // Adopts gp (null is ignored).
  void AddGP(ZORGraphicPrimitive* gp, const std::uint32_t* attributeWords = nullptr);
  int GetGPCount() const { return static_cast<int>(gps_.size()); }
  // The primitive at 0..count−1 (no reference added), null outside.
  ZORGraphicPrimitive* GetGP(int index) const;
  // The attribute words of the primitive at index (0, 0 outside).
  void GetAttributeWords(int index, std::uint32_t words[2]) const;

protected:
  ~ZOR3DCustomRep() override;

private:
  struct Entry {
    ZORGraphicPrimitive* gp;
    std::uint32_t words[2];
  };
  std::vector<Entry> gps_;
};
