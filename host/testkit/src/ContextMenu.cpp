// Opening the contextual menu of an object, as the user does.
#include "zhost/ContextMenu.h"

#include "command/ZORCmdAccess.h"
#include "frame/ZORIContextualSubMenu.h"

namespace zhost {

ZORCmdAccess* ContextMenu(ZORBaseUnknown* object) {
  if (!object) return nullptr;
  ZORIContextualSubMenu_var menu(object);
  return !menu ? nullptr : menu->GetContextualSubMenu();
}

std::vector<std::string> ContextMenuEntries(ZORBaseUnknown* object) {
  std::vector<std::string> names;
  for (ZORCmdAccess* e = ContextMenu(object); e; e = e->GetNext()) names.push_back(e->GetName());
  return names;
}

}  // namespace zhost
