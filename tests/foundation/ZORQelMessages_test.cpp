// Catalog texts, notification windows and command-header lookup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZORQelMessages.h"
#include "command/ZORCommandHeader.h"
#include "dialog/ZORDialog.h"
#include "dialog/ZORDlgNotify.h"
#include "frame/ZORApplicationFrame.h"
#include "zhost/Dialog.h"
#include "zhost/Frame.h"
#include "zhost/Idle.h"
#include "zhost/LiveObjects.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"
#include "zhost/System.h"

namespace {

// The session stays open while the count is compared, because session_ is destroyed after
// TearDown. Anything a test leaves alive, such as a window or a dialog, therefore fails the check,
// and tests must destroy theirs by running idle first.
class QelMessagesTest : public ::testing::Test {
protected:
  void SetUp() override { liveAtStart_ = zhost::LiveObjects(); }
  void TearDown() override { EXPECT_EQ(zhost::LiveObjects(), liveAtStart_); }
  zhost::Session session_;
  long liveAtStart_ = 0;
};

// Headers belong to the session: the count is compared once it is closed.
class QelHeaderTest : public ::testing::Test {
protected:
  void TearDown() override {
    session_.reset();
    EXPECT_EQ(zhost::LiveObjects(), liveBefore_);
  }
  // Declared before session_ on purpose: members are initialised in declaration order, so the
  // count is taken before the session exists. Swapped, it would include the session's own objects
  // and the comparison after closing would fail.
  long liveBefore_ = zhost::LiveObjects();
  std::unique_ptr<zhost::Session> session_ = std::make_unique<zhost::Session>();
};

TEST_F(QelHeaderTest, PaldiSelectsAmongHeadersOfOneClassAndName) {
  const char* cls = "ZORSiLaMeasureInertiaCmd";
  const char* lib = "ZORQelInertia";
  // Both list orders: the identifier decides, never the position.
  for (const bool paldiFirst : {true, false}) {
    // The old session is closed before the new one opens. Assigning directly would build the new
    // session while the old one was still alive, and the headers of the previous round would still
    // be around.
    session_.reset();
    session_ = std::make_unique<zhost::Session>();
    // A decoy from the same library with another class. It is first in both orders, so a lookup
    // that took the first header of the library would be caught. None of the headers is deleted
    // here; they go with the session.
    new ZORCommandHeader("ZORSiMeasureOther", lib, "ZORSiOtherCmd");
    ZORCommandHeader* paldi = nullptr;
    if (paldiFirst) paldi = new ZORCommandHeader("InertiaPALDIruVRHdr", lib, cls);
    ZORCommandHeader* plain = new ZORCommandHeader("InertiaHdr", lib, cls);
    if (!paldiFirst) paldi = new ZORCommandHeader("InertiaPALDIruVRHdr", lib, cls);
    const int count = ZORCommandHeader::GetHeaderCount(0);

    EXPECT_EQ(QEL_GetHeader(cls, lib, 1), paldi);
    EXPECT_EQ(QEL_GetHeader(cls, lib, 0), plain);
    // Only 1 asks for the PALDI header; 2 gives the plain one just as 0 does.
    EXPECT_EQ(QEL_GetHeader(cls, lib, 2), plain);
    // Class and name must both match; nothing is created.
    EXPECT_EQ(QEL_GetHeader(cls, "OtherLibrary", 0), nullptr);
    // Class and library exchanged: each argument must be compared with its own field.
    EXPECT_EQ(QEL_GetHeader(lib, cls, 0), nullptr);
    EXPECT_EQ(ZORCommandHeader::GetHeaderCount(0), count);
  }
}

TEST_F(QelHeaderTest, NoHeaderOfTheWantedKind) {
  new ZORCommandHeader("InertiaHdr", "ZORQelInertia", "ZORSiLaMeasureInertiaCmd");
  // No fallback: the plain header matches class and library, but a request for the PALDI one still
  // gives null.
  EXPECT_EQ(QEL_GetHeader("ZORSiLaMeasureInertiaCmd", "ZORQelInertia", 1), nullptr);
  EXPECT_EQ(ZORCommandHeader::GetHeaderCount(0), 1);
}

TEST_F(QelMessagesTest, TextsAreReadAgainAtEveryCall) {
  zhost::SetCatalogEntry("QelTestCatalog", "Greeting", "first wording");
  EXPECT_EQ(std::string(GetUnicodeStringFromCatalog("QelTestCatalog", "Greeting").ConvertToChar()),
            "first wording");
  zhost::SetCatalogEntry("QelTestCatalog", "Greeting", "second wording");
  EXPECT_EQ(GetStringFromCatalog("QelTestCatalog", "Greeting"), ZORString("second wording"));
  // Two calls, two loads: the catalog is not cached between calls, and the change of wording
  // between them is seen.
  EXPECT_EQ(zhost::CatalogLoads("QelTestCatalog"), 2);
}

TEST_F(QelMessagesTest, UnresolvedTextsAreTheHostsAnswer) {
  // The host marks a missing catalog or key as "<catalog>:<key>" and answers
  // "" for the empty key; nothing is added here.
  EXPECT_EQ(GetStringFromCatalog("NoSuchCatalog", "Title"), ZORString("NoSuchCatalog:Title"));
  EXPECT_EQ(GetStringFromCatalog("ZORDlgMeasureInertiaDialog", "NoSuchKey"),
            ZORString("ZORDlgMeasureInertiaDialog:NoSuchKey"));
  EXPECT_TRUE(GetUnicodeStringFromCatalog("ZORDlgMeasureInertiaDialog", "").IsEmpty());
}

TEST_F(QelMessagesTest, EightBitTextIsTheUtf8OfTheMessage) {
  // "Masse €" with U+20AC, three bytes in UTF-8; "ÿ" U+00FF, two bytes.
  zhost::SetCatalogEntry("QelTestCatalog", "Wide", "Masse \xE2\x82\xAC \xC3\xBF");
  // Characters, not bytes: "Masse" is 5, the two spaces, the euro sign and the ÿ make 9. In UTF-8
  // the same text takes 5 + 1 + 3 + 1 + 2 = 12 bytes.
  EXPECT_EQ(GetUnicodeStringFromCatalog("QelTestCatalog", "Wide").GetLengthInChar(), 9);
  EXPECT_EQ(GetStringFromCatalog("QelTestCatalog", "Wide").Bytes(),
            std::string("Masse \xE2\x82\xAC \xC3\xBF"));
}

TEST_F(QelMessagesTest, EveryNotificationTextHasAnEntry) {
  // The module's catalog files hold every title and text key its
  // notifications use: none shows the host's missing-text marker.
  const std::vector<std::pair<const char*, std::vector<const char*>>> keys = {
      {"ZORDlgMeasureInertiaDialog",
       {"Information", "SwitchMode", "MeasureInertiaDelete", "MeasureUpdateNotPossible",
        "MeasureInertiaInZORAnalysis", "AxisSystemNotValidSelection"}},
      {"ZORDlgMeasureEdgeDialog",
       {"Information", "MeasureItemDelete", "ParamNonAssociativeMeasure", "MeasureUpdateCycleError",
        "MeasureUpdateError"}},
      {"ZORDlgMeasureBtwnDialog", {"Information", "MeasureBtwnDelete"}},
      {"ZORDlgMeasureGeometryCreation",
       {"Information", "GeomCreationUpdateCycle", "GeomCreationMatrixError",
        "GeomCreationEqualPoints"}},
      {"ZORDlgFileInertiaExport",
       {"NotifyErrorExportTitle", "NotifyErrorExportGenerate", "NotifyErrorTitle",
        "NotifyErrorDirectoryWrite"}},
  };
  // A new notification in the module needs its title and text keys added to this table, since the
  // loop checks just the keys listed here.
  for (const auto& [catalog, catalogKeys] : keys) {
    for (const char* key : catalogKeys) {
      const std::string text = GetStringFromCatalog(catalog, key).Bytes();
      // Checked separately because an empty text contains no marker and would pass the next check.
      EXPECT_FALSE(text.empty()) << catalog << " " << key;
      EXPECT_EQ(text.find(std::string(catalog) + ":"), std::string::npos) << catalog << " " << key;
    }
  }
}

// Notifications over a module dialog and over the main window.
class QelNotifyTest : public QelMessagesTest {
protected:
  void SetUp() override {
    // The main window is made at the frame's first use and lives with the
    // session: made before the count is taken.
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    // Runs after the main window exists, so the window is part of the starting count and is not
    // taken for a leak.
    QelMessagesTest::SetUp();
    zhost::SetCatalogEntry("QelTestDialog", "Title", "Mass properties");
    zhost::SetCatalogEntry("QelTestDialog", "Body", "The product must be loaded.");
  }
};

TEST_F(QelNotifyTest, NullParentShowsNothing) {
  QEL_DlgNotify(nullptr, "QelTestDialog", "Title", "Body", ZORDlgNfyWarning);
  EXPECT_TRUE(zhost::Notifications().empty());
  // No load at all: the parent is tested before the texts are fetched.
  EXPECT_EQ(zhost::CatalogLoads("QelTestDialog"), 0);
  EXPECT_EQ(zhost::LiveObjects(), liveAtStart_);
}

TEST_F(QelNotifyTest, WindowOverTheDialogShowsTheCatalogTexts) {
  const struct {
    unsigned long long style;
    const char* kind;
  } cases[] = {{ZORDlgNfyWarning, "warning"}, {ZORDlgNfyInformation, "information"}};
  for (const auto& c : cases) {
    zhost::ClearNotifications();
    // A fresh dialog per style, so the child count below refers to this round's window alone.
    ZORDialog* dialog = new ZORDialog(nullptr, "ExportDialog");
    QEL_DlgNotify(dialog, "QelTestDialog", "Title", "Body", c.style);
    ASSERT_EQ(zhost::Notifications().size(), 1u);
    const zhost::Notification& shown = zhost::Notifications()[0];
    EXPECT_EQ(shown.parent, zhost::SessionId(dialog));
    // The window's name is the translated title, not the catalog key "Title".
    EXPECT_EQ(shown.name, "Mass properties");
    EXPECT_EQ(shown.style, c.style);
    EXPECT_EQ(shown.kind, c.kind);
    EXPECT_EQ(shown.title, "Mass properties");
    EXPECT_EQ(shown.text, "The product must be loaded.");
    EXPECT_EQ(shown.setText, "The product must be loaded.");
    EXPECT_EQ(shown.visibility, 2);
    // Acknowledged (the unscripted answer is OK): the window goes at idle.
    ASSERT_EQ(dialog->GetChildren().size(), 1u);
    // Destruction is only requested at this point. The window is still a child of the dialog until
    // idle runs, so code following the call may still meet it there.
    EXPECT_TRUE(dialog->GetChildren()[0]->IsDestructionPending());
    zhost::RunIdle();
    EXPECT_TRUE(dialog->GetChildren().empty());
    // The dialog needs its own request and another idle run, otherwise the live count in TearDown
    // would not match.
    dialog->RequestDelayedDestruction();
    zhost::RunIdle();
  }
}

TEST_F(QelNotifyTest, WindowNotAcknowledgedStaysWithItsParent) {
  ZORDialog* dialog = new ZORDialog(nullptr, "ExportDialog");
  // Scripts an answer other than OK for the next notification. The window is then not marked for
  // destruction and survives the idle run.
  zhost::AnswerNext({3});
  QEL_DlgNotify(dialog, "QelTestDialog", "Title", "Body", ZORDlgNfyWarning);
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_EQ(zhost::Notifications()[0].answer, 3);
  zhost::RunIdle();
  ASSERT_EQ(dialog->GetChildren().size(), 1u);
  EXPECT_FALSE(dialog->GetChildren()[0]->IsDestructionPending());
  // Only the dialog is asked to go. The count in TearDown then shows that the unacknowledged
  // window went with its parent.
  dialog->RequestDelayedDestruction();
  zhost::RunIdle();
}

TEST_F(QelNotifyTest, MainWindowOverload) {
  // Without a dialog argument the application's main window becomes the parent.
  QEL_DlgNotify("QelTestDialog", "Title", "Body", ZORDlgNfyInformation);
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_EQ(zhost::Notifications()[0].parent,
            zhost::SessionId(ZORApplicationFrame::GetFrame()->GetMainWindow()));
  EXPECT_EQ(zhost::Notifications()[0].text, "The product must be loaded.");
  // Lets the acknowledged window go, since the main window outlives the test and would otherwise
  // keep it as a child.
  zhost::RunIdle();

  zhost::ClearNotifications();
  // With no main window this overload behaves like the other one with a null parent: nothing is
  // shown.
  zhost::SetMainWindowPresent(false);
  QEL_DlgNotify("QelTestDialog", "Title", "Body", ZORDlgNfyInformation);
  EXPECT_TRUE(zhost::Notifications().empty());
}

} // namespace
