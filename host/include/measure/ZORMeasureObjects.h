#pragma once
// The measurement area's persistent objects: measure containers and the
// host's generic measure.
#include "feature/ZORSpecFeatureObject.h"
#include "measure/ZORISiMeasure.h"
#include "product/ZORModelObjects.h"

// A measure container: late type "contmeasure", one per document, made by
// ZORSiMuFindMeasureContainers. It does not answer ZORISpecObject.
class ZOR_HOST_EXPORT ZORMeasureContainerObject
    : public ZORImplements<ZORContainerObject, ZORILinkableObject> {
 public:
  explicit ZORMeasureContainerObject(ZORDocument* document);
  ZORUnicodeString GetAlias() override { return ZORUnicodeString("Measure"); }
  ZORDocument* GetDocument() override { return document_; }
  // Host side: the document closes.
  void LeaveDocument() { document_ = nullptr; }

 protected:
  ~ZORMeasureContainerObject() override;

 private:
  ZORDocument* document_;
};

// The host's generic measure ("MEASURE").
class ZOR_HOST_EXPORT ZORGenericMeasureObject
    : public ZORImplements<ZORSpecFeatureObject, ZORISiMeasure> {
 public:
  ZORGenericMeasureObject(ZORDocument* document, int version);
  ZORResult GetSelection(int which, ZORPathElement* path) override;
  ZORResult SetSelection(int which, ZORPathElement* path) override;
  ZORResult GetMeasureKind(int& kind) override;
  // Fixture fact: the kind answered (-1: none).
  int measureKind = 0;

 protected:
  ~ZORGenericMeasureObject() override;

 public:
  // Type object: derived from the measure's kind (ZORSiMeasureTypeObject.cpp).
  ZORResult GetMeasureTypeObject(ZORSiMeasureTypeObject*& type, int reserved) override;
};
