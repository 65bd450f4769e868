// Message and resource catalogs: any file named like a catalog loads, and its
// keys answer texts.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "system/ZORMsgCatalog.h"
#include "system/ZORRscCatalog.h"
#include "zhost/Session.h"
#include "zhost/System.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr const char* kTarget = "catalog";
  const std::string dir = fuzz::Scratch("catalogs");
  std::filesystem::create_directories(dir);
  // Both catalog kinds get the same bytes, so one input exercises both loaders.
  fuzz::WriteBytes(dir + "/Fuzz.zcat", data, size);
  fuzz::WriteBytes(dir + "/Fuzz.zrsc", data, size);
  zhost::Session session;
  zhost::SetCatalogDirectory(dir);
  ZORMsgCatalog messages;
  fuzz::Check(messages.LoadMsgCatalog("Fuzz") == S_OK, kTarget, "a regular file is no catalog");
  ZORRscCatalog resources;
  fuzz::Check(resources.LoadRscCatalog("Fuzz") == S_OK, kTarget,
              "a regular file is no resource catalog");
  // The key of every line, as the file spells it, answers a text.
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  // At most 64 lines are tried, and lines without '=' count too. For "a=1\nb" (5 bytes) the first
  // pass takes "a=1" and sets at to 4; the second finds no newline, takes "b" and sets at to 6,
  // which ends the loop.
  for (int lines = 0; at < text.size() && lines < 64; ++lines) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    // The answers are dropped, so a key without a text is no finding here. c_str() makes the
    // lookup see the key only up to its first zero byte.
    messages.GetCatalogMsg(key.c_str()).BuildMessage();
    ZORUnicodeString resource;
    resources.GetCatalogRsc(key.c_str(), resource);
  }
  return 0;
}
