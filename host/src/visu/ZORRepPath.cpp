/*
 * Keeps an ordered list of counted representations, top first, with a cursor for stepping along
 * it.
 */
#include "visu/ZORRepPath.h"

#include <algorithm>

#include "visu/ZORRep.h"

ZORRepPath::ZORRepPath() = default;

ZORRepPath::ZORRepPath(const ZORRepPath& other)
    : reps_(other.reps_), cursor_(other.cursor_), subElements_(other.subElements_),
      subElementDimension_(other.subElementDimension_), picked_(other.picked_) {
  // The copy needs its own references because both destructors release.
  for (ZORRep* rep : reps_)
    rep->AddRef();
}

ZORRepPath::~ZORRepPath() {
  // Leaf first, so that a representation held only here goes before the
  // representations above it.
  for (auto it = reps_.rbegin(); it != reps_.rend(); ++it)
    (*it)->Release();
}

void ZORRepPath::AddRep(ZORRep* rep, int) {
  if (!rep) return;
  rep->AddRef();
  reps_.push_back(rep);
}

void ZORRepPath::RemoveRep(ZORRep* rep) {
  if (!rep) return;
  // Searches from the leaf, so the deepest occurrence goes. A reverse iterator's base lies one
  // past its entry: for entry 2 it is 3, hence the -1.
  auto found = std::find(reps_.rbegin(), reps_.rend(), rep);
  if (found == reps_.rend()) return;
  const int index = static_cast<int>(std::distance(reps_.begin(), found.base()) - 1);
  reps_.erase(reps_.begin() + index);
  // Keeps the cursor on the same entry.
  if (index < cursor_) --cursor_;
  rep->Release();
}

ZORRep* ZORRepPath::GetRep(int index) const {
  return index >= 0 && index < Size() ? reps_[index] : nullptr;
}

ZORRep* ZORRepPath::NextChildRep() {
  // Stops one past the end, so a following NextFatherRep returns the last entry.
  cursor_ = std::min(cursor_ + 1, Size());
  return cursor_ < Size() ? reps_[cursor_] : nullptr;
}

ZORRep* ZORRepPath::NextFatherRep() {
  cursor_ = std::max(cursor_ - 1, -1);
  return cursor_ >= 0 ? reps_[cursor_] : nullptr;
}
