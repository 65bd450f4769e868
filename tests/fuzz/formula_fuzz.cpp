// Formula texts: any text parses to a relation or is refused with a reason;
// a relation evaluates (or raises the host's error) without exhausting the
// stack; nothing stays alive.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "knowledge/ZORMoxParmObjects.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "object/ZORError.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr const char* kTarget = "formula";
  const long live = zhost::LiveObjects();
  {
    zhost::Session session;
    auto* out = new ZORMoxParmObject("out", nullptr);
    auto* a = new ZORMoxParmObject("a", nullptr);
    auto* b = new ZORMoxParmObject("b", nullptr);
    a->SetStoredValue(1.5);
    b->SetStoredValue(-2.0);
    const std::string body(reinterpret_cast<const char*>(data), size);
    std::string error;
    ZORMoxRelationObject* relation = ZORMoxRelationObject::Make("F", out, {a, b}, body, &error);
    if (relation) {
      fuzz::Check(relation->Body() == body, kTarget, "the relation keeps another body");
      try {
        relation->Activate(ZORMox::True);
        a->Valuate(3.25);
      } catch (ZORError& e) {
        e.Flush();
      }
      relation->Release();
    } else {
      fuzz::Check(!error.empty(), kTarget, "a refusal without a reason");
    }
    out->Release();
    a->Release();
    b->Release();
  }
  fuzz::Check(zhost::LiveObjects() == live, kTarget, "host objects left alive");
  return 0;
}
