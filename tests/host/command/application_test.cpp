// The main application's idle subscriptions: what RunIdle calls, in which
// order, what removal during the pass does, the references to the commands,
// the switch and the injection point; the compound container's fixture facts
// and the root event dispatcher of products.
#include <string>
#include <vector>

#include "command/ZORApplication.h"
#include "command/ZORCommand.h"
#include "feature/ZORSpecBindNativeFormat.h"
#include "host/testsupport/HostSessionTest.h"
#include "object/ZORError.h"
#include "product/ZORDocument.h"
#include "product/ZORISimContainer.h"
#include "product/ZORInit.h"
#include "product/ZORPrdRootEventDispatcher.h"
#include "zhost/Application.h"
#include "zhost/Containers.h"
#include "zhost/Documents.h"
#include "zhost/Idle.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Objects.h"

namespace {

std::vector<std::string> g_calls;
ZORCommand* g_other = nullptr;

void First(ZORCommand*, void*) { g_calls.push_back("first"); }
void Second(ZORCommand*, void*) { g_calls.push_back("second"); }
// Removes the other subscription while the pass runs.
void RemovesOther(ZORCommand*, void*) {
  g_calls.push_back("removes");
  ZORApplication::MainApplication()->RemoveSubscribe(1, g_other);
}
void Raises(ZORCommand*, void*) {
  g_calls.push_back("raises");
  throw ZORError("idle failure");
}

class ApplicationTest : public HostSessionTest {
 protected:
  void SetUp() override {
    HostSessionTest::SetUp();
    g_calls.clear();
  }
  static ZORCommand* NewCommand(const char* name) { return new ZORCommand(name, nullptr); }
};

TEST_F(ApplicationTest, EachIdleCallsTheKindOneSubscriptionsInOrder) {
  ZORApplication* app = ZORApplication::MainApplication();
  ASSERT_NE(app, nullptr);
  ZORCommand* a = NewCommand("A");
  ZORCommand* b = NewCommand("B");
  ASSERT_EQ(app->Subscribe(1, a, nullptr, &First), S_OK);
  ASSERT_EQ(app->Subscribe(2, b, nullptr, &Second), S_OK);  // another kind: not at idle
  ASSERT_EQ(app->Subscribe(1, b, nullptr, &Second), S_OK);
  EXPECT_EQ(zhost::RefCount(a), 2);  // the subscription holds the command
  EXPECT_EQ(zhost::Subscriptions(1), 2);
  EXPECT_EQ(zhost::Subscriptions(2, b), 1);
  zhost::RunIdle();
  zhost::RunIdle();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "second", "first", "second"}));
  // Removal: the first match only; the reference goes back.
  EXPECT_EQ(app->RemoveSubscribe(1, a), S_OK);
  EXPECT_EQ(app->RemoveSubscribe(1, a), E_FAIL);
  EXPECT_EQ(zhost::RefCount(a), 1);
  EXPECT_EQ(app->Subscribe(1, nullptr, nullptr, &First), E_FAIL);
  EXPECT_EQ(app->Subscribe(1, a, nullptr, nullptr), E_FAIL);
  a->Release();
  b->Release();  // the two subscriptions of b go with the session
}

TEST_F(ApplicationTest, ASubscriptionRemovedDuringThePassIsNotCalled) {
  ZORApplication* app = ZORApplication::MainApplication();
  ZORCommand* remover = NewCommand("Remover");
  g_other = NewCommand("Other");
  app->Subscribe(1, remover, nullptr, &RemovesOther);
  app->Subscribe(1, g_other, nullptr, &Second);
  zhost::RunIdle();
  EXPECT_EQ(g_calls, std::vector<std::string>{"removes"});
  EXPECT_EQ(zhost::RefCount(g_other), 1);
  app->RemoveSubscribe(1, remover);
  remover->Release();
  g_other->Release();
}

TEST_F(ApplicationTest, AnErrorEscapingASubscriptionIsCaughtAndThePassGoesOn) {
  ZORApplication* app = ZORApplication::MainApplication();
  ZORCommand* a = NewCommand("A");
  app->Subscribe(1, a, nullptr, &Raises);
  app->Subscribe(1, a, nullptr, &First);
  zhost::RunIdle();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"raises", "first"}));
  EXPECT_EQ(zhost::Errors().escaped, 1);
  expectedEscaped_ = 1;
  a->Release();
}

TEST_F(ApplicationTest, TheSwitchAndTheInjectionPoint) {
  zhost::SetMainApplicationPresent(false);
  EXPECT_EQ(ZORApplication::MainApplication(), nullptr);
  zhost::SetMainApplicationPresent(true);
  ZORApplication* app = ZORApplication::MainApplication();
  ZORCommand* a = NewCommand("A");
  zhost::Inject("app.subscribe", zhost::Fail);
  EXPECT_EQ(app->Subscribe(1, a, nullptr, &First), E_FAIL);
  EXPECT_EQ(zhost::Subscriptions(1), 0);
  EXPECT_EQ(zhost::RefCount(a), 1);
  a->Release();
}

TEST_F(ApplicationTest, CompoundContainerFactsAndTheDispatcher) {
  ZORDocument* product = zhost::NewDocument("ZORProduct");
  ZORBaseUnknown* compound = product->GetCompoundContainer();
  // ZORInit only when the fixture says so.
  EXPECT_TRUE(!ZORInit_var(compound));
  zhost::SetCompoundInit(product, true);
  ZORInit_var init(compound);
  ASSERT_FALSE(!init);
  EXPECT_EQ(init->GetRootContainer("ZORIContainer"), nullptr);
  init->Init(1);
  ZORISimContainer_var sim(compound);
  EXPECT_EQ(sim->NeedsSimulationUpdate(), 0);
  zhost::SetSimulationAnswer(product, 3);
  EXPECT_EQ(sim->NeedsSimulationUpdate(), 3);
  EXPECT_EQ(sim->UpdateSimulation(), S_OK);
  EXPECT_EQ(LogOf("product"),
            (std::vector<std::string>{"CompoundInit " + zhost::SessionId(compound) + " ",
                                      "SimContainer2 " + zhost::SessionId(compound) + " "}));
  init = nullptr;
  sim = nullptr;
  // The binding of a native format is only logged.
  EXPECT_EQ(SpecBindNativeFormat("contmeasure"), S_OK);
  EXPECT_EQ(SpecBindNativeFormat(nullptr), E_FAIL);
  // One dispatcher for the process, not among the live objects.
  const long live = zhost::LiveObjects();
  ZORBaseUnknown* dispatcher = ZORPrdGetRootEventDispatcher();
  ASSERT_NE(dispatcher, nullptr);
  EXPECT_EQ(ZORPrdGetRootEventDispatcher(), dispatcher);
  EXPECT_EQ(zhost::LiveObjects(), live);
  zhost::CloseDocument(product);
}

}  // namespace
