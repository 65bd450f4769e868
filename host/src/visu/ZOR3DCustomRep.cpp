/*
 * A representation made of a list of graphic primitives, each kept with two attribute words. It
 * takes over one reference per added entry: AddGP makes no AddRef and the destructor releases each
 * entry, so a primitive added twice needs two references.
 */
#include "visu/ZOR3DCustomRep.h"

ZOR3DCustomRep::ZOR3DCustomRep(ZORGraphicPrimitive* gp, const std::uint32_t* attributeWords)
    : ZOR3DRep("ZOR3DCustomRep") {
  AddGP(gp, attributeWords);
}

ZOR3DCustomRep::~ZOR3DCustomRep() {
  for (Entry& e : gps_)
    e.gp->Release();
}

void ZOR3DCustomRep::AddGP(ZORGraphicPrimitive* gp, const std::uint32_t* attributeWords) {
  if (!gp) return;
  Entry e{gp, {0u, 0u}};
  if (attributeWords) {
    e.words[0] = attributeWords[0];
    e.words[1] = attributeWords[1];
  }
  gps_.push_back(e);
}

ZORGraphicPrimitive* ZOR3DCustomRep::GetGP(int index) const {
  return index >= 0 && index < GetGPCount() ? gps_[index].gp : nullptr;
}

// An index out of range gives two zero words.
void ZOR3DCustomRep::GetAttributeWords(int index, std::uint32_t words[2]) const {
  if (!words) return;
  const bool in = index >= 0 && index < GetGPCount();
  words[0] = in ? gps_[index].words[0] : 0u;
  words[1] = in ? gps_[index].words[1] : 0u;
}
