#pragma once
#include <memory>
#include <vector>

#include "frame/ZORApplicationFrame.h"
#include "zhost/Session.h"

class ZORDlgDocument;
class ZORFrmEditor;
class ZORFrmLayout;

namespace zorhost {

// The frame of one session: main window, editors, layouts and switches.
struct FrameState : zhost::SessionState {
  static constexpr const char* kName = "frame";
  FrameState();
  ~FrameState() override;
  // Destroys editors, layouts and the main window (at session close).
  void TearDown();

  std::unique_ptr<ZORApplicationFrame> frame;
  ZORDlgDocument* mainWindow = nullptr; // made at first use
  bool mainWindowPresent = true;
  std::vector<ZORFrmEditor*> editors; // each holds the editor's first reference
  ZORFrmEditor* currentEditor = nullptr;
  std::vector<ZORFrmLayout*> layouts; // each holds the layout's first reference
  ZORFrmLayout* currentLayout = nullptr;
  bool layoutPresent = true;
  int busyCursor = 0;
  bool noEngine = true;
  bool hideShow = true;
  int canHideShow = 1;
  bool sceneController = false;
  int sceneActive = 0;
  bool tornDown = false;
};

FrameState& Frame();           // of the open session (ZORError without one)
ZORDlgDocument* MainWindow();  // made at first use (even when switched off)
ZORFrmLayout* CurrentLayout(); // made at first use; null when switched off

} // namespace zorhost
