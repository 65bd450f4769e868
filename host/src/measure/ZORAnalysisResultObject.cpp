/*
 * Provides one class for several kinds of analysis result, where the type name given at creation
 * decides which result interface the object answers to. The factory declares the type names before
 * it builds the object. Features received later are kept as counted identities until
 * ReleaseReceived lets them go, at the latest in the destructor.
 */
#include "measure/ZORAnalysisResultObject.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "object/ZORMetaClass.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

ZORAnalysisResultObject::ZORAnalysisResultObject(const char* type, ZORDocument* document,
                                                 int version)
    : ZORImplements(type, document, type, version) {
  DeclareClassKind("ZORAnalysisResultObject");
}

ZORAnalysisResultObject::~ZORAnalysisResultObject() { ReleaseReceived(); }

void ZORAnalysisResultObject::ReleaseReceived() {
  std::vector<ZORBaseUnknown*> held;
  // The list is emptied before the first Release, so code that runs during a release finds no
  // half-released entries in received_.
  held.swap(received_);
  for (ZORBaseUnknown* f : held) f->Release();
}

// A result interface asked of the wrong type gives null at once and is not passed to the base
// class. The casts matter because each interface base may sit at its own address inside the
// object.
void* ZORAnalysisResultObject::BuiltInInterface(const char* ifaceName) {
  const std::string type = IsA();
  const bool section = std::strcmp(ifaceName, ZORISiSectionResult::ClassName()) == 0;
  const bool clash = std::strcmp(ifaceName, ZORISiITFClashResult::ClassName()) == 0;
  const bool distance = std::strcmp(ifaceName, ZORISiDistanceResult::ClassName()) == 0;
  if (section) return type == "SECTION_RESULT" ? static_cast<ZORISiSectionResult*>(this) : nullptr;
  if (clash) return type == "ITFCLASH_RESULT" ? static_cast<ZORISiITFClashResult*>(this) : nullptr;
  if (distance)
    return type == "DISTANCE_RESULT" ? static_cast<ZORISiDistanceResult*>(this) : nullptr;
  return ZORSpecFeatureObject::BuiltInInterface(ifaceName);
}

ZORResult ZORAnalysisResultObject::ReceiveFeature(ZORBaseUnknown* feature, int mode) {
  if (!feature) return E_FAIL;
  ZORBaseUnknown* id = ZORIdentityOf(feature);
  zhost::detail::AppendLog("measure", "ReceiveFeature", this,
                           zhost::SessionId(id) + " " + std::to_string(mode));
  // Comparing identities lets one feature reached through different interfaces count once. A
  // repeat is still logged and returns S_OK but takes no second reference, which matches the
  // single Release per entry in ReleaseReceived.
  if (std::find(received_.begin(), received_.end(), id) == received_.end()) {
    id->AddRef();
    received_.push_back(id);
  }
  return S_OK;
}

ZORAnalysisResultObject* ZORNewAnalysisResult(const char* type, ZORDocument* document,
                                              int version) {
  if (!type) return nullptr;
  // The parent name is declared first because ITFCLASH_RESULT is declared under it just below.
  ZORDeclareLateType("CLASH_RESULT", "ZORFeature");
  const std::string t = type;
  ZORDeclareLateType(type, t == "ITFCLASH_RESULT" ? "CLASH_RESULT" : "ZORFeature");
  return new ZORAnalysisResultObject(type, document, version);
}
