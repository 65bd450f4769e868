#pragma once
#include <memory>
#include <vector>

#include "object/ZORHostExport.h"
#include "object/ZORObjectCount.h"

class ZORPolyGeometry;
class ZORRep;

// A chain of 3-D representations from the top (the root's representation)
// down to the leaf, matching a selection path in the viewer, with a cursor and
// the picked sub-elements of the leaf geometry.
//
// A counted plain object: made with new, deleted by its owner. Each entry is
// one reference to its representation, taken by AddRep and the copy
// constructor, given back by RemoveRep and the destructor.
//
// Cursor c runs from -1 (before the top) to Size() (past the leaf).
class ZOR_HOST_EXPORT ZORRepPath {
public:
  ZORRepPath();
  // A path with the same entries (one more reference each), the same cursor,
  // the same sub-elements and picked geometry.
  ZORRepPath(const ZORRepPath& other);
  ZORRepPath& operator=(const ZORRepPath&) = delete;
  ~ZORRepPath();

  // Entries
  // Appends rep at the leaf end and takes a reference; a null rep is ignored.
  // `reserved` must be 0.
  void AddRep(ZORRep* rep, int reserved = 0);
  // Removes the entry of rep nearest the leaf and gives its reference back;
  // nothing when rep is not in the path. Removing an entry above the cursor
  // moves the cursor up by one, so it keeps pointing at the same entry.
  void RemoveRep(ZORRep* rep);
  int Size() const { return static_cast<int>(reps_.size()); }
  // The entry at index 0..Size()-1 from the top (no reference added), null
  // outside. The cursor does not move.
  ZORRep* GetRep(int index) const;

  // Cursor
  void InitToTopRep() { cursor_ = -1; }
  void InitToLeafRep() { cursor_ = Size(); }
  // c := min(c + 1, Size()); the entry at c, null past the leaf.
  ZORRep* NextChildRep();
  // c := max(c - 1, -1); the entry at c, null before the top.
  ZORRep* NextFatherRep();
  // max(c, 0): 0 at the top.
  int GetCursorPosition() const { return cursor_ < 0 ? 0 : cursor_; }

  // Picked sub-elements: indices, 1-based, among the cells of dimension
  // GetSubElementDimension() of the leaf geometry (3 closed shells, 2 faces,
  // 1 edges, 0 vertices). Empty when the whole leaf is meant.
  const std::vector<int>& GetSubElementList() const { return subElements_; }
  int GetSubElementDimension() const { return subElementDimension_; }
  void AddSubElement(int index) { subElements_.push_back(index); }
  void SetSubElementDimension(int dimension) { subElementDimension_ = dimension; }
  void ClearSubElements() { subElements_.clear(); }

  // Stand-in: the own mesh (part axes) of a picked solid feature drawn by its
  // body's representation, the leaf. When set, the leaf geometry is this mesh
  // alone, placed as the leaf, and the sub-elements count its cells. Null:
  // the meshes of the leaf and its descendants.
  const std::shared_ptr<const ZORPolyGeometry>& GetPickedGeometry() const { return picked_; }
  void SetPickedGeometry(std::shared_ptr<const ZORPolyGeometry> mesh) { picked_ = std::move(mesh); }

private:
  ZORCountedObject counted_{"ZORRepPath"};
  std::vector<ZORRep*> reps_;
  int cursor_ = -1;
  std::vector<int> subElements_;
  int subElementDimension_ = 0;
  std::shared_ptr<const ZORPolyGeometry> picked_;
};
