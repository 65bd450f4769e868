/*
 * Tests the one-based list templates for pointers, for reference-holding smart pointers and for
 * raw values. Small local types stand in for real interfaces and count references, so identity and
 * ownership can be checked from outside the list. Across the lists, Locate and RemoveValue give a
 * position or 0 when nothing matches, while indexing out of range throws ZORError.
 */
#include <gtest/gtest.h>

#include "object/ZORError.h"
#include "system/ZORLists.h"

namespace {

// An object seen through two interface pointers of its own: the list must find
// it through either.
struct Object;
struct Facet {
  Object* owner;
};
// Each facet points back to the object that holds it. A copied Object would have facets pointing
// to the original, so the tests use objects in place.
struct Object {
  Facet first{this};
  Facet second{this};
};

} // namespace

// A specialization must be declared in a namespace enclosing the primary template, so the unnamed
// namespace is closed around it. It must also come before the first use of the list with Facet.
template <> struct ZORListIdentity<Facet> {
  static const void* Of(const Facet* f) { return f ? f->owner : nullptr; }
};

namespace {

TEST(ZORListPtr, IsOneBasedAndComparesByIdentity) {
  Object a, b;
  ZORListPtr<Facet> list;
  list.Append(&a.first);
  list.Append(&b.first);
  list.Append(&a.second);
  ASSERT_EQ(list.Size(), 3);
  EXPECT_EQ(list[1], &a.first);
  EXPECT_EQ(list.Locate(&a.second), 1); // same object as entry 1
  // The second argument is the position where the search starts, so entry 1 is passed over and
  // entry 3 is found.
  EXPECT_EQ(list.Locate(&a.second, 2), 3);
  EXPECT_EQ(list.Locate(&b.second), 2);
  EXPECT_EQ(list.Locate(nullptr), 0);

  EXPECT_EQ(list.RemoveValue(&b.second), 2);
  EXPECT_EQ(list.Size(), 2);
  EXPECT_EQ(list.RemoveValue(&b.first), 0);
  // Positions 0 and 3 lie just outside a list of 2; removal ignores them, whereas indexing throws.
  list.RemovePosition(0);
  list.RemovePosition(3);
  EXPECT_EQ(list.Size(), 2);
  list.RemovePosition(1);
  ASSERT_EQ(list.Size(), 1);
  EXPECT_EQ(list[1], &a.second);
  EXPECT_THROW(list[0], ZORError);
  EXPECT_THROW(list[2], ZORError);
}

// A minimal reference-counted object and smart pointer: the pointer adds a
// reference when it copies and releases one when it goes.
struct Counted {
  int refs = 0;
};
class TestVar {
public:
  TestVar(Counted* p = nullptr) : p_(p) {
    if (p_) ++p_->refs;
  }
  TestVar(const TestVar& o) : TestVar(o.p_) {}
  TestVar& operator=(const TestVar& o) {
    // The copy takes the new reference first, and its destructor releases the old one after the
    // swap, so self-assignment leaves the count unchanged.
    TestVar copy(o);
    std::swap(p_, copy.p_);
    return *this;
  }
  ~TestVar() {
    if (p_) --p_->refs;
  }
  Counted* operator->() const { return p_; }
  operator Counted*() const { return p_; }

private:
  Counted* p_;
};

TEST(ZORListVal, HoldsOneReferencePerEntry) {
  Counted x, y;
  {
    ZORListVal<TestVar> list;
    list.Append(TestVar(&x));
    list.Append(TestVar(&y));
    list.Append(TestVar(&x));
    // The temporaries passed to Append are gone by now, so these counts are the list's own
    // references: two entries for x, one for y.
    EXPECT_EQ(x.refs, 2);
    EXPECT_EQ(y.refs, 1);
    EXPECT_EQ(list.Locate(TestVar(&x), 2), 3);
    {
      TestVar second = list[2];
      EXPECT_EQ(static_cast<Counted*>(second), &y);
      // One reference belongs to the list and one to the local copy, which ends with this block.
      EXPECT_EQ(y.refs, 2);
    }
    EXPECT_EQ(list.RemoveValue(TestVar(&y)), 2);
    EXPECT_EQ(y.refs, 0);
    list.RemovePosition(1);
    EXPECT_EQ(x.refs, 1);
    EXPECT_EQ(list.Size(), 1);
    EXPECT_THROW(list[2], ZORError);
  }
  EXPECT_EQ(x.refs, 0); // the list released what it still held
}

TEST(ZORRawColl, StoresValuesOneBased) {
  ZORRawCollDouble values;
  values.Append(1.5);
  values.Append(-2.0);
  values.Append(1.5);
  EXPECT_EQ(values.Locate(1.5), 1);
  EXPECT_EQ(values.Locate(1.5, 2), 3);
  EXPECT_EQ(values.Locate(7.0), 0);
  values[2] = 4.0;
  EXPECT_EQ(values[2], 4.0);
  // Only the first match goes: 1.5, 4.0, 1.5 becomes 4.0, 1.5, and later entries move down.
  EXPECT_EQ(values.RemoveValue(1.5), 1);
  ASSERT_EQ(values.Size(), 2);
  EXPECT_EQ(values[1], 4.0);
  EXPECT_THROW(values[3], ZORError);

  int marker = 0;
  ZORRawCollPV pointers;
  pointers.Append(&marker);
  EXPECT_EQ(pointers.Locate(&marker), 1);
  ZORRawCollInt ints;
  EXPECT_EQ(ints.Size(), 0);
  EXPECT_THROW(ints[1], ZORError);
}

} // namespace
