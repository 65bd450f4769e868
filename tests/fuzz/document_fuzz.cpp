// Document files: whatever loads saves to a file that loads, and a second
// save of the reloaded document writes the same bytes; nothing stays alive.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "zhost/Features.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

namespace {

constexpr const char* kTarget = "document";

// The text with its end-of-file line made again: the count of its object
// lines and the 64-bit FNV-1a hash (offset basis 14695981039346656037, prime
// 1099511628211) of every byte before the hash, so that mutations reach the
// records behind the checksum.
std::string Resealed(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  const std::size_t last = text.rfind('\n');
  if (last != std::string::npos && text.compare(last + 1, 4, "eof ") == 0)
    text.resize(last);
  else if (last == std::string::npos && text.compare(0, 4, "eof ") == 0)
    text.clear();
  if (!text.empty()) text += '\n';
  long objects = 0;
  for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
    if (text.compare(at, 4, "obj ") == 0) ++objects;
    if (text.find('\n', at) == std::string::npos) break;
  }
  text += "eof " + std::to_string(objects) + " ";
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text)
    h = (h ^ c) * 1099511628211ull;
  char hex[20];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, h);
  return text + hex + "\n";
}

// Loads `bytes`; when they load, checks the round trip.
void LoadAndRoundTrip(const std::string& bytes) {
  const long live = zhost::LiveObjects();
  {
    zhost::Session session;
    const std::string in = fuzz::Scratch("in.zdoc");
    fuzz::WriteBytes(in, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  LoadAndRoundTrip(bytes);
  const std::string resealed = Resealed(bytes);
  if (resealed != bytes) LoadAndRoundTrip(resealed);
  return 0;
}
