/*
 * Scans the host's list of command headers and returns the first that matches class, name and
 * marker.
 */
#include "ZORQelMessages.h"
#include "command/ZORCommandHeader.h"

ZORCommandHeader* QEL_GetHeader(ZORString commandClass, ZORString name, unsigned char withPALDI) {
  const ZORString paldi("PALDIruVR");
  const int count = ZORCommandHeader::GetHeaderCount(0);
  for (int i = 0; i < count; ++i) {
    ZORCommandHeader* header = ZORCommandHeader::GetHeaderFromList(i);
    if (!header) continue;
    if (header->GetClass() != commandClass || header->GetName() != name) continue;
    const bool hasPaldi = header->GetID().SearchSubString(paldi, 0, ZORString::Forward) >= 0;
    // With withPALDI 2 the right side is false, so it selects like 0.
    if (hasPaldi == (withPALDI == 1)) return header;
  }
  return nullptr;
}
