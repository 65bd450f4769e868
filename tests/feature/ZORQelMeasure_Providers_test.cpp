// The providers that bring the measure container and its measures into a
// document: the container below the objects of part and analysis documents,
// the compound container below a product document's root product, and the
// measures as knowledge children.
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasure_NavigateProvider_Impl.h"
#include "ZORQelMeasure_ParmProvider_Impl.h"
#include "ZORQelNavigateProvider.h"
#include "knowledge/ZORIParmProvider.h"
#include "knowledge/ZORIParmPublisher.h"
#include "navig/ZORINavigateProvider.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

class DocumentProvidersTest : public FeatureTest {
 protected:
  static ZORBaseUnknown* Container(ZORDocument* doc) {
    return static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc));
  }
  // The container's navigation provider, as the document's registry holds it.
  static ZORINavigateProvider_var NavigateOf(ZORDocument* doc) {
    return ZORINavigateProvider_var(Container(doc));
  }
  static ZORIParmProvider_var ParmOf(ZORDocument* doc) { return ZORIParmProvider_var(Container(doc)); }
  // What a navigation provider adds below `object`: the result and the aliases
  // of the implementations in the list (the list released).
  static std::pair<ZORResult, std::vector<std::string>> Below(ZORINavigateProvider_var& provider,
                                                              ZORBaseUnknown* object) {
    ZORListPtrZORBaseUnknown* list = nullptr;
    ZORResult rc = provider->GetChildren(object, &list);
    std::vector<std::string> ids;
    if (list) {
      for (int i = 1; i <= list->Size(); ++i) {
        ids.push_back(zhost::SessionId((*list)[i]));
        (*list)[i]->Release();
      }
      delete list;
    }
    return {rc, ids};
  }
  static int SimCalls() { return Logged("SimContainer6"); }
};

TEST_F(DocumentProvidersTest, TheContainerIsOfferedBelowPartAndAnalysisObjects) {
  ZORDocument* analysis = Doc("ZORAnalysis");
  ZORDocument* product = Doc("ZORProduct");
  ZORSpecFeatureObject* manager = zhost::AddAnalysisResult(doc_, "AnalysisManager");
  ZORListValZORBaseUnknown_var* roots = analysis->GetRootProducts();
  ZORBaseUnknown_var analysisRoot = (*roots)[1];
  delete roots;
  ZORSpecFeatureObject* section = zhost::AddAnalysisResult(analysis, "SECTION_RESULT");
  for (ZORDocument* d : {doc_, analysis, product}) NewInertia(d);
  const std::string partContainer = zhost::SessionId(Container(doc_));
  const std::string analysisContainer = zhost::SessionId(Container(analysis));
  using Ids = std::vector<std::string>;
  struct Row {
    ZORDocument* doc;
    ZORBaseUnknown* object;
    ZORResult rc;
    Ids added;
  };
  ZORINavigateProvider_var partProvider = NavigateOf(doc_);
  ZORINavigateProvider_var analysisProvider = NavigateOf(analysis);
  ZORINavigateProvider_var productProvider = NavigateOf(product);
  for (const Row& r : {
           Row{doc_, zhost::PartOf(doc_), S_OK, {partContainer}},
           Row{doc_, body_, S_OK, {partContainer}},
           Row{doc_, manager, E_FAIL, {}},
           Row{doc_, zhost::RootProduct(doc_), E_FAIL, {}},  // a product
           Row{doc_, nullptr, E_FAIL, {}},
           Row{analysis, analysisRoot, S_OK, {analysisContainer}},
           Row{analysis, section, S_OK, {analysisContainer}},
           Row{analysis, zhost::PartOf(doc_), E_FAIL, {}},  // a part below an analysis
           Row{product, zhost::RootProduct(product), E_FAIL, {}},
           Row{product, product->GetCompoundContainer(), E_FAIL, {}},
       }) {
    SCOPED_TRACE(zhost::SessionId(r.doc) + " " + (r.object ? zhost::SessionId(r.object) : "null"));
    ZORINavigateProvider_var& provider =
        r.doc == doc_ ? partProvider : r.doc == analysis ? analysisProvider : productProvider;
    auto [rc, added] = Below(provider, r.object);
    EXPECT_EQ(rc, r.rc);
    EXPECT_EQ(added, r.added);
  }
}

TEST_F(DocumentProvidersTest, AnEmptyContainerIsNotOffered) {
  ZORINavigateProvider_var provider = NavigateOf(doc_);
  auto [rc, added] = Below(provider, zhost::PartOf(doc_));
  EXPECT_EQ(rc, E_FAIL);
  EXPECT_TRUE(added.empty());
  // Once it holds a measure it is.
  NewGeneric();
  auto [rc2, added2] = Below(provider, zhost::PartOf(doc_));
  EXPECT_EQ(rc2, S_OK);
  EXPECT_EQ(added2, std::vector<std::string>{zhost::SessionId(Container(doc_))});
  // The reference added for the list is the caller's.
  const long refs = zhost::RefCount(Container(doc_));
  ZORListPtrZORBaseUnknown* list = nullptr;
  ASSERT_EQ(provider->GetChildren(body_, &list), S_OK);
  EXPECT_EQ(zhost::RefCount(Container(doc_)), refs + 1);
  (*list)[1]->Release();
  delete list;
}

TEST_F(DocumentProvidersTest, ThePlainNavigationProviderPreparesTheSimulationOnce) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  auto* provider = new ZORQelNavigateProvider();
  ZORINavigateProvider_var navigate(static_cast<ZORBaseUnknown*>(provider));
  provider->Release();
  zhost::ClearLog();
  // No assembly window yet: added, nothing prepared.
  auto [rc, added] = Below(navigate, root);
  EXPECT_EQ(rc, S_OK);
  EXPECT_EQ(added, std::vector<std::string>{zhost::SessionId(product->GetCompoundContainer())});
  EXPECT_EQ(SimCalls(), 0);
  // An assembly window with controllers still counts; two of them: one call.
  zhost::AddWindow("ZORAsmGraphAnd3DWindow", 2);
  zhost::AddWindow("ZORAsmGraphAnd3DWindow", -1);
  EXPECT_EQ(Below(navigate, root).first, S_OK);
  EXPECT_EQ(SimCalls(), 1);
  // Never again for this provider, and not for a failing call.
  EXPECT_EQ(Below(navigate, root).first, S_OK);
  EXPECT_EQ(Below(navigate, zhost::AddInstance(root, doc_)).first, E_FAIL);
  EXPECT_EQ(SimCalls(), 1);
  // The same list twice: the compound container once.
  ZORListPtrZORBaseUnknown* list = nullptr;
  EXPECT_EQ(navigate->GetChildren(root, &list), S_OK);
  EXPECT_EQ(navigate->GetChildren(root, &list), E_FAIL);
  ASSERT_EQ(list->Size(), 1);
  (*list)[1]->Release();
  delete list;
  EXPECT_EQ(navigate->GetChildren(root, nullptr), E_FAIL);
  // A new provider finds the window at its first success.
  auto* other = new ZORQelNavigateProvider();
  ZORINavigateProvider_var second(static_cast<ZORBaseUnknown*>(other));
  other->Release();
  EXPECT_EQ(Below(second, root).first, S_OK);
  EXPECT_EQ(SimCalls(), 2);
  zhost::CloseWindows();
}

TEST_F(DocumentProvidersTest, TheParameterProviderAnswersBelowTheRightObjects) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(product), doc_);
  ZORISiMeasureInertia_var partMeasure = NewInertia();
  ZORISiMeasureInertia_var productMeasure = NewInertia(product);
  // The publishers give the measures (as the container's publisher answers).
  for (auto [doc, measure] : {std::pair{doc_, &partMeasure}, std::pair{product, &productMeasure}}) {
    ZORIParmPublisher_var publisher(Container(doc));
    ASSERT_FALSE(!publisher);
    ZORListValZORBaseUnknown_var* children = nullptr;
    publisher->GetDirectChildren("ZORISiMeasureInertia", children);
    const bool listed = children && children->Size() > 0;
    delete children;
    if (!listed) publisher->Append(ZORIdentityOf(*measure));
  }
  ZORIParmProvider_var partProvider = ParmOf(doc_);
  struct Row {
    ZORBaseUnknown* object;
    ZORResult rc;
    ZORBaseUnknown* measure;
  };
  ZORDocument* drawing = Doc("plx");
  for (const Row& r : {Row{zhost::RootProduct(product), S_OK, ZORIdentityOf(productMeasure)},
                       Row{instance, E_FAIL, nullptr},       // not the root product
                       Row{product->GetCompoundContainer(), E_FAIL, nullptr},  // not a product
                       Row{zhost::PartOf(doc_), S_OK, ZORIdentityOf(partMeasure)},
                       Row{pad1_, S_OK, ZORIdentityOf(partMeasure)},
                       Row{zhost::RootProduct(doc_), S_OK, ZORIdentityOf(partMeasure)},
                       Row{static_cast<ZORBaseUnknown*>(drawing), E_FAIL, nullptr},  // no document
                       Row{nullptr, E_FAIL, nullptr}}) {
    SCOPED_TRACE(r.object ? zhost::SessionId(r.object) : "null");
    ZORListValZORBaseUnknown_var list;
    EXPECT_EQ(partProvider->GetChildren("ZORISiMeasureInertia", &list, r.object), r.rc);
    ASSERT_EQ(list.Size(), r.measure ? 1 : 0);
    if (r.measure) {
      EXPECT_EQ(ZORIdentityOf(list[1]), r.measure);
    }
  }
  EXPECT_EQ(partProvider->GetChildren("ZORISiMeasureInertia", nullptr, pad1_), E_FAIL);
  // No measure answering the name: nothing appended.
  ZORListValZORBaseUnknown_var list;
  EXPECT_EQ(partProvider->GetChildren("ZORISiMeasure", &list, pad1_), E_FAIL);
  EXPECT_EQ(list.Size(), 0);
  // A document without measure container.
  ZORDocument* bare = Doc("ZORPart");
  EXPECT_EQ(partProvider->GetChildren("ZORISiMeasureInertia", &list, zhost::PartOf(bare)), E_FAIL);
  EXPECT_EQ(list.Size(), 0);
  // The container is found as the host's measure factory, not as the
  // module's inertia factory.
  zhost::HideInterface(Container(doc_), "ZORISiMeasureInertiaFactory");
  EXPECT_EQ(partProvider->GetChildren("ZORISiMeasureInertia", &list, pad1_), S_OK);
  EXPECT_EQ(list.Size(), 1);
  ZORListValZORBaseUnknown_var none;
  zhost::HideInterface(Container(doc_), "ZORISiMeasureFactory");
  EXPECT_EQ(partProvider->GetChildren("ZORISiMeasureInertia", &none, pad1_), E_FAIL);
  EXPECT_EQ(none.Size(), 0);
  for (auto* m : {&partMeasure, &productMeasure}) {
    ZORIParmPublisher_var publisher(Container(m == &partMeasure ? doc_ : product));
    publisher->RemoveChild(ZORIdentityOf(*m));
  }
}

}  // namespace
