/*
 * Builds the chain of menu entries for a measure or a measure container. Each request releases the
 * previous chain, finds out what the object is and whether it can be upgraded, makes sure the
 * command headers exist, then picks the entries from the scene, the container or the update state.
 * The extension owns the chain; the caller gets its head, to be used only until the next request.
 */
#include "ZORQelContextualSubMenu.h"

#include <vector>

#include "ZORHeaderForCmdMeasure.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORQelMeasFeatServices.h"
#include "command/ZORCmdAccess.h"
#include "command/ZORCommandHeader.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "product/ZORIContainer.h"
#include "system/ZORGetEnv.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelContextualSubMenu, ZORExtIContextualSubMenu, ZORDataExtension,
                        "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelContextualSubMenu, "MEASURE_INERTIA")
ZOR_QEL_EXTENSION_OF(ZORQelContextualSubMenu, "contmeasure")
ZOR_QEL_TIE(ZORIContextualSubMenu, ZORQelContextualSubMenu)

namespace {

constexpr const char* kUpdate = "MeasureUpdate";
constexpr const char* kForceUpdate = "MeasureForceUpdate";
constexpr const char* kUpgrade = "UpgradeMeasure";
constexpr int kPersistence = 2;

// "Measure_Upgrade" is looked up once per process, at the first menu.
bool UpgradeHeaderWanted() {
  static const bool wanted = ZORGetEnv("Measure_Upgrade") != nullptr;
  return wanted;
}

// A header of the module's measure commands, made only when none with that
// identifier exists yet (the session's header list holds it).
void EnsureHeader(const char* id, const char* commandClass) {
  if (ZORCommandHeader::GetHeaderFromList(ZORString(id), 1)) return;
  new ZORHeaderForCmdMeasure(ZORString(id), ZORString("ZORQelInertia"), ZORString(commandClass),
                             nullptr);
}

} // namespace

ZORQelContextualSubMenu::~ZORQelContextualSubMenu() { ReleaseChain(); }

void ZORQelContextualSubMenu::ReleaseChain() {
  ZORCmdAccess* element = head_;
  head_ = nullptr;
  // Each element after the head carries two references: unlinking drops its predecessor's, and
  // Release on its own turn drops the creation one. The next pointer is read first because the
  // element may be gone after Release.
  while (element) {
    ZORCmdAccess* next = element->GetNext();
    element->SetNext(nullptr);
    element->Release();
    element = next;
  }
}

ZORCmdAccess* ZORQelContextualSubMenu::GetContextualSubMenu() {
  ReleaseChain();
  ZORBaseUnknown* object = GetImpl(0);
  const bool scene = ZORMeasureDocumentUtils::IsSceneActivated() != 0;

  // What the object is.
  ZORISiMeasure_var generic(object);
  ZORISiMeasureInertia_var inertia;
  // An object that answers both interfaces counts as generic, and inertia then stays empty for the
  // availability test further down.
  if (!generic) inertia = ZORISiMeasureInertia_var(object);
  bool versionChanged = false;
  // Only mode 0 can be upgraded, so starting at 2 rules out objects that are no measure; an
  // inertia measure is simply given 0.
  int mode = 2;
  if (!!generic) {
    versionChanged = ZORMeasureDocumentUtils::IsChangeInVersion(generic) != 0;
    generic->GetMeasureMode(mode);
  } else if (!!inertia) {
    versionChanged = ZORMeasureDocumentUtils::IsChangeInVersion(inertia) != 0;
    mode = 0;
  }
  const bool upgradeable = versionChanged && mode == 0;

  // The headers the entries start.
  if (UpgradeHeaderWanted()) EnsureHeader(kUpgrade, "ZORQelUpgradeCmd");
  EnsureHeader(kUpdate, "ZORQelUpdateCmd");
  EnsureHeader(kForceUpdate, "ZORQelForceUpdateCmd");

  // The entries.
  bool update = false, force = false, upgrade = false, switchHeader = false;
  ZORIContainer_var container(object);
  if (scene) {
    force = true;
    upgrade = switchHeader = upgradeable;
  } else if (!!container) {
    update = force = true;
  } else {
    ZORMeasUpdateState state = ZORMeasUpToDate;
    ZORQelMeasFeatServices::CheckMeasureUpdateState(object, state);
    int shown = 0;
    ZORQelMeasFeatServices::GetMeasureShownElemsStatus(object, shown);
    // Up to date offers only the forced update, broken with shown at 1 offers both, and anything
    // else only the plain update.
    if (state == ZORMeasUpToDate)
      force = true;
    else if (state == ZORMeasBroken && shown == 1)
      update = force = true;
    else
      update = true;
    upgrade = switchHeader = upgradeable;
  }

  // The upgrade header's availability (the scene's rule is the measure's
  // reversed).
  if (switchHeader) {
    if (ZORCommandHeader* header = ZORCommandHeader::GetHeaderFromList(ZORString(kUpgrade), 1)) {
      // The header is found by identifier and shared between menus, so its availability is set
      // again for each upgradeable object: inertia measures in a scene, the others outside it.
      const bool available = scene ? !!inertia : !inertia;
      if (available)
        header->BecomeAvailable();
      else
        header->BecomeUnavailable();
    }
  }

  // The chain: every element keeps its creation reference (the chain's own)
  // besides the one its predecessor holds.
  std::vector<ZORCmdAccess*> entries;
  // At most two commands precede the separator. Force and upgrade without update give
  // MeasureForceUpdate, UpgradeMeasure, Separator1; update with force fills both places.
  entries.push_back(new ZORCmdStarter(update ? kUpdate : kForceUpdate, kPersistence));
  if (update && force)
    entries.push_back(new ZORCmdStarter(kForceUpdate, kPersistence));
  else if (upgrade)
    entries.push_back(new ZORCmdStarter(kUpgrade, kPersistence));
  entries.push_back(new ZORCmdSeparator("Separator1", kPersistence));
  for (size_t i = 0; i + 1 < entries.size(); ++i)
    entries[i]->SetNext(entries[i + 1]);
  head_ = entries.front();
  return head_;
}
