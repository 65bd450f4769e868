/*
 * Saves an object's density to a plx file, loads such files into documents, and reads and writes
 * raw file bytes. Writing uses a temporary document that is closed before returning, whereas a
 * loaded document stays open for the caller.
 */
#include <fstream>
#include <iterator>

#include "plx/ZORIPLXContainer.h"
#include "plx/ZORIPLXDocument.h"
#include "plx/ZORPlxFile.h"
#include "product/ZORDocument.h"
#include "zhost/Documents.h"
#include "zhost/Plx.h"

namespace zhost {

ZORResult WritePlx(ZORBaseUnknown* object, const std::string& path) {
  ZORDocument* doc = NewDocument("plx");
  // This result stands if the document gives no container or the container lacks the interface.
  ZORResult saved = E_NOINTERFACE;
  {
    // The inner block makes these handles let go before the document is closed below.
    ZORIPLXDocument_var plx(static_cast<ZORBaseUnknown*>(doc));
    ZORPLXContainer* container = plx ? plx->AddContainer("Q7_QEL") : nullptr;
    ZORIPLXContainer_var save(static_cast<ZORBaseUnknown*>(container));
    if (save) saved = save->SaveDensity(container, object);
  }
  ZORResult written = ZORWritePlxFile(doc, path);
  CloseDocument(doc);
  // A failed write hides the save result; otherwise the save result is returned, so a file can
  // exist even though saving the density failed.
  return ZOR_SUCCEEDED(written) ? saved : E_FAIL;
}

ZORDocument* LoadPlx(const std::string& path, std::string* message) {
  ZORDocument* doc = NewDocument("plx");
  if (!ZOR_SUCCEEDED(ZORReadPlxFile(path, doc, message))) {
    // A document that could not be read is closed, so a failed load leaves none open.
    CloseDocument(doc);
    return nullptr;
  }
  return doc;
}

// A file that cannot be opened gives an empty string, just like an empty file.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  // Existing content is discarded, and binary mode keeps line ends as they are.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace zhost
