// Graphical-representation files: what loads writes back byte for byte (the
// form is canonical); nothing stays alive.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "plx/ZORPlxFile.h"
#include "zhost/Documents.h"
#include "zhost/LiveObjects.h"
#include "zhost/Plx.h"
#include "zhost/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr const char* kTarget = "plx";
  // Counted before the session opens and compared after the inner block has destroyed it, so
  // whatever the session itself held must be gone as well.
  const long live = zhost::LiveObjects();
  {
    zhost::Session session;
    const std::string in = fuzz::Scratch("in.plx");
    const std::string out = fuzz::Scratch("out.plx");
    fuzz::WriteBytes(in, data, size);
    std::string message;
    if (ZORDocument* doc = zhost::LoadPlx(in, &message)) {
      fuzz::Check(ZORWritePlxFile(doc, out, &message) == S_OK, kTarget,
                  "a loaded file cannot be written: " + message);
      // The comparison is with the raw input, so a file that loads but differs by even one byte
      // from what the writer produces is a finding.
      fuzz::Check(fuzz::ReadBytes(out) == std::string(reinterpret_cast<const char*>(data), size),
                  kTarget, "the written file differs from the one read");
      zhost::CloseDocument(doc);
    } else {
      // A null document must come with a reason.
      fuzz::Check(!message.empty(), kTarget, "a refusal without a message");
    }
  }
  fuzz::Check(zhost::LiveObjects() == live, kTarget, "host objects left alive");
  return 0;
}
