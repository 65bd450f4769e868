// Representation paths: cursor, removal rules, references and copies.
#include <string>
#include <vector>

#include "RepTestSupport.h"
#include "visu/ZORRepPath.h"
#include "zhost/Objects.h"

namespace {
using namespace reptest;

class RepPathTest : public SessionTest {
protected:
  void SetUp() override {
    SessionTest::SetUp();
    for (auto*& r : reps_)
      r = new ZOR3DRep();
  }
  void TearDown() override {
    for (auto* r : reps_)
      r->Release();
    SessionTest::TearDown();
  }
  ZORRep* reps_[3] = {};
};

TEST_F(RepPathTest, CursorMovesBetweenBeforeTheTopAndPastTheLeaf) {
  ZORRepPath path;
  for (ZORRep* r : reps_)
    path.AddRep(r, 0);
  ZORRep* a = reps_[0];
  ZORRep* b = reps_[1];
  ZORRep* c = reps_[2];
  enum Op { Top, Leaf, Child, Father };
  struct Step {
    Op op;
    ZORRep* answer; // for Child and Father
    int position;   // GetCursorPosition afterwards
  };
  // c runs from −1 to 3; the position is max(c, 0).
  const std::vector<Step> steps = {
      {Top, nullptr, 0},   {Child, a, 0},        {Child, b, 1},        {Child, c, 2},
      {Child, nullptr, 3}, {Child, nullptr, 3},  {Father, c, 2},       {Father, b, 1},
      {Father, a, 0},      {Father, nullptr, 0}, {Father, nullptr, 0}, {Child, a, 0},
      {Leaf, nullptr, 3},  {Father, c, 2},       {Top, nullptr, 0},    {Father, nullptr, 0},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const Step& s = steps[i];
    switch (s.op) {
    case Top:
      path.InitToTopRep();
      break;
    case Leaf:
      path.InitToLeafRep();
      break;
    case Child:
      EXPECT_EQ(path.NextChildRep(), s.answer);
      break;
    case Father:
      EXPECT_EQ(path.NextFatherRep(), s.answer);
      break;
    }
    EXPECT_EQ(path.GetCursorPosition(), s.position);
  }
}

TEST_F(RepPathTest, RemovalAboveTheCursorKeepsItOnTheSameEntry) {
  ZORRep* a = reps_[0];
  ZORRep* b = reps_[1];
  ZORRep* c = reps_[2];
  struct Case {
    const char* name;
    int childSteps; // NextChildRep calls from the top: cursor = childSteps − 1
    ZORRep* removed;
    int size;          // after the removal
    ZORRep* nextChild; // NextChildRep after the removal
  };
  const Case cases[] = {
      // cursor 2 (on c); b at index 1 < 2 goes: cursor 1, still on c; next child: none.
      {"above the cursor", 3, b, 2, nullptr},
      // cursor 1 (on b); c at index 2 ≥ 1 goes: cursor stays 1 (b); next child: none.
      {"below the cursor", 2, c, 2, nullptr},
      // cursor 1 (on b); b itself (index 1 ≥ 1): cursor stays 1, now on c; next: none.
      {"at the cursor", 2, b, 2, nullptr},
      // cursor −1; a goes, cursor stays −1; next child: b.
      {"before the top", 0, a, 2, b},
      // cursor 3 (past the leaf); a goes: cursor 2, past the new leaf.
      {"past the leaf", 4, a, 2, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ZORRepPath path;
    for (ZORRep* r : reps_)
      path.AddRep(r, 0);
    path.InitToTopRep();
    for (int i = 0; i < k.childSteps; ++i)
      path.NextChildRep();
    path.RemoveRep(k.removed);
    EXPECT_EQ(path.Size(), k.size);
    EXPECT_EQ(path.NextChildRep(), k.nextChild);
  }
}

TEST_F(RepPathTest, RemoveTakesTheEntryNearestTheLeaf) {
  ZORRep* a = reps_[0];
  ZORRep* b = reps_[1];
  ZORRepPath path;
  path.AddRep(a, 0);
  path.AddRep(b, 0);
  path.AddRep(a, 0);
  EXPECT_EQ(zhost::RefCount(a), 3);
  path.RemoveRep(a);
  ASSERT_EQ(path.Size(), 2);
  EXPECT_EQ(path.GetRep(0), a);
  EXPECT_EQ(path.GetRep(1), b);
  EXPECT_EQ(zhost::RefCount(a), 2);
  // Not in the path, or null: nothing happens.
  path.RemoveRep(reps_[2]);
  path.RemoveRep(nullptr);
  path.AddRep(nullptr, 0);
  EXPECT_EQ(path.Size(), 2);
  EXPECT_EQ(zhost::RefCount(reps_[2]), 1);
}

// The two loops by which callers empty a path: removing the first k entries
// from the top, and removing every entry from the leaf.
TEST_F(RepPathTest, RemovalLoopsOfTheCallers) {
  {
    ZORRepPath path;
    for (ZORRep* r : reps_)
      path.AddRep(r, 0);
    path.InitToTopRep();
    for (int k = 0; k < 2; ++k) {
      ZORRep* rep = path.NextChildRep();
      const int position = path.GetCursorPosition();
      if (rep) path.RemoveRep(rep);
      if (position != 0)
        path.NextFatherRep();
      else
        path.InitToTopRep();
    }
    ASSERT_EQ(path.Size(), 1);
    EXPECT_EQ(path.GetRep(0), reps_[2]);
  }
  {
    ZORRepPath path;
    for (ZORRep* r : reps_)
      path.AddRep(r, 0);
    path.InitToLeafRep();
    while (ZORRep* rep = path.NextFatherRep())
      path.RemoveRep(rep);
    EXPECT_EQ(path.Size(), 0);
  }
  for (ZORRep* r : reps_)
    EXPECT_EQ(zhost::RefCount(r), 1);
}

TEST_F(RepPathTest, OneReferencePerEntryAndCopies) {
  const long live = zhost::LiveObjects();
  auto* path = new ZORRepPath();
  EXPECT_EQ(zhost::LiveObjects(), live + 1); // the path itself is counted
  for (ZORRep* r : reps_)
    path->AddRep(r, 0);
  path->SetSubElementDimension(2);
  path->AddSubElement(4);
  path->InitToTopRep();
  path->NextChildRep();
  path->NextChildRep();
  for (ZORRep* r : reps_)
    EXPECT_EQ(zhost::RefCount(r), 2);

  auto* copy = new ZORRepPath(*path);
  EXPECT_EQ(zhost::LiveObjects(), live + 2);
  for (ZORRep* r : reps_)
    EXPECT_EQ(zhost::RefCount(r), 3);
  EXPECT_EQ(copy->Size(), 3);
  EXPECT_EQ(copy->GetCursorPosition(), 1);
  EXPECT_EQ(copy->GetSubElementDimension(), 2);
  EXPECT_EQ(copy->GetSubElementList(), std::vector<int>{4});
  EXPECT_EQ(copy->NextChildRep(), reps_[2]);

  delete path;
  for (ZORRep* r : reps_)
    EXPECT_EQ(zhost::RefCount(r), 2);
  delete copy;
  for (ZORRep* r : reps_)
    EXPECT_EQ(zhost::RefCount(r), 1);
  EXPECT_EQ(zhost::LiveObjects(), live);
}

TEST_F(RepPathTest, APathKeepsARepresentationItsCreatorLetGo) {
  ZORRepPath path;
  auto* rep = new ZOR3DBagRep();
  path.AddRep(rep, 0);
  rep->Release();
  EXPECT_EQ(zhost::RefCount(rep), 1);
  EXPECT_EQ(path.GetRep(0), rep);
  EXPECT_EQ(rep->GetChildrenCount(), 0);
}

} // namespace
