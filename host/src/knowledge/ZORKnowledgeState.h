#pragma once
#include <map>
#include <string>

#include "zhost/Session.h"

namespace zorhost {

// Unit and number-display choices of one session.
struct KnowledgeState : zhost::SessionState {
  static constexpr const char* kName = "knowledge";
  std::map<std::string, std::string> currentUnits; // magnitude -> unit symbol
  std::map<std::string, int> sheetDecimals;        // magnitude -> decimals
  int rwDecimals = 3;
  int showTrailingZeros = 1;
};

KnowledgeState& Knowledge(); // of the current session; raises ZORError without one

} // namespace zorhost
