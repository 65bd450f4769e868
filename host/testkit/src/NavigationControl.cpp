/*
 * Adds a feature of a type named at run time to a part, giving it an alias, a session id and a
 * place in the document's root container.
 */
#include <memory>
#include <string>

#include "object/ZORMetaClass.h"
#include "product/ZORDocument.h"
#include "product/ZORModelObjects.h"
#include "zhost/Navigation.h"
#include "zhost/Objects.h"

namespace zhost {

ZORFeatureObject* AddPartFeature(ZORPartObject* part, const char* type, ZORPolyGeometry geometry) {
  if (!part || !type) return nullptr;
  // The type must be declared before an object of it is constructed.
  ZORDeclareLateType(type, "ZORFeature");
  auto* feature = new ZORFeatureObject(
      type, part->GetDocument(), std::make_shared<const ZORPolyGeometry>(std::move(geometry)));
  // The part supplies the number: type "Pad" with next number 3 gives "Pad.3".
  feature->SetAliasText(std::string(type) + "." + std::to_string(part->NextNumber(type)));
  part->AdoptChild(feature);
  detail::SetSessionId(feature, part->AliasText() + "/" + feature->AliasText());
  // A part without a document or root container still gets the feature as its child.
  if (ZORDocument* doc = part->GetDocument())
    if (doc->RootContainer()) doc->RootContainer()->AddMember(feature);
  return feature;
}

} // namespace zhost
