// The end of the inertia command with the keep-state option on: the kept
// measure of the last measurement whose published parameters drive geometry
// (the ties of an associative centre of gravity made by the geometry dialog)
// asks its mechanical services to bring those dependants along, before the
// update of OK; a measure that drives nothing does not.
#include "CommandFixture.h"

#include <string>

#include "ZORDlgMeasureInertiaGeometryCreation.h"
#include "frame/ZORApplicationFrame.h"
#include "support/UpdateKeys.h"
#include "zhost/Objects.h"
#include "zhost/Ui.h"

namespace {

class DependantsTest : public CommandTest {
protected:
  // The geometry dialog opened from the main dialog while the part is being
  // edited (associative geometry); its centre-of-gravity button, then OK.
  void CreateAssociativeCentre(ZORDlgMeasureInertiaDialog* dialog) {
    zhost::SetUIActive(PathTo(zhost::PartOf(doc_)));
    zhost::Ui::Click(zhost::Ui::Find(dialog, "MainFrame/ButtonFrame/CreateGeometry"));
    auto* geometry = NewestWindow<ZORDlgMeasureInertiaGeometryCreation>();
    ASSERT_NE(geometry, nullptr);
    ASSERT_EQ(geometry->GetOption(), 1);
    ZORDialog* cog = Named(geometry, "GeomCreationCOG");
    ASSERT_NE(cog, nullptr);
    zhost::Ui::Click(cog);
    zhost::Ui::Ok(geometry);
  }
  // Positions in the log of `operation` of area `area` on `target`.
  static std::vector<std::size_t> Calls(const char* area, const char* operation,
                                        ZORBaseUnknown* target) {
    std::vector<std::size_t> at;
    const std::string id = zhost::SessionId(ZORIdentityOf(target));
    const auto& log = zhost::Log();
    for (std::size_t i = 0; i < log.size(); ++i)
      if (log[i].area == area && log[i].operation == operation && log[i].target == id)
        at.push_back(i);
    return at;
  }
};

TEST_F(DependantsTest, TheKeptMeasureBringsTheGeometryItDrivesAlong) {
  testsupport::EnableEveryUpdateKey();
  const struct {
    const char* what;
    bool geometry;
    bool ok;
    std::size_t calls;
  } cases[] = {
      {"geometry, OK", true, true, 1},
      {"geometry, Cancel", true, false, 1},
      {"no geometry, OK", false, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZORSiLaMeasureInertiaCmd* cmd = Start();
    ASSERT_NE(cmd, nullptr);
    cmd->SetKeepState(1);
    zhost::Ui::Pick({PathTo(padA_)});
    const ZORISiMeasureInertia_var measure = cmd->GetCurrentMeasure();
    ASSERT_TRUE(!!measure);
    if (c.geometry) CreateAssociativeCentre(cmd->GetDialog());
    EXPECT_EQ(cmd->GetKeepState(), 1);

    zhost::ClearLog();
    if (c.ok) cmd->SetNotConfirmed(0);
    cmd->RequestDelayedDestruction();
    zhost::RunIdle();
    const auto services = Calls("measure", "MechanicalServices2", measure);
    EXPECT_EQ(services.size(), c.calls);
    // OK updates the measure after its dependants were told.
    const auto updates = Calls("feature", "Update", measure);
    EXPECT_EQ(!updates.empty(), c.ok);
    if (!services.empty() && !updates.empty()) {
      EXPECT_LT(services[0], updates.front());
    }
  }
}

} // namespace
