/*
 * Writes test values straight into the shared system and catalog state, such as the clock, the
 * login name and text overrides, and reads back directories and load counts. The setters overwrite
 * what was there and keep nothing themselves. CaptureStdout works on the process instead: it
 * points descriptor 1 at a temporary file while a body runs, then returns the text.
 */
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "object/ZORError.h"
#include "system/ZORCatalogState.h"
#include "system/ZORSystemState.h"
#include "zhost/System.h"

namespace zhost {

void SetClock(int year, int month, int day, int hour, int minute, int second) {
  zorhost::System().fixedClock = ZORTime(year, month, day, hour, minute, second);
}

void UseRealClock() { zorhost::System().fixedClock.reset(); }

void SetLoginName(const std::string& name) { zorhost::System().loginName = name; }

void SetOnlyShownElements(unsigned char value) { zorhost::System().onlyShownElements = value; }

void SetCatalogDirectory(const std::string& directory) {
  zorhost::Catalogs().directory = directory;
}

std::string CatalogDirectory() { return zorhost::Catalogs().directory; }

void SetCatalogEntry(const std::string& catalog, const std::string& key,
                     const std::string& utf8Text) {
  zorhost::Catalogs().messageOverrides[catalog][key] = ZORUnicodeString(utf8Text.c_str());
}

void SetResourceEntry(const std::string& catalog, const std::string& key,
                      const std::string& utf8Text) {
  zorhost::Catalogs().resourceOverrides[catalog][key] = ZORUnicodeString(utf8Text.c_str());
}

int CatalogLoads(const std::string& catalog) {
  auto& loads = zorhost::Catalogs().messageLoads;
  auto it = loads.find(catalog);
  return it == loads.end() ? 0 : it->second;
}

int ResourceLoads(const std::string& catalog) {
  auto& loads = zorhost::Catalogs().resourceLoads;
  auto it = loads.find(catalog);
  return it == loads.end() ? 0 : it->second;
}

std::string CaptureStdout(const std::function<void()>& body) {
  // Text already buffered has to leave now, or it would end up in the captured output.
  std::cout.flush();
  std::fflush(stdout);
  std::FILE* sink = std::tmpfile();
  if (!sink) throw ZORError("CaptureStdout: no temporary file");
  // Holds the real stdout open under another number so that it can be put back.
  int saved = dup(1);
  if (saved < 0 || dup2(fileno(sink), 1) < 0) {
    if (saved >= 0) close(saved);
    std::fclose(sink);
    throw ZORError("CaptureStdout: cannot redirect descriptor 1");
  }
  auto restore = [&] {
    // Flushed while descriptor 1 still leads to the sink; after the dup2 this text would go to the
    // real stdout.
    std::cout.flush();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
  };
  try {
    body();
  } catch (...) {
    // Restored before the rethrow, so handlers further up print to the real stdout.
    restore();
    std::fclose(sink);
    throw;
  }
  restore();
  std::string text;
  // The body's writes moved the file offset to the end, so reading must start over.
  std::rewind(sink);
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, sink)) > 0)
    text.append(chunk, n);
  std::fclose(sink);
  return text;
}

} // namespace zhost
