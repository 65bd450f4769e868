#pragma once
#include "ZORQelRegistration.h"
#include "frame/ZORExtIContextualSubMenu.h"
#include "frame/ZORIContextualSubMenu.h"

class ZORCmdAccess;

// Contextual sub-menu of measures ("MEASURE", "MEASURE_INERTIA") and of the
// measure container ("contmeasure"): the update commands that suit the
// object's kind, update state and modeler level, closed by a separator.
class ZORQelContextualSubMenu : public ZORExtIContextualSubMenu {
  ZOR_QEL_DECLARE_CLASS(ZORQelContextualSubMenu)
public:
  ZORQelContextualSubMenu() = default;

  // A new chain of starters "MeasureUpdate", "MeasureForceUpdate" and
  // "UpgradeMeasure" as the object's situation asks, then "Separator1". The
  // chain of the previous call is released first; the last one goes with the
  // extension.
  ZORCmdAccess* GetContextualSubMenu() override;
  // Releases the chain held, element by element from its head.
  void ReleaseChain();

protected:
  ~ZORQelContextualSubMenu() override;

private:
  ZORCmdAccess* head_ = nullptr; // owned
};
