#pragma once
// The units a product tree is measured by: products (or a part under its
// product) that declare an inertia equivalent, whose subtree is not measured,
// and the loaded components whose geometry is measured. One
// ZORMeasureEquivalentInertia per unit, flagged equivalent or plain, in
// depth-first order (a product's own entry before its children's).
#include <memory>
#include <unordered_set>
#include <vector>

#include "ZORMeasureEquivalentInertia.h"
#include "ZORQelInertiaExport.h"
#include "object/ZORResult.h"
#include "object/ZORVar.h"

class ZORPathElement;

class ZOR_QEL_EXPORT ZORMeasureListEquivalentInertia {
public:
  using List = std::vector<ZORMeasureEquivalentInertia*>;

  // Walks the tree from the product. useEquivalents non-zero: the product
  // itself may be an equivalent entry; its children are always searched for
  // equivalents.
  ZORMeasureListEquivalentInertia(ZORIProduct_var& product, int useEquivalents);
  // From a path: a product leaf is walked as above; a part leaf whose father
  // element is a product gives one entry (equivalent or plain) for the part;
  // a leaf that is neither leaves no list (GetNb 0, GetList null).
  ZORMeasureListEquivalentInertia(ZORPathElement* path, int useEquivalents);
  // Copies hold their own copies of the entries.
  ZORMeasureListEquivalentInertia(const ZORMeasureListEquivalentInertia& other);
  ZORMeasureListEquivalentInertia& operator=(const ZORMeasureListEquivalentInertia& other);
  ~ZORMeasureListEquivalentInertia();

  // The number of entries offered (every offer counts).
  int GetNb() const { return nb_; }
  // The entry at the 0-based index (still owned by the list), or null when
  // there is no list or the index is outside it.
  const ZORMeasureEquivalentInertia* GetEquivalent(int index) const;
  // The list itself (owned by this object), or null.
  const List* GetList() const { return list_.get(); }

private:
  void AddEquivalentInertia(ZORMeasureEquivalentInertia* entry);
  ZORResult ComputeSubChild(ZORIProduct_var& product, int useEquivalents);
  ZORResult ComputeAllChild(ZORIProduct_var& product, int useEquivalents);
  ZORResult ComputeToPart(ZORIPrtPart_var& part, ZORIProduct_var& product, int useEquivalents);
  ZORResult Compute(ZORPathElement* path, int useEquivalents);
  int IsLoaded(ZORIProduct_var product);
  void Walk(ZORIProduct_var& product, int useEquivalents, bool processMode);
  void Remove();
  void RemoveListOfEquivalentInertia();
  void CopyFrom(const ZORMeasureListEquivalentInertia& other);

  // Owned entries, never null, never twice.
  std::unique_ptr<List> list_;
  // The entries of list_, for the membership test of an offer.
  std::unordered_set<const ZORMeasureEquivalentInertia*> members_;
  int nb_ = 0;
};
