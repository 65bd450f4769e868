// The application frame: main window and busy cursor, editors and their
// UI-active path, selection sets, switches, layout, windows and viewers.
#include <cstring>

#include "dialog/ZORDlgDocument.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORAsmGraphAnd3DWindow.h"
#include "frame/ZORCommandSelector.h"
#include "frame/ZORDiaNoEngine.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORFrmLayout.h"
#include "frame/ZORSO.h"
#include "host/testsupport/HostSessionTest.h"
#include "object/ZORError.h"
#include "object/ZOREventSubscriber.h"
#include "visu/ZOR3DViewpoint.h"
#include "visu/ZORGetWysiwygMode.h"
#include "visu/ZORVYXViewer.h"
#include "vyx/ZORVYXWindow.h"
#include "zhost/Frame.h"
#include "zhost/Inject.h"
#include "zhost/Objects.h"

namespace {

// Adds nothing to the session test it derives from; it gives the tests below their suite name.
// Objects a test makes with new start with one reference of its own, so most tests end by
// releasing them.
class Frame : public HostSessionTest {};

// Counts the UI-active notifications it receives.
class UIActiveWatcher : public ZOREventSubscriber {
public:
  // Matches the callback form of AddCallback. The publisher is kept as a plain pointer without a
  // reference, which is enough for comparing it while the layout lives.
  void OnChanged(const char* event, ZORBaseUnknown* publisher, ZORBaseUnknown*, void*,
                 ZORCallback) {
    ++calls;
    lastEvent = event;
    lastPublisher = publisher;
  }
  int calls = 0;
  std::string lastEvent;
  ZORBaseUnknown* lastPublisher = nullptr;
};

TEST_F(Frame, MainWindowIsTheApplicationWindowAndCanBeSwitchedOff) {
  ZORApplicationFrame* frame = ZORApplicationFrame::GetFrame();
  ASSERT_NE(frame, nullptr);
  ZORDialog* main = frame->GetMainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->IsAKindOf("ZORDlgDocument"));
  // The cast brings both sides to the same pointer type before they are compared.
  EXPECT_EQ(static_cast<ZORDialog*>(ZORFrmLayout::applicationWindow()), main);

  // The switch hides the window from both ways of asking for it. Switching it on again brings back
  // the same object, not a new window.
  zhost::SetMainWindowPresent(false);
  EXPECT_EQ(frame->GetMainWindow(), nullptr);
  EXPECT_EQ(ZORFrmLayout::applicationWindow(), nullptr);
  zhost::SetMainWindowPresent(true);
  EXPECT_EQ(frame->GetMainWindow(), main);

  // The calls are counted one by one: a second call while the cursor is already busy is not
  // swallowed.
  frame->SetBusyCursor();
  frame->SetBusyCursor();
  EXPECT_EQ(zhost::BusyCursorCalls(), 2);
}

TEST_F(Frame, EditorsOpenOnADocumentAndTheLastOpenedIsCurrent) {
  EXPECT_EQ(ZORFrmEditor::GetCurrentEditor(), nullptr);
  // No document means no editor, reported by null and not by an error.
  EXPECT_EQ(zhost::OpenInEditor(nullptr), nullptr);
  auto* doc1 = new Thing("ZORPart");
  auto* doc2 = new Thing("ZORProduct");
  ZORFrmEditor* e1 = zhost::OpenInEditor(doc1);
  EXPECT_EQ(zhost::RefCount(doc1), 2); // the test's and the editor's
  ZORFrmEditor* e2 = zhost::OpenInEditor(doc2);
  EXPECT_EQ(ZORFrmEditor::GetCurrentEditor(), e2);
  EXPECT_EQ(e1->GetDocument(), doc1);
  // Any open editor can be made current again, whatever the order of opening.
  zhost::SetCurrentEditor(e1);
  EXPECT_EQ(ZORFrmEditor::GetCurrentEditor(), e1);
  // Closing the current editor leaves none current: e2 is still open but does not take over. The
  // editor's reference to its document goes too, which brings doc1 from 2 back to 1.
  zhost::CloseEditor(e1);
  EXPECT_EQ(ZORFrmEditor::GetCurrentEditor(), nullptr);
  EXPECT_EQ(zhost::RefCount(doc1), 1);
  doc1->Release();
  doc2->Release();
}

TEST_F(Frame, UIActivePathIsACopyAndItsChangeIsPublishedOnTheCurrentLayout) {
  auto* doc = new Thing("ZORProduct");
  auto* root = new Thing("ASMPRODUCT");
  auto* part = new Thing("MechanicalPart");
  ZORFrmEditor* editor = zhost::OpenInEditor(doc);
  // With nothing active the result is an empty path, not null. Like the later copy, it belongs to
  // the caller, who releases it.
  ZORPathElement* empty = editor->GetUIActivePath();
  EXPECT_EQ(empty->GetSize(), 0);
  empty->Release();

  auto* watcher = new UIActiveWatcher();
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  ZORCallback id = layout->AddCallback(watcher, ZORFrmEditor::UIACTIVEOBJECT_CHANGED,
                                       &UIActiveWatcher::OnChanged);
  // 0 is not a valid callback id; the id is needed again for removing the callback.
  EXPECT_NE(id, 0u);

  ZORPathElement* given = PathOf({root, part});
  zhost::SetUIActive(given);
  given->AddChildElement(doc); // the editor kept its own copy
  EXPECT_EQ(watcher->calls, 1);
  EXPECT_EQ(watcher->lastEvent, ZORFrmEditor::UIACTIVEOBJECT_CHANGED);
  // Compares the identity of the two objects, since the publisher arrives as a base pointer.
  EXPECT_TRUE(ZORIsSameObject(watcher->lastPublisher, layout));

  ZORPathElement* copy = editor->GetUIActivePath();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, given);
  // Two elements, although `given` has three by now: the document was added after the editor took
  // its copy.
  ASSERT_EQ(copy->GetSize(), 2);
  copy->InitToTopElement();
  EXPECT_EQ(copy->NextChildElement(), root);
  EXPECT_EQ(copy->NextChildElement(), part);
  copy->Release();

  // A new layout becomes current: callbacks on the old one are not reached.
  zhost::NewLayout();
  // Clearing the active path is a change as well, but it is published on the new layout, so the
  // watcher stays at one call.
  zhost::SetUIActive(nullptr);
  EXPECT_EQ(watcher->calls, 1);
  // The callback was registered on the old layout and has to be removed there, through the pointer
  // kept from before.
  layout->RemoveCallback(watcher, id);

  zhost::SetCurrentEditor(nullptr);
  // The active path belongs to an editor, so setting it with no current editor throws, even for a
  // null path.
  EXPECT_THROW(zhost::SetUIActive(nullptr), ZORError);
  zhost::Errors();
  given->Release();
  watcher->Release();
  part->Release();
  root->Release();
  doc->Release();
}

TEST_F(Frame, SelectionSetsCompareMembersByTheirLeaf) {
  auto* doc = new Thing("ZORProduct");
  auto* a = new Thing();
  auto* b = new Thing();
  auto* c = new Thing();
  ZORFrmEditor* editor = zhost::OpenInEditor(doc);
  // The names spell the path from top to leaf: ab has a at the top and b as its leaf. ab and cb
  // therefore count as the same member, while ab and ba do not, although they hold the same two
  // objects.
  ZORPathElement* ab = PathOf({a, b});
  ZORPathElement* cb = PathOf({c, b});
  ZORPathElement* ba = PathOf({b, a});
  ZORPathElement* none = PathOf({});
  // Puts the cursor at the top; the check further down relies on it still being there after the
  // set operations.
  ab->InitToTopElement();

  // One step on one set, with its result and the set's size afterwards. The steps build on each
  // other, so their order cannot be changed: the first removal works only because ab was added
  // before.
  struct Case {
    const char* step;
    ZORSO* set;
    ZORPathElement* path;
    ZORResult expected;
    int sizeAfter;
  };
  ZORSO* cso = editor->GetCSO();
  ZORSO* hso = editor->GetHSO();
  const Case cases[] = {
      {"add", cso, ab, S_OK, 1},        {"add", cso, cb, S_FALSE, 1},  // same leaf b
      {"add", cso, ba, S_OK, 2},        {"add", cso, none, E_FAIL, 2}, // empty path
      {"add", cso, nullptr, E_FAIL, 2}, {"remove", cso, cb, S_OK, 1},  // removes ab's member
      {"remove", cso, cb, E_FAIL, 1},   {"add", hso, cb, S_OK, 1},     // sets are separate
  };
  for (const Case& k : cases) {
    ZORResult rc =
        std::strcmp(k.step, "add") == 0 ? k.set->AddElement(k.path) : k.set->RemoveElement(k.path);
    EXPECT_EQ(rc, k.expected) << k.step << " " << k.set->IsA();
    EXPECT_EQ(k.set->GetSize(), k.sizeAfter) << k.step << " " << k.set->IsA();
  }
  // After the table the CSO holds just ba, leaf a. ab went when cb was removed, because both end
  // in b.
  EXPECT_TRUE(cso->Contains(ba));
  EXPECT_FALSE(cso->Contains(ab));
  EXPECT_FALSE(editor->GetPSO()->Contains(ba));
  // Reading a path to compare it leaves the caller's cursor alone.
  EXPECT_EQ(ab->NextChildElement(), a);
  // The set keeps a reference to the path given to it, and Empty gives it back: 2 before, 1 after.
  EXPECT_EQ(zhost::RefCount(ba), 2); // held by the CSO
  cso->Empty(1);
  EXPECT_EQ(cso->GetSize(), 0);
  EXPECT_EQ(zhost::RefCount(ba), 1);

  // Refused and repeated steps are logged too, each with the size after it: eight steps of the
  // table and the final Empty make nine entries. Contains and GetSize leave no trace.
  std::vector<std::string> ops;
  for (const zhost::LogEntry& e : zhost::Log())
    if (e.area == "frame") ops.push_back(e.operation + " " + e.detail);
  const std::vector<std::string> expected = {
      "AddElement size=1",    "AddElement size=1", "AddElement size=2",
      "AddElement size=2",    "AddElement size=2", "RemoveElement size=1",
      "RemoveElement size=1", "AddElement size=1", "Empty size=0"};
  EXPECT_EQ(ops, expected);
  // The casts give the list a single element type. Each object loses the one reference the test
  // still holds.
  for (ZORBaseUnknown* o : {static_cast<ZORBaseUnknown*>(ab), static_cast<ZORBaseUnknown*>(cb),
                            static_cast<ZORBaseUnknown*>(ba), static_cast<ZORBaseUnknown*>(none),
                            static_cast<ZORBaseUnknown*>(a), static_cast<ZORBaseUnknown*>(b),
                            static_cast<ZORBaseUnknown*>(c), static_cast<ZORBaseUnknown*>(doc)})
    o->Release();
}

TEST_F(Frame, EditorSwitchesNoEngineHideShowSceneAndActiveCommand) {
  auto* doc = new Thing("ZORPart");
  ZORFrmEditor* editor = zhost::OpenInEditor(doc);

  ZORDiaNoEngine* undo = editor->GetNoEngine();
  ASSERT_NE(undo, nullptr);
  // Both calls must appear in the log, in this order, with the engine's session name and the value
  // passed.
  undo->SetAvailability(0);
  undo->SetAvailability(1);
  EXPECT_EQ(LogOf("frame"), (std::vector<std::string>{"SetAvailability ZORDiaNoEngine#1 0",
                                                      "SetAvailability ZORDiaNoEngine#1 1"}));
  zhost::SetNoEngine(false);
  EXPECT_EQ(editor->GetNoEngine(), nullptr);

  // `present` says whether the editor offers the interface, `answer` what it would reply, and
  // `served` whether a handle is expected.
  struct Case {
    bool present;
    int answer;
    bool served;
  };
  // The last case keeps the answer 1 but takes the interface away, so the handle stays empty and
  // the answer is never asked for.
  for (const Case& k : {Case{true, 1, true}, Case{true, 0, true}, Case{false, 1, false}}) {
    zhost::SetHideShow(k.present, k.answer);
    // Building the handle asks the editor for the interface, and an empty handle means it has
    // none. It is made anew in each round so that it reflects the switch just set.
    ZORIHideShow_var hideShow(static_cast<ZORBaseUnknown*>(editor));
    EXPECT_EQ(!!hideShow, k.served);
    if (hideShow) {
      EXPECT_EQ(hideShow->CanHideShow(), k.answer);
    }
  }

  // Not offered until it is switched on, unlike the command selector, which is there from the
  // start.
  EXPECT_FALSE(ZORINewSceneController_var(static_cast<ZORBaseUnknown*>(editor)));
  zhost::SetSceneController(true, 1);
  ZORINewSceneController_var scene(static_cast<ZORBaseUnknown*>(editor));
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->IsSceneActive(), 1);

  EXPECT_EQ(editor->GetCommandSelector()->GetActivatedCommand(), nullptr);
  auto* command = new ZORCommand("Measure");
  zhost::SetActivatedCommand(command);
  EXPECT_EQ(editor->GetCommandSelector()->GetActivatedCommand(), command);
  zhost::SetActivatedCommand(nullptr);
  // Once the command is no longer the active one, the frame holds no reference to it.
  EXPECT_EQ(zhost::RefCount(command), 1);
  // Commands are disposed of by this request, not by Release.
  command->RequestDelayedDestruction();
  doc->Release();
}

TEST_F(Frame, DefaultLayoutHasOneNavigationWindowShowingTheCurrentEditor) {
  auto* doc = new Thing("ZORPart");
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  ASSERT_NE(layout, nullptr);
  // The list counts from 1, so windows[1] is its first and only entry.
  ZORListPtrZORFrmWindow windows = layout->GetWindowList(0, 0);
  ASSERT_EQ(windows.Size(), 1);
  ZORFrmWindow* window = windows[1];
  EXPECT_STREQ(window->IsA(), "ZORFrmNavigGraphicWindow");
  EXPECT_TRUE(window->IsAKindOf("ZORFrmWindow"));
  EXPECT_EQ(layout->GetCurrentWindow(), window);
  EXPECT_EQ(ZORFrmLayout::applicationWindow()->MDIGetActive(), window);
  ASSERT_NE(window->GetViewer(), nullptr);
  EXPECT_TRUE(window->GetViewer()->IsAKindOf("ZOR3DViewer"));
  EXPECT_EQ(ZORViewer::GetCurrentViewer(), window->GetViewer());
  // The window has no editor until one is opened and then shows the current one, without being
  // told.
  EXPECT_EQ(window->GetEditor(), nullptr);
  ZORFrmEditor* editor = zhost::OpenInEditor(doc);
  EXPECT_EQ(window->GetEditor(), editor);

  // Without a layout there is no current viewer or active window either. The application window
  // itself remains, which is why MDIGetActive can still be called on it.
  zhost::SetLayoutPresent(false);
  EXPECT_EQ(ZORFrmLayout::GetCurrentLayout(), nullptr);
  EXPECT_EQ(ZORViewer::GetCurrentViewer(), nullptr);
  EXPECT_EQ(ZORFrmLayout::applicationWindow()->MDIGetActive(), nullptr);
  doc->Release();
}

TEST_F(Frame, TestWindowsHaveTheirKindsAndViewers) {
  auto* doc = new Thing("ZORProduct");
  ZORFrmEditor* editor = zhost::OpenInEditor(doc);
  // The kinds a window must answer to, the kind of its viewer, and whether it is the one window
  // allowed to call itself a ZORVYXWindow.
  struct Case {
    const char* className;
    std::vector<const char*> kinds;
    const char* viewerKind;
    bool vyx;
  };
  const Case cases[] = {
      {"ZORVYXWindow", {"ZORVYXWindow", "ZORFrmWindow"}, "ZORVYXViewer", true},
      {"ZORAsmGraphAnd3DWindow", {"ZORAsmGraphAnd3DWindow", "ZORFrmWindow"}, "ZOR3DViewer", false},
      {"ZORNewInventorySpaceWnd",
       {"ZORNewInventorySpaceWnd", "ZORFrmWindow"},
       "ZOR3DViewer",
       false},
      {"ZORFrmNavigGraphicWindow",
       {"ZORFrmNavigGraphicWindow", "ZORFrmWindow"},
       "ZOR3DViewer",
       false},
  };
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  std::vector<ZORFrmWindow*> added;
  for (const Case& k : cases) {
    ZORFrmWindow* w = zhost::AddWindow(k.className);
    added.push_back(w);
    EXPECT_STREQ(w->IsA(), k.className);
    for (const char* kind : k.kinds)
      EXPECT_TRUE(w->IsAKindOf(kind)) << k.className << " " << kind;
    // Fails only for a window that claims to be a ZORVYXWindow without being the mock-up case; for
    // the first case it always holds.
    EXPECT_FALSE(w->IsAKindOf("ZORVYXWindow") && !k.vyx) << k.className;
    ASSERT_NE(w->GetViewer(), nullptr);
    EXPECT_TRUE(w->GetViewer()->IsAKindOf(k.viewerKind)) << k.className;
    // Holds for the mock-up window's viewer as well, so its viewer answers to both kinds.
    EXPECT_TRUE(w->GetViewer()->IsAKindOf("ZOR3DViewer")) << k.className;
    EXPECT_EQ(w->GetEditor(), editor);
  }
  // The special accessor and the general one must give the same viewer. The downcast is valid
  // because added[0] comes from the first case, ZORVYXWindow.
  EXPECT_EQ(static_cast<ZORViewer*>(static_cast<ZORVYXWindow*>(added[0])->GetVYXViewer()),
            added[0]->GetViewer());
  // A class name that is not supported throws instead of giving null, and adds no window, as the
  // count below shows.
  EXPECT_THROW(zhost::AddWindow("ZORSketchWindow"), ZORError);

  ZORListPtrZORFrmWindow windows = layout->GetWindowList(0, 0);
  // The default window and the four added here.
  ASSERT_EQ(windows.Size(), 5);
  // The list counts from 1 and the default window comes first, so added[0] is windows[2] and
  // added[3] is windows[5].
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(windows[i + 2], added[i]);

  auto* asmWindow = static_cast<ZORAsmGraphAnd3DWindow*>(added[1]);
  // Null until controllers are set. Setting an empty list later leaves an empty list, not null, so
  // the two states can be told apart.
  EXPECT_EQ(asmWindow->ListControllers(), nullptr);
  auto* controller = new Thing("Controller");
  zhost::SetWindowControllers(asmWindow, {controller});
  ASSERT_NE(asmWindow->ListControllers(), nullptr);
  EXPECT_EQ(asmWindow->ListControllers()->Size(), 1);
  zhost::SetWindowControllers(asmWindow, {});
  EXPECT_EQ(asmWindow->ListControllers()->Size(), 0);
  // Emptying the list released the window's reference; only the test's own is left.
  EXPECT_EQ(zhost::RefCount(controller), 1);

  // The layout's current window and the application's active one are separate settings. Both are
  // moved to added[0], so that its removal has to reset both; each falls back to the default
  // window, first in the list.
  zhost::SetCurrentWindow(added[0]);
  zhost::SetActiveWindow(added[0]);
  EXPECT_EQ(ZORViewer::GetCurrentViewer(), added[0]->GetViewer());
  zhost::RemoveWindow(added[0]);
  EXPECT_EQ(layout->GetCurrentWindow(), windows[1]);
  EXPECT_EQ(ZORFrmLayout::applicationWindow()->MDIGetActive(), windows[1]);
  EXPECT_EQ(layout->GetWindowList().Size(), 4);
  EXPECT_EQ(windows.Size(), 5); // the copy given before is unchanged
  controller->Release();
  doc->Release();
}

TEST_F(Frame, ViewerCursorDrawAndMainViewpoint) {
  ZORViewer* viewer = ZORViewer::GetCurrentViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->SetCursor(5), 1u); // the plain cursor at first
  // SetCursor returns the cursor it replaces: 1, then 5, while GetCursor gives the 8 set last.
  EXPECT_EQ(viewer->SetCursor(8), 5u);
  EXPECT_EQ(viewer->GetCursor(), 8u);
  viewer->Draw();
  EXPECT_EQ(viewer->GetDrawCount(), 1);
  const std::string id = zhost::SessionId(viewer);
  // Setting the cursor and drawing are logged with the viewer's id; reading the cursor or the draw
  // count is not.
  EXPECT_EQ(LogOf("visu"),
            (std::vector<std::string>{"SetCursor " + id + " id=5", "SetCursor " + id + " id=8",
                                      "Draw " + id + " "}));

  // Started at 1 so that the zeros below show the call really wrote them.
  float x = 1, y = 1, z = 1;
  viewer->GetMain3DViewpoint().GetSightDirection(x, y, z);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(z, -1.0f);
  // A vector of length 1 (0.36 + 0.64), different from the initial direction.
  viewer->GetMain3DViewpoint().SetSightDirection(0.6f, 0.0f, -0.8f);
  // The copy is taken between two changes of the original. It must keep (0.6, 0, -0.8) after the
  // viewer's own viewpoint has turned back to (0, 0, -1).
  ZOR3DViewpoint* copy = new ZOR3DViewpoint(viewer->GetMain3DViewpoint());
  viewer->GetMain3DViewpoint().SetSightDirection(0.0f, 0.0f, -1.0f);
  copy->GetSightDirection(x, y, z);
  EXPECT_EQ(x, 0.6f);
  EXPECT_EQ(z, -0.8f);
  // The copy starts with a count of its own and is released like any new object.
  EXPECT_EQ(zhost::RefCount(copy), 1);
  copy->Release();

  EXPECT_EQ(ZORGetWysiwygMode(), 0);
}

// Removing a mock-up window publishes its deletion on the layout, once the
// window has left the layout and while it and its viewer are still alive;
// other windows go silently.
class DeletionWatcher : public ZOREventSubscriber {
public:
  // Records the state during the notification, because neither the window nor its viewer can be
  // asked once the removal has finished.
  void OnDeleted(const char*, ZORBaseUnknown* publisher, ZORBaseUnknown* notification, void*,
                 ZORCallback) {
    publishers.push_back(publisher);
    windows.push_back(notification);
    // The notification object is the window itself. Were it anything else, both flags would be
    // recorded as false.
    auto* window = dynamic_cast<ZORFrmWindow*>(notification);
    viewerAlive.push_back(window && window->GetViewer() != nullptr);
    // The layout is asked afresh here, as a list fetched earlier would be a copy that still holds
    // the window.
    ZORListPtrZORFrmWindow list = ZORFrmLayout::GetCurrentLayout()->GetWindowList(0, 0);
    // Locate gives the position counted from 1, and 0 when the window is not in the list.
    stillListed.push_back(window && list.Locate(window) != 0);
  }
  std::vector<ZORBaseUnknown*> publishers, windows;
  std::vector<bool> viewerAlive, stillListed;
};

TEST_F(Frame, RemovingAMockupWindowPublishesItsDeletionOnTheLayout) {
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  auto* watcher = new DeletionWatcher();
  layout->AddCallback(watcher, ZORVYXWindow::VYXWINDOW_DELETED, &DeletionWatcher::OnDeleted);
  ZORFrmWindow* plain = zhost::AddWindow("ZORFrmNavigGraphicWindow");
  ZORFrmWindow* mockup = zhost::AddWindow("ZORVYXWindow");
  ZORBaseUnknown* const mockupObject = mockup;  // compared once the window is gone
  // The plain window goes first, with the callback already in place, so the single notification
  // checked later can only come from the mock-up window.
  zhost::RemoveWindow(plain);
  EXPECT_TRUE(watcher->windows.empty());
  zhost::RemoveWindow(mockup);
  // An ASSERT, because the lines below read element 0.
  ASSERT_EQ(watcher->windows.size(), 1u);
  // The layout is the publisher; the window that goes travels as the notification.
  EXPECT_EQ(watcher->publishers[0], layout);
  EXPECT_EQ(watcher->windows[0], mockupObject);
  EXPECT_TRUE(watcher->viewerAlive[0]);
  EXPECT_FALSE(watcher->stillListed[0]);
  watcher->Release();
}

} // namespace
