// What the tree and the 3-D scene show under an object: its own children and,
// under the document's root object only, what the registered providers add.
#include <gtest/gtest.h>

#include <vector>

#include "feature/ZORIProviders.h"
#include "measure/ZORMeasureObjects.h"
#include "navig/ZORINavigateObject.h"
#include "navig/ZORINavigateProvider.h"
#include "object/ZORNativeObject.h"
#include "product/ZORDocument.h"
#include "visu/ZORI3DVisuProvider.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Features.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "zhost/Tree.h"

namespace {

// A provider of the module's kind (a test double): adds its one child for
// any object asked, and counts the questions.
class OneChildProvider
    : public ZORImplements<ZORNativeObject, ZORINavigateProvider, ZORI3DVisuProvider> {
 public:
  explicit OneChildProvider(ZORBaseUnknown* child) : ZORImplements("OneChildProvider"), child_(child) {}
  ZORResult GetChildren(ZORBaseUnknown*, ZORListPtrZORBaseUnknown** children) override {
    ++asked;
    if (!*children) *children = new ZORListPtrZORBaseUnknown;
    (*children)->Append(child_);
    child_->AddRef();
    return S_OK;
  }
  int asked = 0;

 protected:
  ~OneChildProvider() override = default;

 private:
  ZORBaseUnknown* child_;  // borrowed
};

std::vector<ZORBaseUnknown*> Raw(const std::vector<ZORBaseUnknown_var>& v) {
  std::vector<ZORBaseUnknown*> out;
  for (const ZORBaseUnknown_var& p : v) out.push_back(p);
  return out;
}

TEST(TreeChildren, ProvidersAddUnderTheRootObjectOnly) {
  zhost::Session session;
  const long live = zhost::LiveObjects();
  {
    ZORDocument* part = zhost::NewDocument("ZORPart");
    ZORBaseUnknown* container = zhost::MeasureContainer(part);
    ZORBaseUnknown* measure = zhost::NewMeasure(part, "MEASURE");
    auto* first = new OneChildProvider(container);
    auto* second = new OneChildProvider(measure);
    ZORIProviders* providers = part;
    for (OneChildProvider* p : {first, second}) {
      EXPECT_EQ(providers->RegisterProvider("ZORINavigateProvider", p), S_OK);
      EXPECT_EQ(providers->RegisterProvider("ZORI3DVisuProvider", p), S_OK);
    }
    ZORBaseUnknown* root = zhost::PartOf(part);  // the root object of a part document
    const std::vector<ZORBaseUnknown*> both{ZORIdentityOf(container), ZORIdentityOf(measure)};
    // The part's own children (its main body) come first.
    const std::vector<ZORBaseUnknown*> tree{zhost::MainBody(part), both[0], both[1]};
    EXPECT_EQ(Raw(zhost::TreeChildren(part, root)), tree);
    EXPECT_EQ(Raw(zhost::SceneChildren(part, root)), both);
    // Under another object the providers are not asked.
    EXPECT_TRUE(zhost::TreeChildren(part, zhost::MainBody(part)).empty());
    EXPECT_TRUE(zhost::SceneChildren(part, zhost::RootProduct(part)).empty());
    EXPECT_EQ(first->asked, 2);
    EXPECT_EQ(second->asked, 2);
    // A feature shows no children of its own, and its alias as identifier.
    ZORINavigateObject_var node(measure);
    ASSERT_TRUE(!!node);
    EXPECT_EQ(node->GetChildren(), nullptr);
    ZORListOfZORUnicodeString* ids = node->GetIdentifiers();
    ASSERT_NE(ids, nullptr);
    ASSERT_EQ(ids->size(), 1u);
    EXPECT_EQ(std::string((*ids)[0].ConvertToChar()), "MEASURE.1");
    delete ids;
    EXPECT_TRUE(zhost::TreeChildren(nullptr, root).empty());
    EXPECT_TRUE(zhost::TreeChildren(part, nullptr).empty());
    first->Release();
    second->Release();
    zhost::CloseDocument(part);
  }
  EXPECT_EQ(zhost::LiveObjects(), live);
  EXPECT_EQ(zhost::Errors().escaped, 0);
}

}  // namespace
