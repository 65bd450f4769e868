/*
 * Loads a ".zcat" catalog and looks messages up by key; after a failed load or for an unknown key
 * the message reads "name:key".
 */
#include "system/ZORMsgCatalog.h"

#include "system/ZORCatalogState.h"

ZORResult ZORMsgCatalog::LoadMsgCatalog(const char* name, const char*) {
  zorhost::CatalogState& state = zorhost::Catalogs();
  name_ = name ? name : "";
  // Counted before loading, so failed loads count too.
  ++state.messageLoads[name_];
  valid_ = zorhost::LoadCatalog(name_, ".zcat", state.messageOverrides, entries_);
  return valid_ ? S_OK : E_FAIL;
}

ZORMsg ZORMsgCatalog::GetCatalogMsg(const char* key) const {
  if (!key || !*key) return ZORMsg();
  auto it = entries_.find(key);
  if (!valid_ || it == entries_.end()) return ZORMsg(ZORUnicodeString((name_ + ":" + key).c_str()));
  return ZORMsg(it->second);
}
