#pragma once
// Legacy models, the rest of the least the module needs: workspaces of
// elements, child elements and their bound objects, the containers of a
// legacy model with its bodies, the linkable object a model is loaded as,
// and the legacy material object with its unit information.
#include <memory>
#include <string>
#include <vector>

#include "feature/ZORIAlias.h"
#include "feature/ZORILinkableObject.h"
#include "legacy/KELDOModel.h"
#include "modeler/ZORBody.h"
#include "partdesign/ZORIDensity.h"
#include "product/ZORIContainer.h"

// The unit information of a legacy object: 1.0 for SI models, another factor
// for imperial ones.
class ZOR_HOST_EXPORT ZORIUnitInfo : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIUnitInfo)
 public:
  virtual double GetUnitFactor() = 0;
};
using ZORIUnitInfo_var = ZORVar<ZORIUnitInfo>;

// The workspace element of an element (0 when it has none).
ZOR_HOST_EXPORT int recwsp(int element);
// The type code of a workspace element (35: a workspace that needs no switch;
// 0 for an unknown one).
ZOR_HOST_EXPORT int lectyp(int workspace);
// The child element of `element` (which = 1), or 0.
ZOR_HOST_EXPORT int lecpa2(int element, int which);
// The object bound to an element of `model` with one reference for the
// caller, when `ifaceName` is "ZORBaseUnknown" and one is bound; else null.
ZOR_HOST_EXPORT ZORBaseUnknown* KELDOBindInterface(int element, const char* ifaceName,
                                                   KELDOModel* model);
// The members of a legacy sub-container that hold a closed shell, and the
// volume of each (mm3).
struct ZORVolumesInSet {
  std::vector<ZORBaseUnknown_var> volumes;
  std::vector<double> values;
};
ZOR_HOST_EXPORT ZORVolumesInSet GetVolumesInSet(ZORBaseUnknown* subContainer);

// A body of a legacy model: a geometric body that also answers
// ZORImplementationKELDO (its element and model).
class ZOR_HOST_EXPORT ZORLegacyBody : public ZORImplements<ZORBody, ZORImplementationKELDO> {
 public:
  ZORLegacyBody(KELDOModel* model, std::shared_ptr<const ZORPolyGeometry> geometry);
  int GetElement() override { return element_; }
  KELDOModel* GetModel() override { return model_; }

 protected:
  ~ZORLegacyBody() override;

 private:
  KELDOModel* model_;  // one reference
  int element_;
};

// A container of a legacy model ("ZORLegacyCont"): the model's container
// (its members are sub-containers; it answers ZORImplementationKELDO with
// the model) or a sub-container (its members are bodies and compounds).
// ListMembers("ZORIContainer") gives the sub-containers; any other interface
// the members answering it.
class ZOR_HOST_EXPORT ZORLegacyContainer
    : public ZORImplements<ZORNativeObject, ZORIContainer, ZORImplementationKELDO> {
 public:
  explicit ZORLegacyContainer(KELDOModel* model);
  ZORResult ListMembers(const char* ifaceName, ZORListValZORBaseUnknown_var*& out) override;
  int GetElement() override { return 0; }
  KELDOModel* GetModel() override { return model_; }
  // Host side: adds a member (a reference is added).
  void AddMember(ZORBaseUnknown* member);

 protected:
  ~ZORLegacyContainer() override;
  void* BuiltInInterface(const char* ifaceName) override;

 private:
  KELDOModel* model_;  // one reference, or null for a bound sub-container
  std::vector<ZORBaseUnknown*> members_;
};

// A legacy model loaded as a linkable object ("ZORLegacyLinkable"): its alias
// and its container object.
class ZOR_HOST_EXPORT ZORLegacyLinkable
    : public ZORImplements<ZORNativeObject, ZORILinkableObject, ZORIAlias> {
 public:
  ZORLegacyLinkable(const std::string& alias, ZORLegacyContainer* container);
  ZORUnicodeString GetAlias() override { return ZORUnicodeString(alias_.c_str()); }
  ZORDocument* GetDocument() override { return nullptr; }
  ZORLegacyContainer* Container() const { return container_; }

 protected:
  ~ZORLegacyLinkable() override;

 private:
  std::string alias_;
  ZORLegacyContainer* container_;  // one reference, or null
};

// The container object of a linkable object (no reference added): the
// container of a legacy linkable, null for every other object.
ZOR_HOST_EXPORT ZORBaseUnknown* ZORGetLinkableContainer(ZORBaseUnknown* linkable);

// A legacy material object ("ZOR_1000_1"): a density in the model's units
// and the model's unit information.
class ZOR_HOST_EXPORT ZORLegacyMaterialObject
    : public ZORImplements<ZORNativeObject, ZORIDensity, ZORIUnitInfo> {
 public:
  ZORLegacyMaterialObject(double density, double unitFactor);
  ZORResult GetDensity(double& value) override {
    value = density_;
    return S_OK;
  }
  double GetUnitFactor() override { return unitFactor_; }

 protected:
  ~ZORLegacyMaterialObject() override;

 private:
  double density_, unitFactor_;
};

// Host side (fixtures, through the testkit).
ZOR_HOST_EXPORT int ZORNewLegacyWorkspace(KELDOModel* model, int typeCode);
ZOR_HOST_EXPORT void ZORSetElementWorkspace(int element, int workspace);
// Makes `child` the child element of `element` and binds `object` (a
// reference is kept until the session closes) to `child`.
ZOR_HOST_EXPORT void ZORSetChildElement(int element, int child, ZORBaseUnknown* object);
