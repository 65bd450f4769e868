#pragma once
#include <functional>
#include <string>

#include "object/ZORHostExport.h"

// Test control of the system services of the open session. Every function
// raises ZORError when no session is open.
namespace zhost {

// Clock: fixes the session clock (local time), or goes back to the real one.
ZOR_HOST_EXPORT void SetClock(int year, int month, int day, int hour, int minute, int second);
ZOR_HOST_EXPORT void UseRealClock();

// Login name given by ZORGetLoginName.
ZOR_HOST_EXPORT void SetLoginName(const std::string& name);

// The "measure only shown elements" option of the measure-settings controller.
ZOR_HOST_EXPORT void SetOnlyShownElements(unsigned char value);

// Catalogs: the directory of the <name>.zcat and <name>.zrsc files (default:
// the project's resources folder), entries that win over the files, and the
// number of load calls in this session.
ZOR_HOST_EXPORT void SetCatalogDirectory(const std::string& directory);
ZOR_HOST_EXPORT std::string CatalogDirectory();
ZOR_HOST_EXPORT void SetCatalogEntry(const std::string& catalog, const std::string& key,
                                     const std::string& utf8Text);
ZOR_HOST_EXPORT void SetResourceEntry(const std::string& catalog, const std::string& key,
                                      const std::string& utf8Text);
ZOR_HOST_EXPORT int CatalogLoads(const std::string& catalog);  // LoadMsgCatalog calls
ZOR_HOST_EXPORT int ResourceLoads(const std::string& catalog); // LoadRscCatalog calls

// Runs `body` with file descriptor 1 sent to a temporary file and returns what
// was written there (std::cout and C stdout are flushed before and after).
// Does not need a session. An exception of `body` passes through after
// descriptor 1 is restored.
ZOR_HOST_EXPORT std::string CaptureStdout(const std::function<void()>& body);

} // namespace zhost
