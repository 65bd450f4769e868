#pragma once
#include <memory>
#include <string>
#include <vector>

#include "knowledge/ZORMoxType.h"
#include "knowledge/ZORMoxUnit.h"
#include "object/ZORHostExport.h"

// A physical magnitude (LENGTH, MASS, ...) with its units. Parameters store
// SI values; the storage unit is the unit the host stores in its tables, the
// current unit the one the user chose for display (per session). Process
// lifetime (part of the unit dictionary).
class ZOR_HOST_EXPORT ZORMoxMagnitude : public ZORMoxType {
public:
  // `units` with the storage unit first.
  ZORMoxMagnitude(const std::string& name, const ZORMoxType* parent,
                  std::vector<std::unique_ptr<ZORMoxUnit>> units);

  const ZORMoxUnit* GetStorageUnit() const { return units_.front().get(); }
  // The session's current unit (the storage unit unless a test chose another).
  const ZORMoxUnit* GetCurrentUnit() const;
  // The unit of this magnitude with `symbol`, or null.
  const ZORMoxUnit* FindUnit(const std::string& symbol) const;

private:
  std::vector<std::unique_ptr<ZORMoxUnit>> units_;
};
