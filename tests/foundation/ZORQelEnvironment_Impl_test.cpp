// The off-screen visualisation environment that documents serve.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "product/ZORDocument.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORIQelEnvironment.h"
#include "zhost/Documents.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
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
  // The "args=N" word of a logged detail: the form of the call.
  static std::string ArgsOf(const std::string& detail) {
    std::istringstream words(detail);
    std::string word;
    while (words >> word)
      if (word.rfind("args=", 0) == 0) return word;
    return detail;
  }
  static std::vector<std::string> VisCalls() {
    std::vector<std::string> calls;
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.area == "visu" && (e.operation == "AttachTo" || e.operation == "DetachFrom")) {
        std::string call = e.operation;
        if (e.operation == "DetachFrom") call.append(" ").append(ArgsOf(e.detail));
        calls.push_back(call);
      }
    return calls;
  }

  long liveBefore_ = zhost::LiveObjects();
  std::unique_ptr<zhost::Session> session_ = std::make_unique<zhost::Session>();
};

TEST_F(QelEnvironmentTest, SecondBuildDropsTheFirstEnvironment) {
  ZORDocument* assembly = Assembly();
  ASSERT_TRUE(Visualised(assembly));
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

// What is attached: a one-element path holding the document's root product,
// for a part document as for an assembly; a root product without a 3-D
// visualisation gives nothing to attach.
TEST_F(QelEnvironmentTest, TheRootProductIsAttached) {
  ZORDocument* part = zhost::NewDocument("ZORPart");
  for (ZORDocument* document : {Assembly(), part}) {
    SCOPED_TRACE(document->IsA());
    ZORIQelEnvironment_var environment(document);
    ASSERT_TRUE(!!environment);
    EXPECT_EQ(environment->BuildVisuEnvironment(), S_OK);
    ASSERT_EQ(zhost::Attachments().size(), 1u);
    EXPECT_EQ(zhost::Attachments()[0].elements,
              std::vector<ZORBaseUnknown*>{zhost::RootProduct(document)});
    EXPECT_EQ(environment->ReleaseVisuEnvironment(), S_OK);
  }
  zhost::HideInterface(zhost::RootProduct(part), "ZORI3DGeoVisu");
  zhost::ClearLog();
  ZORIQelEnvironment_var environment(part);
  EXPECT_EQ(environment->BuildVisuEnvironment(), E_FAIL);
  EXPECT_TRUE(zhost::Attachments().empty());
  EXPECT_TRUE(VisCalls().empty());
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

  ZORDocument* product = Assembly();
  ZORIQelEnvironment_var assembly(product);
  // The product's representations are made on first use and belong to it:
  // make them before counting.
  if (ZORI3DGeoVisu_var visu(zhost::RootProduct(product)); !!visu) visu->BuildRep();
  zhost::SetVisManagerPresent(false);
  const long beforeBuild = zhost::LiveObjects();
  EXPECT_EQ(assembly->BuildVisuEnvironment(), E_FAIL);
  EXPECT_EQ(zhost::LiveObjects(), beforeBuild);
  EXPECT_TRUE(VisCalls().empty());
  EXPECT_GT(zhost::LiveObjects(), live);
}

TEST_F(QelEnvironmentTest, FailedAttachmentIsDroppedWithoutDetaching) {
  ZORDocument* assembly = Assembly();
  ASSERT_TRUE(Visualised(assembly));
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
