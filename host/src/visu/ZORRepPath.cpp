#include "visu/ZORRepPath.h"

#include <algorithm>

namespace {
// The one place where an entry takes and gives back its reference. A
// representation is not yet a reference-counted object; once it is, these two
// call its AddRef and Release.
void HoldRep(ZORRep*) {}
void ReleaseRep(ZORRep*) {}
} // namespace

ZORRepPath::ZORRepPath() = default;

ZORRepPath::ZORRepPath(const ZORRepPath& other)
    : reps_(other.reps_), cursor_(other.cursor_), subElements_(other.subElements_),
      subElementDimension_(other.subElementDimension_) {
  for (ZORRep* rep : reps_)
    HoldRep(rep);
}

ZORRepPath::~ZORRepPath() {
  for (ZORRep* rep : reps_)
    ReleaseRep(rep);
}

void ZORRepPath::AddRep(ZORRep* rep, int) {
  if (!rep) return;
  HoldRep(rep);
  reps_.push_back(rep);
}

void ZORRepPath::RemoveRep(ZORRep* rep) {
  auto found = std::find(reps_.rbegin(), reps_.rend(), rep);
  if (found == reps_.rend()) return;
  const int index = static_cast<int>(std::distance(reps_.begin(), found.base()) - 1);
  reps_.erase(reps_.begin() + index);
  if (index < cursor_) --cursor_;
  ReleaseRep(rep);
}

ZORRep* ZORRepPath::NextChildRep() {
  cursor_ = std::min(cursor_ + 1, Size());
  return cursor_ < Size() ? reps_[cursor_] : nullptr;
}

ZORRep* ZORRepPath::NextFatherRep() {
  cursor_ = std::max(cursor_ - 1, -1);
  return cursor_ >= 0 ? reps_[cursor_] : nullptr;
}
