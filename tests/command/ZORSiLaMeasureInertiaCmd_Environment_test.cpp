// The review environment of the edited document: a start switches it on when
// the document offers it, once the start gets past the refusals made before
// it; a document without it is left as it is.
#include "CommandFixture.h"

#include "zhost/Visu.h"
#include "zhost/Vyx.h"

namespace {

struct Case {
  const char* name;
  bool offered;
  void (*arrange)(ZORDocument* partDoc);
  std::vector<std::string> calls; // details of the logged operation 1
};

void Nothing(ZORDocument*) {}
void ProductInAnalysis(ZORDocument*) {
  // Refused before the environment is asked: the analysis document offers it.
  ZORDocument* product = zhost::NewDocument("ZORProduct");
  ZORDocument* analysis = zhost::NewDocument("ZORAnalysis");
  zhost::OfferPaldiaEnvironment(analysis);
  zhost::OpenInEditor(analysis);
  ZORPathElement* path = zhost::PathTo(zhost::RootProduct(product));
  zhost::SetUIActive(path);
  path->Release();
}
void Wysiwyg(ZORDocument*) { zhost::SetWysiwygMode(1); } // refused after it

class EnvironmentTest : public CommandTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EnvironmentTest, AStartSwitchesTheOfferedEnvironmentOn) {
  const Case& c = GetParam();
  if (c.offered) zhost::OfferPaldiaEnvironment(doc_);
  c.arrange(doc_);
  zhost::ClearLog();
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(LogOf("vyx", "PaldiaEnvironment1"), c.calls);
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

INSTANTIATE_TEST_SUITE_P(Starts, EnvironmentTest,
                         ::testing::Values(Case{"Offered", true, &Nothing, {"1"}},
                                           Case{"NotOffered", false, &Nothing, {}},
                                           Case{"RefusedBeforeIt", true, &ProductInAnalysis, {}},
                                           Case{"RefusedAfterIt", true, &Wysiwyg, {"1"}}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

} // namespace
