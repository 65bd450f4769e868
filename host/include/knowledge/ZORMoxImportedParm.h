#pragma once
// Host side: parameters imported from another document.
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORMoxParmObjects.h"

// A parameter that follows its source (held): each valuation of the source
// valuates it with the source's value.
class ZOR_HOST_EXPORT ZORMoxImportedParmObject : public ZORMoxParmObject, public ZORMoxParmWatcher {
public:
  ZORMoxImportedParmObject(std::string name, ZORMoxParmObject* source);
  void ParmValuated(ZORMoxParmObject* parameter) override;
  ZORMoxParmObject* Source() const { return source_; }

protected:
  ~ZORMoxImportedParmObject() override;

private:
  ZORMoxParmObject* source_;  // held
};

// The import of `source` (see ZORIMoxParmFactory::Import), or null.
ZOR_HOST_EXPORT ZORIMoxParm_var ZORMoxImportParameter(ZORIMoxParm* source);
