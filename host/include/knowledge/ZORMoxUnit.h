#pragma once
#include <string>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "system/ZORUnicodeString.h"

// A unit of one magnitude: a symbol and its factor to SI (value in SI =
// value in the unit x factor). Process lifetime (part of the unit dictionary).
class ZOR_HOST_EXPORT ZORMoxUnit {
public:
  ZORMoxUnit(std::string magnitudeName, std::string symbol, double factorToSI)
      : magnitude_(std::move(magnitudeName)), symbol_(std::move(symbol)), factor_(factorToSI) {}
  ZORMoxUnit(const ZORMoxUnit&) = delete;
  ZORMoxUnit& operator=(const ZORMoxUnit&) = delete;

  ZORUnicodeString GetSymbol() const { return ZORUnicodeString(symbol_.c_str()); }
  const std::string& Symbol() const { return symbol_; }
  const std::string& MagnitudeName() const { return magnitude_; }
  double FactorToSI() const { return factor_; }

  // A value in this unit converted to SI, and back.
  double ToSI(double valueInUnit) const { return valueInUnit * factor_; }
  double FromSI(double valueSI) const { return valueSI / factor_; }

  // The SI value `valueSI` shown in this unit: the number display of
  // FromSI(valueSI) with `decimals` decimals, a space and the symbol. A
  // `decimals` below 1 takes the units-sheet decimals of the magnitude.
  ZORUnicodeString ValueToText(double valueSI, int decimals) const;
  // Reads the leading number of `text` (C locale, as ConvertToNum does) as a
  // value in this unit and sets `valueSI` to it in SI; what follows the number
  // (the symbol) is ignored. Answers 0, or E_FAIL with valueSI 0 when no
  // number was read.
  ZORResult TextToValue(const ZORUnicodeString& text, double& valueSI) const;

private:
  std::string magnitude_;
  std::string symbol_;
  double factor_;
};
