// The components of the user's settings: objects that serve the settings
// controllers' interfaces, one new object per instantiation.
#include <map>
#include <string>

#include "knowledge/ZORILieUnitsSheetSettingAtt.h"
#include "knowledge/ZORLieUnitsSheetSettingCtrl.h"
#include "object/ZORComponent.h"
#include "object/ZORNativeObject.h"
#include "system/ZORIQELMeasureSettingAtt.h"
#include "system/ZORQELMeasureSettingCtrl.h"
#include "zhost/Components.h"
#include "zhost/Session.h"

namespace {

// Per-session tally of how many components were made, by component name.
struct ComponentState : zhost::SessionState {
  static constexpr const char* kName = "components";
  std::map<std::string, int> instances;
};

// Needs a current session. A name seen for the first time starts from zero.
void Count(const char* name) {
  ++zhost::Session::Require().State<ComponentState>().instances[name];
}

// Holds no setting of its own: each call goes to a temporary controller, which supplies the value
// and the result code.
class MeasureSettingComponent : public ZORImplements<ZORNativeObject, ZORIQELMeasureSettingAtt> {
public:
  MeasureSettingComponent() : ZORImplements("ZORQELMeasureSettingCtrl") {
    DeclareClassKind("ZORQELMeasureSettingCtrl");
  }
  ZORResult GetOnlyShownElements(unsigned char& value) override {
    return ZORQELMeasureSettingCtrl().GetOnlyShownElements(value);
  }
};

class UnitsSheetComponent : public ZORImplements<ZORNativeObject, ZORILieUnitsSheetSettingAtt> {
public:
  UnitsSheetComponent() : ZORImplements("ZORLieUnitsSheetSettingCtrl") {
    DeclareClassKind("ZORLieUnitsSheetSettingCtrl");
  }
  ZORResult GetDecimals(const char* magnitudeName, int& decimals) override {
    return ZORLieUnitsSheetSettingCtrl().GetDecimals(magnitudeName, decimals);
  }
};

// The count is raised before the object is built, so it covers attempts whose constructor throws.
ZORBaseUnknown* MakeMeasureSetting() {
  Count("ZORQELMeasureSettingCtrl");
  return new MeasureSettingComponent();
}

ZORBaseUnknown* MakeUnitsSheet() {
  Count("ZORLieUnitsSheetSettingCtrl");
  return new UnitsSheetComponent();
}

// The initializer runs while the program's static objects are set up, which registers both
// factories without an explicit call. The flag itself carries no information.
const bool registered = [] {
  ZORRegisterComponent("ZORQELMeasureSettingCtrl", &MakeMeasureSetting);
  ZORRegisterComponent("ZORLieUnitsSheetSettingCtrl", &MakeUnitsSheet);
  return true;
}();

} // namespace

namespace zhost {
// Uses Find and handles a null state, so a session in which nothing was counted answers 0, as does
// a null or unknown name.
int ComponentInstances(const char* componentName) {
  auto* state = Session::Require().Find<ComponentState>();
  if (!state || !componentName) return 0;
  auto it = state->instances.find(componentName);
  return it == state->instances.end() ? 0 : it->second;
}
} // namespace zhost
