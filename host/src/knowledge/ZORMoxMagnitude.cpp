/*
 * Resolves which unit a magnitude is shown in, from the unit choices of the current session. The
 * choice is stored by symbol and looked up among the units the magnitude owns, at every call, so a
 * changed choice takes effect at once.
 */
#include "knowledge/ZORMoxMagnitude.h"

#include "knowledge/ZORKnowledgeState.h"

namespace zorhost {
KnowledgeState& Knowledge() { return zhost::Session::Require().State<KnowledgeState>(); }
} // namespace zorhost

ZORMoxMagnitude::ZORMoxMagnitude(const std::string& name, const ZORMoxType* parent,
                                 std::vector<std::unique_ptr<ZORMoxUnit>> units)
    : ZORMoxType(name, parent), units_(std::move(units)) {}

const ZORMoxUnit* ZORMoxMagnitude::GetCurrentUnit() const {
  const auto& current = zorhost::Knowledge().currentUnits;
  auto it = current.find(Name());
  if (it == current.end()) return GetStorageUnit();
  // A stored symbol that matches none of this magnitude's units falls back to the storage unit, as
  // if nothing had been chosen.
  const ZORMoxUnit* u = FindUnit(it->second);
  return u ? u : GetStorageUnit();
}

// The match is exact, case included. The pointer returned belongs to units_ and must not be
// deleted.
const ZORMoxUnit* ZORMoxMagnitude::FindUnit(const std::string& symbol) const {
  for (const auto& u : units_)
    if (u->Symbol() == symbol) return u.get();
  return nullptr;
}
