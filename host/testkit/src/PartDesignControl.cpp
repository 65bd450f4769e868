/*
 * Attaches part design facts, such as thickness, master and view label, to objects, and adds
 * nested geometrical sets to a body. The facts are handed on to setters elsewhere, while a nested
 * set is built, named and registered here.
 */
#include <string>

#include "partdesign/ZORPartDesignFacts.h"
#include "product/ZORModelObjects.h"
#include "zhost/Objects.h"
#include "zhost/PartDesign.h"

namespace zhost {

void SetThickness(ZORBaseUnknown* feature, double first, double second, ZORResult firstCode,
                  ZORResult secondCode) {
  // The fact pairs each value with its result code, so the order differs from that of the
  // parameters.
  ZORSetThicknessFact(feature, ZORThicknessFact{first, firstCode, second, secondCode});
}

void SetSlave(ZORBaseUnknown* slave, ZORBaseUnknown* master) { ZORSetSlaveFact(slave, master); }

void SetCurrentViewLabel(ZORBaseUnknown* part, const char* label) {
  ZORSetViewLabelFact(part, ZORUnicodeString(label ? label : ""));
}

ZORBodyObject* AddNestedSet(ZORBodyObject* father, bool ordered) {
  if (!father) return nullptr;
  ZORPartObject* part = father->OwningPart();
  if (!part) return nullptr;
  // The base name also selects the counter, so ordered and plain sets are numbered under separate
  // names.
  const std::string base = ordered ? "Ordered Geometrical Set" : "Geometrical Set";
  auto* set = new ZORBodyObject(ordered ? "TOVTool" : "HybridBody", father->GetDocument());
  set->SetAliasText(base + "." + std::to_string(part->NextNumber(base)));
  // Has to come before the id is built, which climbs through the set's fathers.
  father->AdoptChild(set);
  std::string id = set->AliasText();
  // Puts each father's alias in front, giving for example "Part1/Body.1/Geometrical Set.2".
  for (ZORModelObject* f = set->Father(); f; f = f->Father()) id = f->AliasText() + "/" + id;
  detail::SetSessionId(set, id);
  if (ZORDocument* doc = set->GetDocument())
    if (doc->RootContainer()) doc->RootContainer()->AddMember(set);
  return set;
}

}  // namespace zhost
