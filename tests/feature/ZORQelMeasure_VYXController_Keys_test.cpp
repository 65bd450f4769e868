// Which "MeasureSettings" key lets the mock-up listener update a measure. The
// program runs twice (see the .cmake file beside it): without the load-time
// variables, and with "Automatic_update_options_MI" set (ZOR_EXPECT_LOAD_FLAGS=1),
// which offers the inertia measures their own key.
#include <cstdlib>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "command/ZORCommand.h"
#include "feature/ZORISpecObject.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "system/ZORSettingRepository.h"
#include "vyx/ZORIVYXListener.h"
#include "zhost/Frame.h"
#include "zhost/Settings.h"

namespace {

bool FlagsRun() { return std::getenv("ZOR_EXPECT_LOAD_FLAGS") != nullptr; }

void Write(const char* key, int value) {
  zhost::Settings().Create("MeasureSettings")->WriteSetting(key, &value, 1, 0);
}

class ListenerKeysTest : public FeatureTest {
 protected:
  void SetUp() override {
    zhost::Settings().Create("MeasureSettings");
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    editor_ = zhost::OpenInEditor(doc_);
    auto* command = new ZORCommand("SomeCommand");
    zhost::SetActivatedCommand(command, editor_);
    command->Release();
  }
  void TearDown() override {
    zhost::CloseEditor(editor_);
    FeatureTest::TearDown();
  }
  // Sends an event that marks the measure; true when it was updated too.
  static bool UpdatedByAnEvent(ZORBaseUnknown* measure) {
    ZORIVYXListener_var listener(measure);
    EXPECT_EQ(listener->ReceiveEvent(0x10, nullptr), S_OK);
    ZORISpecObject_var feature(measure);
    return feature->IsUpToDate(nullptr) != 0;
  }
  ZORFrmEditor* editor_ = nullptr;
};

TEST_F(ListenerKeysTest, InertiaKeyOnlyWithTheOptionGenericKeyAlways) {
  ZORISiMeasureInertia_var inertia = NewInertia();
  ZORPathElement* path = PathTo(pad1_);
  ASSERT_EQ(inertia->SetSelection(&path, 1), S_OK);
  ZORISiMeasure_var generic = NewGeneric();
  ASSERT_EQ(generic->SetSelection(1, path), S_OK);
  ZORQelMeasFeatServices::SetSpecObjList_i(1, generic, path, 0);
  ZORQelMeasFeatServices::SetUpdateStampList_i(1, generic, path, 0);

  Write("CheckUpdateProd", 0);
  Write("CheckUpdateInertiaProd", 1);
  EXPECT_EQ(UpdatedByAnEvent(inertia), FlagsRun());
  EXPECT_FALSE(UpdatedByAnEvent(generic));

  Write("CheckUpdateProd", 1);
  Write("CheckUpdateInertiaProd", 0);
  EXPECT_EQ(UpdatedByAnEvent(inertia), !FlagsRun());
  EXPECT_TRUE(UpdatedByAnEvent(generic));
}

}  // namespace
