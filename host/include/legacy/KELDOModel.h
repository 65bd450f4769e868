#pragma once
// Legacy models, the least the module needs: element placements, bindings to
// host objects and the model's density.
#include "object/ZORNativeObject.h"
#include "object/ZORVar.h"

class KELDOModel;

// An entity of a legacy model.
class ZOR_HOST_EXPORT KELDOEntity : public ZORNativeObject {
 public:
  KELDOEntity(KELDOModel* model, int element);
  int IsOfModel(KELDOModel* model) const { return model == model_ ? 1 : 0; }
  int Element() const { return element_; }

 protected:
  ~KELDOEntity() override;

 private:
  KELDOModel* model_;  // not held: the model holds its entities
  int element_;
};

// A legacy model: numbered elements with absolute placements (mm, the
// twelve-value form r11 .. r33 tx ty tz) and the model's densities.
class ZOR_HOST_EXPORT KELDOModel : public ZORNativeObject {
 public:
  KELDOModel();
  // The entity of an element (no reference added), or null.
  KELDOEntity* EntityFromJele(int element);
  // Host side.
  // Adds an element with its placement; its number (unique in the session).
  int AddElement(const double placement[12]);
  double* Placement(int element);
  double surfaceDensity = 0.0, volumeDensity = 0.0;  // fixture facts

  // Workspaces (ZORLegacyElements.cpp). The unit information: 1.0 for SI
  // models, another factor for imperial ones (fixture fact).
  double GetUnitInfo() const { return unitInfo; }
  double unitInfo = 1.0;
  // Makes the entity's element the current workspace; E_FAIL for null or an
  // entity of another model.
  ZORResult ChangeWsp(KELDOEntity* workspace);
  // The entity of the model's root container (no reference added), made on
  // first use; it is the current workspace until ChangeWsp.
  KELDOEntity* GetRootContainer();
  // The fifth operation: refreshes the model (counted, no effect).
  void Refresh() { ++refreshCount; }
  int refreshCount = 0;
  // Host side: the current workspace entity (the root container at start).
  KELDOEntity* CurrentWorkspace();

 protected:
  ~KELDOModel() override;

 private:
  struct Element {
    int number;
    double placement[12];
    KELDOEntity* entity;  // one reference
  };
  std::vector<Element*> elements_;
  int rootElement_ = 0;
  int currentElement_ = 0;
};

// The legacy implementation of a host object.
class ZOR_HOST_EXPORT ZORImplementationKELDO : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORImplementationKELDO)
 public:
  // Slot 1 of ZORImplementationKELDO: the element number.
  virtual int GetElement() = 0;
  // Slot 3 of ZORImplementationKELDO: the model (no reference added).
  virtual KELDOModel* GetModel() = 0;
};
using ZORImplementationKELDO_var = ZORVar<ZORImplementationKELDO>;

// The address of the element's placement values (what = 2: the 12 absolute
// values), valid while the model lives; null for another `what`, an unknown
// element, or under the injection point legacy.adresc (Null).
ZOR_HOST_EXPORT double* adresc(int element, int what);
// The legacy entity of a host object (no reference added), or null.
ZOR_HOST_EXPORT KELDOEntity* GetKELDOEntity(ZORBaseUnknown* object);
// The element number of an entity, 0 for null.
ZOR_HOST_EXPORT int GetJele(KELDOEntity* entity);
// The model's densities (fixture facts): 0 with error 0, E_FAIL and error 1
// for a null model.
ZOR_HOST_EXPORT int GetDensity(KELDOModel* model, double& surface, double& volume, int& error);
