// Document files: whatever loads saves to a file that loads, and a second
// save of the reloaded document writes the same bytes; nothing stays alive.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "zhost/Features.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr const char* kTarget = "document";
  const long live = zhost::LiveObjects();
  {
    zhost::Session session;
    const std::string in = fuzz::Scratch("in.zdoc");
    fuzz::WriteBytes(in, data, size);
    ZORDocument* doc = nullptr;
    std::string message;
    if (zhost::LoadDocument(in, doc, &message) == S_OK) {
      const std::string first = fuzz::Scratch("first.zdoc");
      const std::string second = fuzz::Scratch("second.zdoc");
      fuzz::Check(zhost::SaveDocument(doc, first, &message) == S_OK, kTarget,
                  "a loaded document cannot be saved: " + message);
      ZORDocument* again = nullptr;
      fuzz::Check(zhost::LoadDocument(first, again, &message) == S_OK, kTarget,
                  "a saved document cannot be loaded: " + message);
      fuzz::Check(zhost::SaveDocument(again, second, &message) == S_OK, kTarget,
                  "a reloaded document cannot be saved: " + message);
      fuzz::Check(fuzz::ReadBytes(first) == fuzz::ReadBytes(second), kTarget,
                  "load, save, load, save changed the file");
    } else {
      fuzz::Check(!message.empty(), kTarget, "a refusal without a message");
    }
  }
  fuzz::Check(zhost::LiveObjects() == live, kTarget, "host objects left alive");
  return 0;
}
