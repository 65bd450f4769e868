#pragma once
#include <string>
#include <vector>

#include "object/ZORHostExport.h"

class ZORBaseUnknown;

namespace zhost {

// What the viewers display for `object`: 1 hidden, 0 shown. The last show
// notification dispatched for the object decides; without one, its stored
// show attribute.
ZOR_HOST_EXPORT int DisplayedShow(ZORBaseUnknown* object);
// Sets the stored show attribute of `object` (through its visual
// properties; not logged). False when the object has no host storage.
ZOR_HOST_EXPORT bool SetStoredShow(ZORBaseUnknown* object, bool hidden);
// ZORIRedrawEvent::Redraw calls on `object` (by identity).
ZOR_HOST_EXPORT int Redraws(ZORBaseUnknown* object);

// The visualisation manager (present by default) and the WYSIWYG mode.
ZOR_HOST_EXPORT void SetVisManagerPresent(bool present);
ZOR_HOST_EXPORT void SetWysiwygMode(int mode);

// One attachment of the visualisation manager.
struct Attachment {
  std::string path;      // session id of the path
  std::string viewpoint; // session id of the viewpoint
  std::vector<std::string> interfaces;
  std::vector<ZORBaseUnknown*> elements; // the path's elements (identities), top first
};
ZOR_HOST_EXPORT std::vector<Attachment> Attachments();

} // namespace zhost
