/*
 * Changes the current units and the number display settings in the shared knowledge state. Units
 * and sheet decimals are kept per magnitude name, the other settings once for all magnitudes.
 */
#include "knowledge/ZORKnowledgeState.h"
#include "knowledge/ZORParmDictionary.h"
#include "zhost/Knowledge.h"

namespace zhost {

bool SetCurrentUnit(const std::string& magnitude, const std::string& symbol) {
  zorhost::KnowledgeState& s = zorhost::Knowledge();
  const ZORMoxMagnitude* m = ZORParmDictionary::FindMagnitude(magnitude.c_str());
  // Checked before storing, so an unknown magnitude or symbol leaves the current unit unchanged.
  if (!m || !m->FindUnit(symbol)) return false;
  s.currentUnits[magnitude] = symbol;
  return true;
}

void SetUnitsSheetDecimals(const std::string& magnitude, int decimals) {
  // The magnitude name is stored without being looked up, unlike in SetCurrentUnit.
  zorhost::Knowledge().sheetDecimals[magnitude] = decimals;
}

void SetRWDecimalsNb(int decimals) { zorhost::Knowledge().rwDecimals = decimals; }

void SetShowTrailingZeros(int show) { zorhost::Knowledge().showTrailingZeros = show; }

} // namespace zhost
