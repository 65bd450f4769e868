#pragma once
#include <string>

#include "object/ZORHostExport.h"

// Test control of units and number display of the open session. Every
// function raises ZORError when no session is open.
namespace zhost {

// Chooses the current unit of `magnitude`; false (nothing changed) when the
// magnitude or the unit is unknown.
ZOR_HOST_EXPORT bool SetCurrentUnit(const std::string& magnitude, const std::string& symbol);
// The units-sheet decimals of `magnitude` (any name).
ZOR_HOST_EXPORT void SetUnitsSheetDecimals(const std::string& magnitude, int decimals);
// The number-display properties (defaults 3 and 1).
ZOR_HOST_EXPORT void SetRWDecimalsNb(int decimals);
ZOR_HOST_EXPORT void SetShowTrailingZeros(int show);

} // namespace zhost
