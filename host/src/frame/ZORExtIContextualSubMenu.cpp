// The adapter of contextual sub-menus and the host's default: no sub-menu.
#include "frame/ZORExtIContextualSubMenu.h"

#include "frame/ZORIContextualSubMenu.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORTie.h"

// Retrieved once and then shared. As a function-local static it is ready when the row below is
// constructed, whatever the order of static initialisation.
ZORMetaClass* ZORExtIContextualSubMenu::MetaObject() {
  static ZORMetaClass* meta =
      fct_RetrieveMetaObject("ZORExtIContextualSubMenu", ZORCodeExtension,
                             ZORBaseUnknown::MetaObject(), "ZORBaseUnknown", "ZORHost",
                             sizeof(ZORExtIContextualSubMenu));
  return meta;
}

namespace {

// Called with the object to extend; wraps a ZORExtIContextualSubMenu in a tie that answers
// ZORIContextualSubMenu for it.
ZORBaseUnknown* CreateContextualSubMenuDefault(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIContextualSubMenu<ZORExtIContextualSubMenu>,
                    ZORExtIContextualSubMenu>(extended, ZORExtIContextualSubMenu::MetaObject(),
                                              ZORIContextualSubMenu::ClassName());
}

// Constructing this static object registers the creation function. It is entered at the default
// row level, as the fallback for the interface.
ZORFillDictionary contextualSubMenuDefaultRow(ZORExtIContextualSubMenu::MetaObject(),
                                              ZORIContextualSubMenu::MetaObject(),
                                              CreateContextualSubMenuDefault, nullptr,
                                              ZORDefaultRowLevel);

}  // namespace
