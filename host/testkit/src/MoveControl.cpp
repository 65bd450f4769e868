// Product moves and the life-cycle facts of measures (clip sources, the
// deletion event).
#include <set>
#include <vector>

#include "feature/ZORSpecIsClipSource.h"
#include "measure/ZORMeasureObjects.h"
#include "measure/ZORSiMuDeleteModelEvent.h"
#include "product/ZORDocument.h"
#include "product/ZORModelObjects.h"
#include "product/ZORModelState.h"
#include "visu/ZORRep.h"
#include "vyx/ZORIVYXUpdateObj.h"
#include "zhost/Log.h"
#include "zhost/Moves.h"
#include "zhost/Objects.h"
#include "zhost/Reps.h"
#include "zhost/Session.h"
#include "zhost/Vyx.h"

namespace {
struct ClipSourceState : zhost::SessionState {
  static constexpr const char* kName = "clipSource";
  std::set<const ZORBaseUnknown*> containers;  // identities, not held
};
}  // namespace

// Answers from the marks set by SetClipSource in the current session; without a session no
// container is a clip source.
bool ZORSpecIsClipSource(ZORBaseUnknown* container) {
  if (!container || !zhost::Session::Current()) return false;
  auto& s = zhost::Session::Current()->State<ClipSourceState>();
  // Both sides store and compare identities, so it does not matter through which interface the
  // container is passed.
  return s.containers.count(ZORIdentityOf(container)) > 0;
}

// The event's only effect is a log entry, with the feature as its target and the second object's
// session id in the detail.
void ZORSiMuDeleteModelEvent(ZORBaseUnknown* feature, ZORBaseUnknown* target) {
  zhost::detail::AppendLog("measure", "ZORSiMuDeleteModelEvent", feature,
                           "target=" + zhost::SessionId(target));
}

namespace zhost {

void SetClipSource(ZORBaseUnknown* container, bool clipSource) {
  if (!container) return;
  auto& s = Session::Current()->State<ClipSourceState>();
  if (clipSource)
    s.containers.insert(ZORIdentityOf(container));
  else
    s.containers.erase(ZORIdentityOf(container));
}

// Moves the product, tells the measures that watch it or anything below it, and returns how many
// were told. A null product or a placement that is not rigid returns 0 and changes nothing.
int MoveProduct(ZORProductObject* product, const ZORMathTransformation& position) {
  if (!product || !ZORIsRigidPlacement(position)) return 0;
  product->SetLocalPosition(position);
  detail::RefreshRep(product);
  product->IncrementStamp();
  // The products whose absolute position changed: the moved one and those below it.
  auto moved = [product](ZORBaseUnknown* watched) {
    // Climbs from the watched product towards the root. One two levels below the moved product
    // reaches it and counts as moved; the moved product's father never does.
    auto* p = dynamic_cast<ZORProductObject*>(ZORIdentityOf(watched));
    for (; p; p = p->FatherProduct())
      if (p == product) return true;
    return false;
  };
  // The measures to tell, held while they are told.
  std::vector<ZORBaseUnknown_var> told;
  for (ZORDocument* doc : ZORModel().documents) {
    ZORMeasureContainerObject* cont = doc ? doc->MeasureContainer() : nullptr;
    if (!cont) continue;
    for (ZORBaseUnknown* member : cont->Members()) {
      ZORIVYXUpdateObj_var update(member);
      // Members without this interface do not follow products and are skipped.
      if (!update) continue;
      ZORListValZORBaseUnknown_var watched;
      update->GetWatchedProducts(watched);
      // This list is indexed from 1 to Size() inclusive.
      for (int i = 1; i <= watched.Size(); ++i)
        if (moved(watched[i])) {
          told.emplace_back(member);
          // One match is enough: a measure watching two moved products is told once and counted
          // once.
          break;
        }
    }
  }
  // By now the product has its new position and a refreshed representation, so the measures see
  // the finished move.
  for (ZORBaseUnknown_var& m : told) {
    ZORIVYXUpdateObj_var update(static_cast<ZORBaseUnknown*>(m));
    if (!!update) update->ProductMoved();
  }
  // Then the mock-up controllers send the move (0x80) to the product's listeners.
  FireEverywhere(product, 0x80);
  return static_cast<int>(told.size());
}

}  // namespace zhost
