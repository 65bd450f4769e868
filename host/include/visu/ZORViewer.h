#pragma once
#include <vector>

#include "object/ZORNativeObject.h"

class ZORRep;
class ZOR3DViewpoint;

// A viewer: the view of a window, with its displayed representations, its
// cursor and its main 3-D viewpoint. Viewers belong to their window.
class ZOR_HOST_EXPORT ZORViewer : public ZORNativeObject {
public:
  // The viewer of the current window of the current layout, or null (no
  // layout, no current window, or a window without a viewer).
  static ZORViewer* GetCurrentViewer();

  // Displayed representations. The viewer does not hold a reference: a
  // representation is removed before it goes. Adding one already displayed
  // or removing one not displayed changes nothing. Each call is logged
  // ("visu", "AddRep" / "RemoveRep"; detail: the representation's id and
  // "displayed=n", the count after it).
  void AddRep(ZORRep* rep);
  void RemoveRep(ZORRep* rep);
  // Redraws the view: counted and logged ("visu", "Draw").
  void Draw();
  const std::vector<ZORRep*>& GetDisplayedReps() const { return reps_; }
  int GetDrawCount() const { return draws_; }

  // Sets the cursor shown over the viewer and answers the previous id (1, the
  // plain cursor, at first). Logged ("visu", "SetCursor"; detail "id=n").
  unsigned int SetCursor(unsigned int id);
  unsigned int GetCursor() const { return cursor_; }

  // The main 3-D viewpoint, owned by the viewer.
  ZOR3DViewpoint& GetMain3DViewpoint() const { return *main_; }

protected:
  explicit ZORViewer(const char* className);
  ~ZORViewer() override;

private:
  ZOR3DViewpoint* main_;
  std::vector<ZORRep*> reps_;
  unsigned int cursor_ = 1;
  int draws_ = 0;
};
