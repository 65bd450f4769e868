/*
 * Keeps an ordered list of objects, holding a reference on each until the list dies, and registers
 * how such a list is displayed.
 */
#include "measure/ZORSiListObject.h"

#include "visu/ZOR3DBagRep.h"
#include "zhost/Reps.h"

namespace {
// A measure list is shown as an empty bag, as measures are.
ZORRep* MakeListRep(ZORBaseUnknown*) { return new ZOR3DBagRep(); }
// The constant exists for its initialiser, which registers the maker during static initialisation.
const bool kListMaker = [] {
  zhost::detail::RegisterRepMaker("List", &MakeListRep);
  return true;
}();
} // namespace

ZORSiListObject::ZORSiListObject() : ZORImplements("List") { DeclareClassKind("List"); }

ZORSiListObject::~ZORSiListObject() {
  for (auto it = members_.rbegin(); it != members_.rend(); ++it)
    (*it)->Release();
}

void ZORSiListObject::AddMember(ZORBaseUnknown* member) {
  // Null is ignored; a duplicate is kept and takes a reference of its own.
  if (!member) return;
  member->AddRef();
  members_.push_back(member);
}

ZORListValZORBaseUnknown_var* ZORSiListObject::GetMembers() {
  // The caller gets a new list each time, so later additions do not show in it.
  auto* list = new ZORListValZORBaseUnknown_var();
  for (ZORBaseUnknown* member : members_)
    list->Append(ZORBaseUnknown_var(member));
  return list;
}
