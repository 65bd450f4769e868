// Events of the mock-up controller (delivery by mask, work-mode changes,
// moves), the persistency services and the renaming of features.
#include <vector>

#include "feature/ZOROsmSetName.h"
#include "feature/ZORISpecObject.h"
#include "host/testsupport/HostSessionTest.h"
#include "math/ZORMathTransformation.h"
#include "object/ZORError.h"
#include "product/ZORDocument.h"
#include "product/ZORModelObjects.h"
#include "product/ZORPrdServices.h"
#include "product/ZORPrdSetWorkModeNotification.h"
#include "vyx/ZORIVYXController.h"
#include "vyx/ZORIVYXListener.h"
#include "vyx/ZORVYXEventRecord.h"
#include "vyx/ZORVYXPersistencyServices.h"
#include "zhost/Documents.h"
#include "zhost/Frame.h"
#include "zhost/Inject.h"
#include "zhost/Moves.h"
#include "zhost/Vyx.h"

namespace {

// A listener that records what it hears (a test double of a module listener).
class Recorder : public ZORImplements<ZORNativeObject, ZORIVYXListener> {
 public:
  Recorder() : ZORImplements("Recorder") {}
  // The event is stored before the throw, so a listener set to raise still shows in masks that it
  // was reached.
  ZORResult ReceiveEvent(int mask, ZORVYXEventRecord* record) override {
    masks.push_back(mask);
    records.push_back(record);
    if (raise) throw ZORError("listener failed");
    return S_OK;
  }
  ZORResult ReceiveRequest(void*) override { return E_FAIL; }
  std::vector<int> masks;
  std::vector<ZORVYXEventRecord*> records;
  bool raise = false;

 protected:
  // Protected, so a Recorder can't sit on the stack or be deleted by a test; it goes away through
  // Release.
  ~Recorder() override = default;
};

class VyxEvents : public HostSessionTest {
 protected:
  // The base SetUp runs first, before any document is created. Each Recorder starts with the
  // reference from new, which the fixture holds until TearDown gives it back.
  void SetUp() override {
    HostSessionTest::SetUp();
    part_ = zhost::NewDocument("ZORPart");
    product_ = zhost::NewDocument("ZORProduct");
    inst_ = zhost::AddInstance(zhost::RootProduct(product_), part_);
    first_ = new Recorder();
    second_ = new Recorder();
  }
  void TearDown() override {
    first_->Release();
    second_->Release();
    HostSessionTest::TearDown();
  }
  // The listener is always declared on product_'s controller, whichever product is watched. A
  // failed ASSERT leaves only this helper, and the test goes on.
  void Declare(Recorder* listener, ZORBaseUnknown* product, int mask) {
    ZORIVYXController_var controller(static_cast<ZORBaseUnknown*>(product_));
    ASSERT_EQ(controller->DeclareListener(listener, product, &mask, 0), S_OK);
  }
  ZORDocument* part_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORProductObject* inst_ = nullptr;
  Recorder* first_ = nullptr;
  Recorder* second_ = nullptr;
};

// A listener hears an event when its product matches and the two masks share a bit. 0x10071 has
// bit 0x20 but not 0x80, so firing 0x80 reaches first_ alone, while 0xa0 reaches both. Each one
// receives the whole fired mask, 0xa0, not just the shared bits. The declaration of second_ on the
// root with 0x80 does not make it hear events fired on the instance.
TEST_F(VyxEvents, EventsReachTheListenersWhoseMaskMeetsThem) {
  Declare(first_, inst_, 0x4000 | 0x80);
  Declare(second_, inst_, 0x10071);
  Declare(second_, zhost::RootProduct(product_), 0x80);
  EXPECT_EQ(zhost::Vyx(product_).Fire(inst_, 0x80), 1);
  EXPECT_EQ(zhost::Vyx(product_).Fire(inst_, 0x20 | 0x80), 2);
  EXPECT_EQ(zhost::Vyx(product_).Fire(inst_, 0x100), 0);
  EXPECT_EQ(zhost::Vyx(part_).Fire(inst_, 0x80), 0);  // another document's controller
  EXPECT_EQ(first_->masks, (std::vector<int>{0x80, 0xa0}));
  EXPECT_EQ(second_->masks, (std::vector<int>{0xa0}));

  // A listener that raises: counted as escaped, the others still hear it.
  first_->raise = true;
  // The count is still 2: a listener that raises is included in it.
  EXPECT_EQ(zhost::Vyx(product_).Fire(inst_, 0x20 | 0x80), 2);
  EXPECT_EQ(second_->masks.size(), 2u);
  expectedEscaped_ = 1;
}

TEST_F(VyxEvents, WorkModeChangesAndMovesAreSentByTheController) {
  Declare(first_, inst_, 0x4000 | 0x80);
  EXPECT_EQ(zhost::ChangeWorkMode(inst_, "BRepMode"), 1);
  ASSERT_EQ(first_->masks, (std::vector<int>{0x4000}));
  ZORString mode;
  EXPECT_EQ(ZORPrdWorkModeServices::CurrentWorkMode(mode, inst_), S_OK);
  EXPECT_EQ(mode.Bytes(), "BRepMode");

  // The record lived for the event only; a fresh one carries one notification.
  ZORVYXEventRecord_var record(new ZORVYXEventRecord());
  // Drops the reference from new; the _var holds its own, which keeps the record usable below.
  record->Release();
  EXPECT_EQ(record->GetNotifications(), nullptr);
  auto* notification = new ZORPrdSetWorkModeNotification(inst_);
  record->AddNotification(notification);
  // The record keeps the notification alive after this release, since the list still yields it.
  notification->Release();
  ZORListPtr<ZORBaseUnknown>* list = record->GetNotifications();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Size(), 1);
  // The list counts from 1, so its single entry is at [1].
  ZORBaseUnknown* entry = (*list)[1];
  EXPECT_TRUE(entry->IsAKindOf("ZORPrdSetWorkModeNotification"));
  EXPECT_TRUE(entry->IsAKindOf("ZORPrdModify"));
  ZORBaseUnknown* modified = dynamic_cast<ZORPrdModify*>(entry)->GetModifiedProduct();
  EXPECT_EQ(ZORIdentityOf(modified), ZORIdentityOf(inst_));
  // GetModifiedProduct hands over a reference that the caller must release.
  modified->Release();

  // A move: the event 0x80 without record.
  zhost::MoveProduct(inst_, ZORMathTransformation());
  // masks accumulates over the test, so the work-mode event stays in front of the move.
  ASSERT_EQ(first_->masks, (std::vector<int>{0x4000, 0x80}));
  EXPECT_EQ(first_->records.back(), nullptr);
}

TEST_F(VyxEvents, PersistencyServicesAndRenaming) {
  ZORBaseUnknown* support = nullptr;
  ASSERT_EQ(ZORVYXPersistencyServices::GetPersistencySupport(inst_, support), S_OK);
  ZORDocument* owner = nullptr;
  EXPECT_EQ(ZORVYXPersistencyServices::GetOwnerDocument(support, owner), S_OK);
  EXPECT_EQ(owner, product_);
  // The support comes with a reference to give back. The pointer itself is not cleared here, so
  // the null check after the injected failure proves that the failing call reset it.
  support->Release();
  ZORDocument* edited = nullptr;
  EXPECT_EQ(ZORVYXPersistencyServices::GetEditedDocument(edited), E_FAIL);  // no editor
  ZORFrmEditor* editor = zhost::OpenInEditor(part_);
  EXPECT_EQ(ZORVYXPersistencyServices::GetEditedDocument(edited), S_OK);
  EXPECT_EQ(edited, part_);
  zhost::Inject("vyx.persistency", zhost::Fail, inst_);
  EXPECT_EQ(ZORVYXPersistencyServices::GetPersistencySupport(inst_, support), E_FAIL);
  EXPECT_EQ(support, nullptr);
  EXPECT_EQ(ZORVYXPersistencyServices::GetPersistencySupport(nullptr, support), E_FAIL);
  // The owner is looked up from a persistency support; the instance itself is refused.
  EXPECT_EQ(ZORVYXPersistencyServices::GetOwnerDocument(inst_, owner), E_FAIL);
  zhost::CloseEditor(editor);

  ZORISpecObject_var feature(static_cast<ZORBaseUnknown*>(zhost::MainBody(part_)));
  ASSERT_EQ(ZOROsmSetName(feature, "Main body"), S_OK);
  EXPECT_STREQ(feature->GetName().ConvertToChar(), "Main body");
  EXPECT_EQ(ZOROsmSetName(nullptr, "x"), E_FAIL);
}

}  // namespace
