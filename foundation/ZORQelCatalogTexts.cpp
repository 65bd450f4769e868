/*
 * Loads the named catalog into a local object and builds the message for the key; the 8-bit
 * variant converts the Unicode result.
 */
#include "ZORQelMessages.h"

#include "system/ZORMsgCatalog.h"

ZORUnicodeString GetUnicodeStringFromCatalog(const ZORString& catalog, const ZORString& key) {
  ZORMsgCatalog messages;
  messages.LoadMsgCatalog(catalog.CastToCharPtr(), nullptr);
  return messages.GetCatalogMsg(key.CastToCharPtr()).BuildMessage();
}

ZORString GetStringFromCatalog(const ZORString& catalog, const ZORString& key) {
  return ZORString(GetUnicodeStringFromCatalog(catalog, key).ConvertToChar());
}
