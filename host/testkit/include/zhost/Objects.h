#pragma once
#include <string>
#include <vector>

#include "object/ZORHostExport.h"

class ZORBaseUnknown;

namespace zhost {

// Reference count of an object (ties and extension implementations answer
// the count of the object they extend). Null: 0.
ZOR_HOST_EXPORT long RefCount(ZORBaseUnknown* object);

// Readable id of an object in the session: the one its area gave
// (detail::SetSessionId, e.g. "Part1/PartBody/Pad.1"), else "<IsA()>#<n>" with
// a number given at the first request. Null: "null".
ZOR_HOST_EXPORT std::string SessionId(ZORBaseUnknown* object);

// Makes `object` (by identity) stop answering the interface `ifaceName` for
// the rest of the session, built-in or extension alike.
ZOR_HOST_EXPORT void HideInterface(ZORBaseUnknown* object, const std::string& ifaceName);

// Gives `object` an extra kind answered by IsAKindOf (a fixture fact).
ZOR_HOST_EXPORT void AddKind(ZORBaseUnknown* object, const std::string& kind);

// One row of the extension dictionary.
struct DictionaryRow {
  enum class Type { Interface, Conditional, Command };
  Type type = Type::Interface;
  std::string className;               // implementation class (interface rows)
  std::string interface;               // interface name (interface and conditional rows)
  std::vector<std::string> lateTypes;  // late types served (conditional: its one late type)
  int kind = 0;                        // class kind of the implementation
  int level = 1;                       // 1 regular, 0 the stand-in's default row
  const void* factory = nullptr;       // factory (interface rows) or creation function (commands)
  bool conditional = false;            // the row has a condition
  std::string command;                 // command name (command rows)
};
// The rows, in registration order.
ZOR_HOST_EXPORT std::vector<DictionaryRow> DictionaryRows();

namespace detail {
ZOR_HOST_EXPORT void SetSessionId(ZORBaseUnknown* object, std::string id);
}  // namespace detail

}  // namespace zhost
