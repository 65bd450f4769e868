// The settings components: a new object per instantiation, counted, serving
// the controllers' values.
#include "host/testsupport/HostSessionTest.h"
#include "knowledge/ZORILieUnitsSheetSettingAtt.h"
#include "object/ZORComponent.h"
#include "system/ZORIQELMeasureSettingAtt.h"
#include "zhost/Components.h"
#include "zhost/Inject.h"
#include "zhost/Knowledge.h"
#include "zhost/System.h"

namespace {

class SettingComponents : public HostSessionTest {};

// Asks for the interface by the class name of I, so the cast from void* matches what was
// requested. It answers null on failure; otherwise the caller owns a reference and must release
// it, or the fixture's count of live objects fails.
template <class I> I* Instantiate(const char* component) {
  void* out = nullptr;
  return ZOR_SUCCEEDED(ZORInstantiateComponent(component, I::ClassName(), &out))
             ? static_cast<I*>(out)
             : nullptr;
}

TEST_F(SettingComponents, MeasureSettingsFollowTheSessionValue) {
  auto* first = Instantiate<ZORIQELMeasureSettingAtt>("ZORQELMeasureSettingCtrl");
  auto* second = Instantiate<ZORIQELMeasureSettingAtt>("ZORQELMeasureSettingCtrl");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(zhost::ComponentInstances("ZORQELMeasureSettingCtrl"), 2);
  // 9 is neither of the two expected answers, so reading 0 shows that the call wrote the value.
  unsigned char value = 9;
  EXPECT_EQ(first->GetOnlyShownElements(value), S_OK);
  EXPECT_EQ(value, 0);
  // The value changes after both objects exist and the second one reports it, so it is looked up
  // at each call and not kept from creation.
  zhost::SetOnlyShownElements(1);
  EXPECT_EQ(second->GetOnlyShownElements(value), S_OK);
  EXPECT_EQ(value, 1);
  first->Release();
  second->Release();

  // An injected failure yields no object and leaves the instance count at 2.
  zhost::Inject("component.instantiate", zhost::Fail, "ZORQELMeasureSettingCtrl");
  EXPECT_EQ(Instantiate<ZORIQELMeasureSettingAtt>("ZORQELMeasureSettingCtrl"), nullptr);
  EXPECT_EQ(zhost::ComponentInstances("ZORQELMeasureSettingCtrl"), 2);
}

TEST_F(SettingComponents, UnitsSheetDecimals) {
  auto* sheet = Instantiate<ZORILieUnitsSheetSettingAtt>("ZORLieUnitsSheetSettingCtrl");
  ASSERT_NE(sheet, nullptr);
  // The component exists but does not offer this interface, so the request fails.
  EXPECT_EQ(Instantiate<ZORIQELMeasureSettingAtt>("ZORLieUnitsSheetSettingCtrl"), nullptr);
  int decimals = -1;
  EXPECT_EQ(sheet->GetDecimals("LENGTH", decimals), S_OK);
  EXPECT_EQ(decimals, 3);
  zhost::SetUnitsSheetDecimals("MASS", 5);
  EXPECT_EQ(sheet->GetDecimals("MASS", decimals), S_OK);
  EXPECT_EQ(decimals, 5);
  // A null name fails and also overwrites the earlier 5 with 0.
  EXPECT_EQ(sheet->GetDecimals(nullptr, decimals), E_FAIL);
  EXPECT_EQ(decimals, 0);
  // The request for the wrong interface above was counted, unlike the injected failure in the
  // previous test.
  EXPECT_EQ(zhost::ComponentInstances("ZORLieUnitsSheetSettingCtrl"), 2);
  sheet->Release();
}

} // namespace
