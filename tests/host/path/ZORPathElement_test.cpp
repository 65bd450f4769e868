// Selection paths: the cursor table, search from the leaf upward, identity
// storage, copies, removal, reversal and failed creations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object/ZORNativeObject.h"
#include "object/ZORVar.h"
#include "path/ZORPathElement.h"
#include "zhost/Errors.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"

namespace {

// Checks a path of elements, ordered from top to leaf, by turning what it hands back into short
// tags that compare as strings. The fixture keeps one reference on each of four elements and the
// paths add their own, so reference counts and the live-object total at teardown show whether a
// path gave back what it took. Walks lend their elements, while a search, a clone or a new path
// gives a reference the test must release. The cursor is state inside the path, so each answer
// depends on the calls made before it.
class ZORITestPathTag : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORITestPathTag)
 public:
  virtual std::string Tag() = 0;
};

// A native element answering ZORITestPathTag with its own name.
class Element : public ZORImplements<ZORNativeObject, ZORITestPathTag> {
 public:
  // The default kind name is shared by all the elements here, which is what lets the search by
  // "TestPathElement" match whichever one is tried first.
  explicit Element(const char* name, const char* lateType = "TestPathElement")
      : ZORImplements(lateType), name_(name) {}
  std::string Tag() override { return name_; }

 private:
  std::string name_;
};

// A second interface found only on some elements.
class ZORITestPathOther : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORITestPathOther)
};
// Built on Element, so it answers the tag interface too; that is how a search result can be told
// apart as O1 or O2.
class OtherElement : public ZORImplements<Element, ZORITestPathOther> {
 public:
  explicit OtherElement(const char* name) : ZORImplements(name) {}
};

// Gives "null" for no element and "?" for one without the tag interface, so a walk past the end
// and a wrong object read differently in a failure. The query is held by a local handle and leaves
// the reference count as it was.
std::string TagOf(ZORBaseUnknown* e) {
  if (!e) return "null";
  ZORVar<ZORITestPathTag> tag(e);
  return tag ? tag->Tag() : "?";
}

class PathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before the elements exist and compared after they are released; the session is a
    // member, so it is already part of this baseline.
    live_ = zhost::LiveObjects();
    a_ = new Element("A");
    b_ = new Element("B");
    c_ = new Element("C");
    d_ = new Element("D");
  }
  void TearDown() override {
    // Gives up the fixture's own reference. A test that forgets to release a path keeps that path
    // and its elements alive, and the count below then differs.
    for (Element* e : {a_, b_, c_, d_}) e->Release();
    EXPECT_EQ(zhost::Errors().escaped, 0);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  // Returns a path with one reference owned by the caller, its cursor past C because adding moves
  // it there.
  ZORPathElement* Abc() {
    auto* p = new ZORPathElement();
    p->AddChildElement(a_);
    p->AddChildElement(b_);
    p->AddChildElement(c_);
    return p;
  }
  zhost::Session session_;
  long live_ = 0;
  Element *a_ = nullptr, *b_ = nullptr, *c_ = nullptr, *d_ = nullptr;
};

// The cursor table on [A, B, C]: each row is a sequence of steps; the walk
// steps record what they answer.
TEST_F(PathTest, CursorTable) {
  enum Step { Top, Leaf, Child, Father, AddD, ChildObj, FatherObj };
  struct Row {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> answers;
  };
  // The rows follow from positions 0 (above A), 1 to 3 (A, B, C) and 4 (past C). A step moves by
  // one and answers what lies there, or null at 0 and 4, where the cursor stops. Leaf, Father,
  // Child goes 4, 3, 4 and so answers C, null.
  const std::vector<Row> rows = {
      {"top then four children", {Top, Child, Child, Child, Child}, {"A", "B", "C", "null"}},
      {"leaf then four fathers", {Leaf, Father, Father, Father, Father}, {"C", "B", "A", "null"}},
      {"leaf, father, child", {Leaf, Father, Child}, {"C", "null"}},
      {"add D then father", {AddD, Father}, {"D"}},
      {"full downward walk then father", {Top, Child, Child, Child, Child, Father}, {"A", "B", "C", "null", "C"}},
      {"creation leaves the cursor past the leaf", {Father}, {"C"}},
      {"children past the end stay at null", {Top, Child, Child, Child, Child, Child, Father}, {"A", "B", "C", "null", "null", "C"}},
      {"fathers past the top stay at null", {Leaf, Father, Father, Father, Father, Father, Child}, {"C", "B", "A", "null", "null", "A"}},
      {"object walks are element walks", {Top, ChildObj, ChildObj, FatherObj}, {"A", "B", "A"}},
      {"top then father is null", {Top, Father}, {"null"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs its own path, since the steps move the cursor and AddD lengthens the path.
    ZORPathElement* p = Abc();
    std::vector<std::string> got;
    for (Step s : row.steps) {
      switch (s) {
        case Top: p->InitToTopElement(); break;
        // Goes past the leaf, not onto it, so that the first father step answers the leaf itself.
        case Leaf: p->InitToLeafElement(); break;
        case Child: got.push_back(TagOf(p->NextChildElement())); break;
        case Father: got.push_back(TagOf(p->NextFatherElement())); break;
        case ChildObj: got.push_back(TagOf(p->NextChildObject())); break;
        case FatherObj: got.push_back(TagOf(p->NextFatherObject())); break;
        case AddD: EXPECT_EQ(p->AddChildElement(d_), S_OK); break;
      }
    }
    EXPECT_EQ(got, row.answers);
    p->Release();
  }
}

// Every change of content puts the cursor past the leaf, readers leave it.
TEST_F(PathTest, ChangesResetCursorReadersKeepIt) {
  struct Row {
    const char* name;
    void (*change)(ZORPathElement*, Element* d);
    // Tag of the last element once the change is made, which a father step must answer if the
    // cursor was put past the leaf.
    const char* leafAfter;
  };
  const std::vector<Row> rows = {
      {"AddChildElement", [](ZORPathElement* p, Element* d) { p->AddChildElement(d); }, "D"},
      {"AddFatherElement", [](ZORPathElement* p, Element* d) { p->AddFatherElement(d); }, "C"},
      {"RemoveElement", [](ZORPathElement* p, Element*) {
         p->InitToTopElement();
         p->NextChildElement();
         ZORBaseUnknown* b = p->NextChildElement();
         // The cursor stands on B here. Without a reset, a father step on the remaining [A, C]
         // would answer A instead of C.
         p->RemoveElement(b);
       }, "C"},
      {"Reverse", [](ZORPathElement* p, Element*) { p->Reverse(); }, "A"},
      {"assignment", [](ZORPathElement* p, Element*) {
         ZORPathElement* q = new ZORPathElement();
         // The step leaves p's cursor on A, from where a father step would answer null; the
         // expected A therefore needs the reset.
         q->AddChildElement(p->NextChildElement());
         *p = *q;  // p = [A] after a walk from the top was started
         q->Release();
       }, "A"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ZORPathElement* p = Abc();
    // Starting at the top makes the check tell: a father step from there answers null unless the
    // change moved the cursor.
    p->InitToTopElement();
    row.change(p, d_);
    EXPECT_EQ(TagOf(p->NextFatherElement()), row.leafAfter);
    p->Release();
  }
  // Readers do not move the cursor: after Init-top, reading then Next-child gives A.
  ZORPathElement* p = Abc();
  p->InitToTopElement();
  void* out = nullptr;
  EXPECT_EQ(p->GetSize(), 3);
  ASSERT_EQ(p->SearchObject("ZORITestPathTag", &out), S_OK);
  // The search added a reference, and the void pointer must go back to the interface asked for
  // before it can be released.
  static_cast<ZORITestPathTag*>(out)->Release();
  EXPECT_EQ(TagOf(p->NextChildElement()), "A");
  p->Release();
}

TEST_F(PathTest, SearchGoesFromTheLeafUpward) {
  auto* other1 = new OtherElement("O1");
  auto* other2 = new OtherElement("O2");
  auto* p = new ZORPathElement();
  // The list type is spelled out because Element and OtherElement pointers would not deduce to one
  // type. The path becomes [A, O1, B, O2, C].
  for (ZORBaseUnknown* e : std::initializer_list<ZORBaseUnknown*>{a_, other1, b_, other2, c_})
    ASSERT_EQ(p->AddChildElement(e), S_OK);

  struct Row {
    const char* name;
    const char* search;
    const char* found;  // tag of the element found, or "null"
  };
  const std::vector<Row> rows = {
      {"interface on every element: the leaf", "ZORITestPathTag", "C"},
      {"interface above the leaf: the nearest", "ZORITestPathOther", "O2"},
      {"a kind name (C++ class kind of none, late type of all)", "TestPathElement", "C"},
      {"nothing answers", "ZORINothing", "null"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    long before = zhost::RefCount(other2);
    // Starts as a non-null value so that a failed search is seen to write null.
    void* out = reinterpret_cast<void*>(1);
    ZORResult rc = p->SearchObject(row.search, &out);
    if (std::string(row.found) == "null") {
      EXPECT_EQ(rc, E_FAIL);
      EXPECT_EQ(out, nullptr);
      continue;
    }
    ASSERT_EQ(rc, S_OK);
    // The address in out belongs to the type searched for, and the common base is virtual, so each
    // row must cast back through that same type.
    ASSERT_NE(out, nullptr);
    // A kind match gives the element itself, an interface match the interface.
    ZORBaseUnknown* obj = std::string(row.search) == "ZORITestPathOther"
                              ? static_cast<ZORBaseUnknown*>(static_cast<ZORITestPathOther*>(out))
                          : std::string(row.search) == "ZORITestPathTag"
                              ? static_cast<ZORBaseUnknown*>(static_cast<ZORITestPathTag*>(out))
                              : static_cast<ZORBaseUnknown*>(out);
    EXPECT_EQ(TagOf(obj), row.found);
    if (std::string(row.found) == "O2") {
      // The test and the path hold one reference each, so the count goes from 2 to 3 until the
      // release below.
      EXPECT_EQ(zhost::RefCount(other2), before + 1);
    }
    obj->Release();
  }
  // ZORISearchObject on the path is the same search, reached by QueryInterface.
  ZORVar<ZORISearchObject> search(static_cast<ZORBaseUnknown*>(p));
  ASSERT_TRUE(search);
  void* out = nullptr;
  ASSERT_EQ(search->Search("ZORITestPathOther", &out), S_OK);
  EXPECT_EQ(TagOf(static_cast<ZORITestPathOther*>(out)), "O2");
  static_cast<ZORITestPathOther*>(out)->Release();
  // Bad arguments.
  EXPECT_EQ(p->SearchObject(nullptr, &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(p->SearchObject("ZORITestPathTag", nullptr), E_FAIL);
  // An empty path finds nothing.
  auto* empty = new ZORPathElement();
  EXPECT_EQ(empty->SearchObject("ZORBaseUnknown", &out), E_FAIL);
  empty->Release();
  p->Release();
  other1->Release();
  other2->Release();
}

// Elements are stored as identity objects with one reference each; an element
// given through one of its interfaces is the same element.
TEST_F(PathTest, ElementsAreIdentitiesWithOneReference) {
  long before = zhost::RefCount(a_);
  auto* p = new ZORPathElement();
  // Converting to the interface may change the address; the path must still store the object's
  // identity, as compared below.
  ZORITestPathTag* tag = a_;
  ASSERT_EQ(p->AddChildElement(tag), S_OK);
  EXPECT_EQ(zhost::RefCount(a_), before + 1);
  ZORBaseUnknown* e = p->NextFatherElement();
  EXPECT_EQ(e, ZORIdentityOf(a_));
  EXPECT_STREQ(e->IsA(), "TestPathElement");
  EXPECT_EQ(zhost::RefCount(a_), before + 1);  // walks borrow
  // Null is refused and changes nothing.
  EXPECT_EQ(p->AddChildElement(nullptr), E_FAIL);
  EXPECT_EQ(p->AddFatherElement(nullptr), E_FAIL);
  EXPECT_EQ(p->GetSize(), 1);
  p->Release();
  EXPECT_EQ(zhost::RefCount(a_), before);
  // The one-element constructor.
  auto* q = new ZORPathElement(b_);
  EXPECT_EQ(q->GetSize(), 1);
  EXPECT_EQ(TagOf(q->NextFatherElement()), "B");
  q->Release();
  // A null element gives an empty, usable path, whereas adding null to a path is an error.
  auto* none = new ZORPathElement(nullptr);
  EXPECT_EQ(none->GetSize(), 0);
  none->Release();
}

TEST_F(PathTest, CloneSharesElementsAndIsIndependent) {
  ZORPathElement* p = Abc();
  long before = zhost::RefCount(b_);
  ZORPathElement* q = p->Clone();
  ASSERT_NE(q, nullptr);
  EXPECT_NE(q, p);
  EXPECT_EQ(zhost::RefCount(q), 1);
  EXPECT_EQ(zhost::RefCount(b_), before + 1);
  q->AddChildElement(d_);
  EXPECT_EQ(p->GetSize(), 3);
  EXPECT_EQ(q->GetSize(), 4);
  // The cursors stand past different leaves, C in p and D in q, so both go to the top before
  // walking in step.
  p->InitToTopElement();
  q->InitToTopElement();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p->NextChildElement(), q->NextChildElement());
  q->Release();
  EXPECT_EQ(zhost::RefCount(b_), before);
  // Assignment copies the elements, also onto a non-empty path and onto itself.
  ZORPathElement* r = new ZORPathElement(d_);
  *r = *p;
  EXPECT_EQ(r->GetSize(), 3);
  // r held the second reference on D; assignment must drop the old elements as well as take the
  // new ones.
  EXPECT_EQ(zhost::RefCount(d_), 1);
  *r = *r;
  // Clearing the target before copying would leave 0 elements here, since source and target are
  // one path.
  EXPECT_EQ(r->GetSize(), 3);
  EXPECT_EQ(TagOf(r->NextFatherElement()), "C");
  r->Release();
  p->Release();
}

TEST_F(PathTest, RemoveNearestTheLeafAndReverse) {
  auto* p = new ZORPathElement();
  for (Element* e : {a_, b_, a_, c_}) p->AddChildElement(e);
  ZORITestPathTag* tagA = a_;
  // [A, B, A, C] becomes [A, B, C]; taking the first A instead would give [B, A, C].
  ASSERT_EQ(p->RemoveElement(tagA), S_OK);  // by identity, the occurrence nearest the leaf
  p->InitToTopElement();
  std::vector<std::string> got;
  while (ZORBaseUnknown* e = p->NextChildElement()) got.push_back(TagOf(e));
  EXPECT_EQ(got, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(p->RemoveElement(d_), E_FAIL);
  EXPECT_EQ(p->RemoveElement(nullptr), E_FAIL);
  EXPECT_EQ(p->GetSize(), 3);
  p->Reverse();
  got.clear();
  p->InitToTopElement();
  while (ZORBaseUnknown* e = p->NextChildElement()) got.push_back(TagOf(e));
  EXPECT_EQ(got, (std::vector<std::string>{"C", "B", "A"}));
  p->Release();
}

TEST_F(PathTest, InjectedCreationAndCloneFailures) {
  zhost::Inject("path.create", zhost::Null, {}, 0, 1);
  // A new expression can yield null only when the allocation function returns null, and the
  // constructor is then not run, so there is nothing to release.
  ZORPathElement* none = new ZORPathElement();
  EXPECT_EQ(none, nullptr);
  ZORPathElement* p = Abc();  // the injection was used once
  ASSERT_NE(p, nullptr);
  zhost::Inject("path.clone", zhost::Null, p);
  EXPECT_EQ(p->Clone(), nullptr);
  ZORPathElement* q = Abc();
  ZORPathElement* copy = q->Clone();  // the injection targets p only
  ASSERT_NE(copy, nullptr);
  // The count includes the call that was made to fail: one on p, one on q.
  EXPECT_EQ(zhost::Calls("path.clone"), 2);
  copy->Release();
  q->Release();
  p->Release();
}

TEST_F(PathTest, ListOfPathsOwnsNothing) {
  ZORPathElement* p = Abc();
  ZORPathElement* q = p->Clone();
  ZORListPtrZORPathElement list;
  list.Append(p);
  list.Append(q);
  EXPECT_EQ(list.Size(), 2);
  // Positions count from 1, in indexing as in Locate, hence the loop bounds below.
  EXPECT_EQ(list[2], q);
  EXPECT_EQ(list.Locate(q), 2);
  EXPECT_EQ(zhost::RefCount(p), 1);
  // These are the last references. The list is left holding dead pointers, which is harmless only
  // as long as it neither follows nor releases them.
  for (int i = 1; i <= list.Size(); ++i) list[i]->Release();
}

}  // namespace
