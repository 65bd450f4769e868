#pragma once
// The measurement area's persistent objects: measure containers and the
// host's generic measure.
#include "feature/ZORSpecFeatureObject.h"
#include <vector>

#include "feature/ZORIBuild.h"
#include "feature/ZORIMfLoadMode.h"
#include "knowledge/ZORIParmValuator.h"
#include "measure/ZORIMeasureMechanicalServices.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureFactory.h"
#include "measure/ZORISiMeasureItems.h"
#include "product/ZORModelObjects.h"

// A measure container: late type "contmeasure", one per document, made by
// ZORSiMuFindMeasureContainers. It does not answer ZORISpecObject; it answers
// the host's measure factory ZORISiMeasureFactory. Its load mode
// (ZORIMfLoadMode) is a fixture fact, 0 by default.
class ZOR_HOST_EXPORT ZORMeasureContainerObject
    : public ZORImplements<ZORContainerObject, ZORILinkableObject, ZORISiMeasureFactory,
                           ZORIMfLoadMode> {
public:
  explicit ZORMeasureContainerObject(ZORDocument* document);
  ZORUnicodeString GetAlias() override { return ZORUnicodeString("Measure"); }
  ZORDocument* GetDocument() override { return document_; }
  int GetLoadMode() override { return loadMode; }
  int loadMode = 0;
  // Host side: the document closes.
  void LeaveDocument() { document_ = nullptr; }

 protected:
  ~ZORMeasureContainerObject() override;

 private:
  ZORDocument* document_;
};

// The host's generic measure ("MEASURE").
class ZORSiDimensionObject;
class ZOR_HOST_EXPORT ZORGenericMeasureObject
    : public ZORImplements<ZORSpecFeatureObject, ZORISiMeasure, ZORISiMeasureItems, ZORIBuild,
                           ZORIParmValuator, ZORIMeasureMechanicalServices> {
 public:
  ZORGenericMeasureObject(ZORDocument* document, int version);
  ZORResult GetSelection(int which, ZORPathElement* path) override;
  ZORResult SetSelection(int which, ZORPathElement* path) override;
  ZORResult GetMeasureKind(int& kind) override;
  // Fixture fact: the kind answered (-1: none).
  int measureKind = 0;

  // ---- results, settings, items and recompute (ZORGenericMeasureObject_Data.cpp)
  ZORResult GetMeasureMode(int& mode) override;
  ZORResult GetSelectionType(int which, int& type) override;
  ZORResult GetDistanceRecord(ZORSiDistanceRecord& record) override;
  ZORResult GetCenterOfGravityFlag(int& flag) override;
  int GetNbDimensions() override;
  ZORISiDimension* GetDimension(int index) override;
  ZORResult ValuateFromTable(double (*rows)[2], int count) override;
  ZORResult GetAxisSystemPath(ZORPathElement* path) override;
  ZORResult SetSelectionName(int which, const ZORUnicodeString& name) override;
  ZORResult SetFather(ZORBaseUnknown* father) override;
  ZORBaseUnknown* GetMeasureFather() override;
  ZORResult SetAxisSystemFeature(ZORISpecObject* feature) override;
  ZORResult SetAxisSystemPath(ZORPathElement* path) override;
  ZORResult SetIntSetting(int value) override;
  ZORResult SetCalculationType(ZORSiCalculationType type) override;
  int GetOnGeometryType() override;
  ZORResult SetOnGeometryType(int value) override;
  ZORResult Refresh() override;
  int GetNbItems() override;
  ZORBaseUnknown* GetItem(int index) override;
  ZORResult Build() override;
  ZORUnicodeString GetValuationText() override;
  ZORResult UpdateDependants() override;
  ZORResult RebuildSpecObjListAndSubscribe() override;
  ZORResult UnsubscribeSpecObjects() override;
  // Fixture facts (-1: the measure answers none).
  int measureMode = -1;
  int selectionType[2] = {-1, -1};
  ZORSiDistanceRecord distanceRecord;
  int centerFlag = -1;
  // Host side: what the setters stored.
  ZORUnicodeString selectionNames[2];
  int intSetting = 0;
  ZORSiCalculationType calculationType = ZORSiCalculationExact;
  int onGeometryType = 0;
  // Host side: adds a dimension (kinds 6 and 7 are computed at once from
  // selection 1); sets the number of graphical items.
  void AddDimension(ZORSiDimensionObject* dimension);
  void SetItemCount(int count);

 protected:
  ~ZORGenericMeasureObject() override;

 private:
  void ComputeDimensions();
  std::vector<ZORSiDimensionObject*> dimensions_;  // one reference each
  std::vector<ZORBaseUnknown*> items_;             // one reference each
  ZORBaseUnknown* father_ = nullptr;               // not held: a father holds its measures
  ZORPathElement* axisPath_ = nullptr;             // one reference
  ZORBaseUnknown* watcher_ = nullptr;              // its subscriptions; one reference
};
