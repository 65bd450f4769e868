/*
 * Tells whether a type is, or descends from, another by climbing parent links.
 */
#include "knowledge/ZORMoxType.h"

ZORMox::Boolean ZORMoxType::IsaSortOf(const ZORMoxType* type) const {
  for (const ZORMoxType* t = this; t; t = t->parent_)
    if (t == type) return ZORMox::True;
  return ZORMox::False;
}
