#pragma once
#include <map>
#include <string>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "system/ZORUnicodeString.h"

// One message of a catalog, ready to be built.
class ZOR_HOST_EXPORT ZORMsg {
public:
  ZORMsg() = default;
  explicit ZORMsg(ZORUnicodeString text) : text_(std::move(text)) {}
  // The text of the message (messages take no parameters).
  ZORUnicodeString BuildMessage() const { return text_; }

private:
  ZORUnicodeString text_;
};

// A message catalog: the texts shown to the user, by key. The catalog `name`
// is the file <catalog directory>/<name>.zcat (UTF-8; one "key = text" per
// line; escapes \n \t \\; lines starting with # are comments; the last of
// duplicate keys wins), together with the entries a test set, which win over
// the file. A value type.
class ZOR_HOST_EXPORT ZORMsgCatalog {
public:
  // (Re-)reads the catalog `name`; `reserved` must be null. Every call reads
  // the file again. Answers 0 when the catalog exists, E_FAIL when it does not
  // (also for a name that is not [A-Za-z0-9_.]+ or holds ".."), in which case
  // every key is missing.
  ZORResult LoadMsgCatalog(const char* name, const char* reserved = nullptr);

  // The message of `key`. An empty (or null) key gives "". A key missing from
  // the catalog, or any key of a missing catalog, gives "<catalog>:<key>".
  ZORMsg GetCatalogMsg(const char* key) const;

private:
  std::string name_;
  bool valid_ = false;
  std::map<std::string, ZORUnicodeString> entries_;
};
