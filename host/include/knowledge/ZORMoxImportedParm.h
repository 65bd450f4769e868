#pragma once
// Host side: parameters imported from another document.
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORMoxParmObjects.h"

// A parameter that follows its source (held): each valuation of the source
// valuates it with the source's value. A parameter read from a file without
// the document of its source has none and keeps its value until relinked.
class ZOR_HOST_EXPORT ZORMoxImportedParmObject : public ZORMoxParmObject, public ZORMoxParmWatcher {
public:
  // `type` serves only without a source (the source's type otherwise).
  ZORMoxImportedParmObject(std::string name, ZORMoxParmObject* source,
                           const ZORMoxType* type = nullptr);
  void ParmValuated(ZORMoxParmObject* parameter) override;
  ZORMoxParmObject* Source() const { return source_; }
  // Follows `source` from now on (null: none), valuated with its value when
  // that differs.
  void Relink(ZORMoxParmObject* source);

protected:
  ~ZORMoxImportedParmObject() override;

private:
  ZORMoxParmObject* source_; // held, or null
};

// The import of `source` (see ZORIMoxParmFactory::Import), or null.
ZOR_HOST_EXPORT ZORIMoxParm_var ZORMoxImportParameter(ZORIMoxParm* source);
