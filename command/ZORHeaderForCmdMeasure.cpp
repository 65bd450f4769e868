/*
 * Ties a command identifier to the library's command class that it starts, and answers resource
 * lookups level by level.
 */
#include "ZORHeaderForCmdMeasure.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORHeaderForCmdMeasure, ZORCommandHeader, ZORImplementation, "ZORNull")

ZORHeaderForCmdMeasure::ZORHeaderForCmdMeasure(const ZORString& id, const ZORString& library,
                                               const ZORString& commandClass, void* argument)
    : ZORCommandHeader(id.CastToCharPtr(), library.CastToCharPtr(), commandClass.CastToCharPtr(),
                       argument, 1) {}

ZORHeaderForCmdMeasure::~ZORHeaderForCmdMeasure() = default;

ZORString ZORHeaderForCmdMeasure::GetResourceFile(int level) const {
  static const ZORString resource("ZORCmdMeasureHdr");
  // The base counts from its own zero: level 1 here becomes its level 0, level 2 its level 1.
  if (level <= 0) return resource;
  return ZORCommandHeader::GetResourceFile(level - 1);
}

ZORString ZORHeaderForCmdMeasure::GetFrameworkName() const {
  return ZORString(MetaObject()->GetFramework());
}
