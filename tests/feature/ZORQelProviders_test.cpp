// Registration of the measure container's providers and the providers that
// show a product document's compound container.
#include "FeatureFixture.h"
#include "ZORQelCompoundCont_NavigateProvider_Impl.h"
#include "ZORQelCompoundCont_VisuProvider_Impl.h"
#include "ZORQelNavigateProvider.h"
#include "ZORQelProviders.h"
#include "ZORQelVisuProvider.h"
#include "feature/ZORIProviders.h"
#include "feature/ZORIUpdateProvider.h"
#include "knowledge/ZORIParmProvider.h"
#include "measure/ZORSiMuFindMeasureContainers.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

// A non-null object seen as one of its bases (a reference conversion: no
// null test for the compiler to warn about).
template <class I, class T>
I* Up(T* object) {
  return &static_cast<I&>(*object);
}

// Fixture for the provider tests. Its helpers fetch the measure container of a document, count the
// logged preparations and empty a children list between calls, so that each test starts its next
// call from a null list.
class ProvidersTest : public FeatureTest {
 protected:
  ZORIContainer_var Container(ZORDocument* doc) {
    // The pointer left in out carries a reference of its own. The var returned keeps another, so
    // the raw one is released below to keep the count balanced. When out is still null, nothing is
    // released and the caller gets an empty var.
    void* out = nullptr;
    EXPECT_EQ(ZORSiMuFindMeasureContainers(doc, "ZORIContainer", "contmeasure", 1, &out), S_OK);
    ZORIContainer_var c(static_cast<ZORIContainer*>(out));
    if (out) static_cast<ZORIContainer*>(out)->Release();
    return c;
  }
  // The count runs on from the last zhost::ClearLog(), so a test that compares two calls reads the
  // total after each one, not a difference.
  static int SimCalls() { return Logged("SimContainer6"); }
  // Each entry holds a reference that the receiver of the list must drop before deleting it.
  // Entries are numbered from 1. The pointer is taken by reference and set to null, so the same
  // variable can go straight into the next GetChildren call as "no list yet".
  static void Free(ZORListPtrZORBaseUnknown*& list) {
    if (!list) return;
    for (int i = 1; i <= list->Size(); ++i) (*list)[i]->Release();
    delete list;
    list = nullptr;
  }
};

TEST_F(ProvidersTest, EachFunctionRegistersItsProviderOnce) {
  ZORIContainer_var container = Container(doc_);
  using Register = long (*)(ZORDocument*, ZORIContainer_var&);
  // One row for each registering function: the function, the interface it registers under and the
  // class expected to implement it. The rows share the same container and document, and each
  // interface has its own provider list, so a row still finds exactly one entry.
  struct Row {
    Register f;
    const char* iface;
    const char* cls;
  };
  for (const Row& r : {Row{QEL_NavigateProvider, "ZORINavigateProvider", "ZORQelMeasure_NavigateProvider_Impl"},
                       Row{QEL_ParmProvider, "ZORIParmProvider", "ZORQelMeasure_ParmProvider_Impl"},
                       Row{QEL_UpdateProvider, "ZORIUpdateProvider", "ZORQelMeasureCont_UpdateProvider_Impl"},
                       Row{QEL_VisuProvider, "ZORI3DVisuProvider", "ZORQelMeasureCont_VisuProvider_Impl"}}) {
    SCOPED_TRACE(r.iface);
    EXPECT_EQ(r.f(doc_, container), S_OK);
    EXPECT_EQ(r.f(doc_, container), S_OK);  // asked again: still one registration
    std::vector<ZORBaseUnknown*> providers = Up<ZORIProviders>(doc_)->ListProviders(r.iface);
    // An assertion rather than an expectation, because providers[0] is read next and an empty
    // vector must end the test here.
    ASSERT_EQ(providers.size(), 1u);
    // The implementation object of the container's provider is registered; it
    // designates the container and serves the interface through that class.
    EXPECT_EQ(providers[0], ZORIdentityOf(container));
    void* out = nullptr;
    ASSERT_EQ(providers[0]->QueryInterface(r.iface, &out), S_OK);
    ZORBaseUnknown* impl = nullptr;
    // QueryInterface hands back an untyped pointer, which may only be cast to the interface that
    // was asked for. The name therefore picks the cast, and exactly one of these four lines
    // applies in each row. A new row with another interface needs its own line, or impl stays null
    // and the assertion below fails.
    if (std::string(r.iface) == "ZORINavigateProvider") impl = static_cast<ZORINavigateProvider*>(out)->GetImpl(0);
    if (std::string(r.iface) == "ZORIParmProvider") impl = static_cast<ZORIParmProvider*>(out)->GetImpl(0);
    if (std::string(r.iface) == "ZORIUpdateProvider") impl = static_cast<ZORIUpdateProvider*>(out)->GetImpl(0);
    if (std::string(r.iface) == "ZORI3DVisuProvider") impl = static_cast<ZORI3DVisuProvider*>(out)->GetImpl(0);
    ASSERT_NE(impl, nullptr);
    EXPECT_STREQ(impl->GetMetaObject()->GetName(), r.cls);
    container->Release();  // the query's reference (ties share the container's count)
    ZORIContainer_var empty;
    // A null document and an empty container are both refused with E_FAIL, which differs from the
    // E_NOINTERFACE given when an object exists but lacks the interface.
    EXPECT_EQ(r.f(nullptr, container), E_FAIL);
    EXPECT_EQ(r.f(doc_, empty), E_FAIL);
  }
}

TEST_F(ProvidersTest, AContainerWithoutTheProviderRegistersNothing) {
  ZORIContainer_var container = Container(doc_);
  // Only the container loses an interface at first, so the refusal comes from the container and
  // the document's list must stay empty. Later the document loses ZORIProviders, and the navigate
  // function is used there because the container still offers that provider.
  zhost::HideInterface(container, "ZORIUpdateProvider");
  EXPECT_EQ(QEL_UpdateProvider(doc_, container), E_NOINTERFACE);
  EXPECT_TRUE(Up<ZORIProviders>(doc_)->ListProviders("ZORIUpdateProvider").empty());
  zhost::HideInterface(doc_, "ZORIProviders");
  EXPECT_EQ(QEL_NavigateProvider(doc_, container), E_NOINTERFACE);
}

TEST_F(ProvidersTest, CompoundContainerUnderTheRootProductOnce) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORProductObject* instance = zhost::AddInstance(root, doc_);
  ZORBaseUnknown* compound = product->GetCompoundContainer();
  auto* navigate = new ZORQelCompoundCont_NavigateProvider_Impl();
  auto* visu = new ZORQelCompoundCont_VisuProvider_Impl();
  auto* document = new ZORQelVisuProvider();
  using Get = std::function<ZORResult(ZORBaseUnknown*, ZORListPtrZORBaseUnknown**)>;
  // The three classes are called through one signature, so the same contract is checked on each of
  // them: a root gets the compound container once, and other objects add nothing.
  for (const Get& get : {Get([&](auto o, auto l) { return navigate->GetChildren(o, l); }),
                         Get([&](auto o, auto l) { return visu->GetChildren(o, l); }),
                         Get([&](auto o, auto l) { return document->GetChildren(o, l); })}) {
    ZORListPtrZORBaseUnknown* list = nullptr;
    EXPECT_EQ(get(root, &list), S_OK);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Size(), 1);
    EXPECT_EQ((*list)[1], compound);
    // The filled list goes back in. The provider finds the compound container already listed,
    // answers E_FAIL and leaves the size at 1.
    EXPECT_EQ(get(root, &list), E_FAIL);  // already there
    EXPECT_EQ(list->Size(), 1);
    Free(list);
    // Free has set list to null, and a refused instance must leave it so.
    EXPECT_EQ(get(instance, &list), E_FAIL);  // not a root
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(get(nullptr, &list), E_FAIL);
    EXPECT_EQ(get(zhost::RootProduct(doc_), &list), E_FAIL);  // a part document: no compound
    // E_FAIL does not mean that no list was made. After the part document's root an empty one
    // exists, and the caller has to free it.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Size(), 0);
    Free(list);
  }
  navigate->Release();
  visu->Release();
  document->Release();
}

TEST_F(ProvidersTest, AssemblyWindowsWithoutControllersAreInspectedOnce) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  zhost::AddWindow("ZORFrmWindow", -1);
  zhost::AddWindow("ZORAsmGraphAnd3DWindow", 2);   // has controllers: skipped
  zhost::AddWindow("ZORAsmGraphAnd3DWindow", 0);   // empty list
  zhost::AddWindow("ZORAsmGraphAnd3DWindow", -1);  // no list
  auto* navigate = new ZORQelCompoundCont_NavigateProvider_Impl();
  // Cleared after the windows and the provider are made, so that only the GetChildren calls below
  // are counted. Of the four windows, the two assembly windows with 0 and -1 controllers qualify,
  // hence 2.
  zhost::ClearLog();
  ZORListPtrZORBaseUnknown* list = nullptr;
  EXPECT_EQ(navigate->GetChildren(root, &list), S_OK);
  EXPECT_EQ(SimCalls(), 2);
  Free(list);
  EXPECT_EQ(navigate->GetChildren(root, &list), S_OK);  // a fresh list: added, no new inspection
  EXPECT_EQ(SimCalls(), 2);
  Free(list);
  navigate->Release();
  // Closes the windows added above so that they are not inspected in a later test.
  zhost::CloseWindows();
}

TEST_F(ProvidersTest, StandAloneProvidersAnswerTheirInterface) {
  struct Row {
    ZORBaseUnknown* object;
    const char* iface;
  };
  // Each row owns the reference from its new expression, which the last line of the loop drops.
  for (const Row& r : {Row{new ZORQelNavigateProvider(), "ZORINavigateProvider"},
                       Row{new ZORQelVisuProvider(), "ZORI3DVisuProvider"},
                       Row{new ZORQelCompoundCont_NavigateProvider_Impl(), "ZORINavigateProvider"},
                       Row{new ZORQelCompoundCont_VisuProvider_Impl(), "ZORI3DVisuProvider"}}) {
    SCOPED_TRACE(r.object->GetMetaObject()->GetName());
    EXPECT_EQ(r.object->GetMetaObject()->GetKind(), 1);
    void* out = nullptr;
    ASSERT_EQ(r.object->QueryInterface(r.iface, &out), S_OK);
    ZORBaseUnknown_var identity(r.object);
    // The interface object forwards to the provider itself.
    if (std::string(r.iface) == "ZORINavigateProvider") {
      // Here GetImpl gives back the very object that was queried, unlike the container's
      // providers, which answer with a separate implementation object. The Release drops the
      // reference that QueryInterface added.
      auto* i = static_cast<ZORINavigateProvider*>(out);
      EXPECT_EQ(i->GetImpl(0), r.object);
      i->Release();
    } else {
      auto* i = static_cast<ZORI3DVisuProvider*>(out);
      EXPECT_EQ(i->GetImpl(0), r.object);
      i->Release();
    }
    r.object->Release();
  }
}

}  // namespace
