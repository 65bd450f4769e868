// The off-screen visualisation environment that documents serve.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "product/ZORDocument.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORIQelEnvironment.h"
#include "zhost/Documents.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Log.h"
#include "zhost/Session.h"
#include "zhost/Visu.h"

namespace {

class QelEnvironmentTest : public ::testing::Test {
protected:
  void TearDown() override {
    session_.reset();
    EXPECT_EQ(zhost::LiveObjects(), liveBefore_);
  }
  // An assembly holding one instance of a part.
  ZORDocument* Assembly() {
    ZORDocument* part = zhost::NewDocument("ZORPart");
    ZORDocument* product = zhost::NewDocument("ZORProduct");
    zhost::AddInstance(zhost::RootProduct(product), part);
    return product;
  }
  // The root product must offer a 3-D visualisation for an environment.
  static bool Visualised(ZORDocument* document) {
    return !!ZORI3DGeoVisu_var(zhost::RootProduct(document));
  }
  static std::vector<std::string> VisCalls() {
    std::vector<std::string> calls;
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.area == "visu" && (e.operation == "AttachTo" || e.operation == "DetachFrom"))
        calls.push_back(e.operation + (e.operation == "DetachFrom" ? " " + e.detail : ""));
    return calls;
  }

  long liveBefore_ = zhost::LiveObjects();
  std::unique_ptr<zhost::Session> session_ = std::make_unique<zhost::Session>();
};

TEST_F(QelEnvironmentTest, SecondBuildDropsTheFirstEnvironment) {
  ZORDocument* assembly = Assembly();
  if (!Visualised(assembly)) GTEST_SKIP() << "products have no representation maker";
  ZORIQelEnvironment_var environment(assembly);
  ASSERT_TRUE(!!environment);
  EXPECT_EQ(environment->BuildVisuEnvironment(), S_OK);
  ASSERT_EQ(zhost::Attachments().size(), 1u);
  const zhost::Attachment first = zhost::Attachments()[0];
  EXPECT_EQ(first.interfaces, std::vector<std::string>{"ZORI3DGeoVisu"});

  EXPECT_EQ(environment->BuildVisuEnvironment(), S_OK);
  ASSERT_EQ(zhost::Attachments().size(), 1u);
  EXPECT_NE(zhost::Attachments()[0].path, first.path);
  EXPECT_NE(zhost::Attachments()[0].viewpoint, first.viewpoint);

  EXPECT_EQ(environment->ReleaseVisuEnvironment(), S_OK);
  EXPECT_TRUE(zhost::Attachments().empty());
  EXPECT_EQ(VisCalls(), (std::vector<std::string>{"AttachTo", "DetachFrom args=3", "AttachTo",
                                                  "DetachFrom args=3"}));
}

TEST_F(QelEnvironmentTest, ReleaseOfAFreshEnvironmentDetachesNothing) {
  ZORIQelEnvironment_var environment(Assembly());
  ASSERT_TRUE(!!environment);
  EXPECT_EQ(environment->ReleaseVisuEnvironment(), S_OK);
  EXPECT_TRUE(VisCalls().empty());
}

TEST_F(QelEnvironmentTest, NothingToAttach) {
  // A document whose roots hold no product, and an assembly without the
  // visualisation manager: failure, nothing attached or held.
  const long live = zhost::LiveObjects();
  ZORIQelEnvironment_var analysis(zhost::NewDocument("ZORAnalysis"));
  ASSERT_TRUE(!!analysis);
  EXPECT_EQ(analysis->BuildVisuEnvironment(), E_FAIL);

  ZORIQelEnvironment_var assembly(Assembly());
  zhost::SetVisManagerPresent(false);
  const long beforeBuild = zhost::LiveObjects();
  EXPECT_EQ(assembly->BuildVisuEnvironment(), E_FAIL);
  EXPECT_EQ(zhost::LiveObjects(), beforeBuild);
  EXPECT_TRUE(VisCalls().empty());
  EXPECT_GT(zhost::LiveObjects(), live);
}

TEST_F(QelEnvironmentTest, FailedAttachmentIsDroppedWithoutDetaching) {
  ZORDocument* assembly = Assembly();
  if (!Visualised(assembly)) GTEST_SKIP() << "products have no representation maker";
  ZORIQelEnvironment_var environment(assembly);
  const long beforeBuild = zhost::LiveObjects();
  zhost::Inject("vis.attachTo", zhost::Fail);
  EXPECT_EQ(environment->BuildVisuEnvironment(), E_FAIL);
  // The path and the viewpoint stay held until the release.
  EXPECT_EQ(zhost::LiveObjects(), beforeBuild + 2);
  EXPECT_EQ(environment->ReleaseVisuEnvironment(), S_OK);
  EXPECT_EQ(zhost::LiveObjects(), beforeBuild);
  EXPECT_EQ(VisCalls(), std::vector<std::string>{"AttachTo"});
}

TEST_F(QelEnvironmentTest, ServedOnDocumentsOnly) {
  ZORDocument* product = Assembly();
  EXPECT_FALSE(!!ZORIQelEnvironment_var(zhost::RootProduct(product)));
  EXPECT_TRUE(!!ZORIQelEnvironment_var(zhost::NewDocument("ZORPart")));
}

} // namespace
