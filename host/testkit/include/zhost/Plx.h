#pragma once
// Graphical-representation files in tests.
#include <string>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORBaseUnknown;
class ZORDocument;

namespace zhost {

// What the host does when it writes a graphical-representation file of
// `object`: a new "plx" document with the container "Q7_QEL" (late type
// "Q7_QEL"), SaveDensity(container, object) through the container's
// ZORIPLXContainer, then the file written atomically; the document is closed.
// Answers the save's code (E_NOINTERFACE when no module serves the
// interface), or E_FAIL when the file could not be written.
ZOR_HOST_EXPORT ZORResult WritePlx(ZORBaseUnknown* object, const std::string& path);
// A new "plx" document read from `path` (closed with CloseDocument), or null
// with E_FAIL for a missing, short or corrupt file (message in *message).
ZOR_HOST_EXPORT ZORDocument* LoadPlx(const std::string& path, std::string* message = nullptr);
// Bytes of a file, for tests that break it on purpose.
ZOR_HOST_EXPORT std::string ReadFileBytes(const std::string& path);
ZOR_HOST_EXPORT bool WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace zhost
