#include <gtest/gtest.h>

#include <memory>

#include "inertia/ZORSiInertiaServices.h"
#include "visu/ZORRepPath.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

namespace {

// Representations are only named by the path here, never reached: distinct
// addresses stand for distinct representations.
struct Reps {
  char storage[4] = {};
  ZORRep* operator[](int i) { return reinterpret_cast<ZORRep*>(&storage[i]); }
};

TEST(ZORRepPath, CursorWalksDownAndUpWithinBounds) {
  Reps rep;
  ZORRepPath path;
  path.AddRep(rep[0], 0);
  path.AddRep(rep[1], 0);
  path.AddRep(rep[2], 0);
  path.AddRep(nullptr, 0);
  ASSERT_EQ(path.Size(), 3);

  path.InitToTopRep();
  EXPECT_EQ(path.GetCursorPosition(), 0);
  EXPECT_EQ(path.NextChildRep(), rep[0]);
  EXPECT_EQ(path.NextChildRep(), rep[1]);
  EXPECT_EQ(path.GetCursorPosition(), 1);
  EXPECT_EQ(path.NextChildRep(), rep[2]);
  EXPECT_EQ(path.NextChildRep(), nullptr); // past the leaf
  EXPECT_EQ(path.NextChildRep(), nullptr); // stays there
  EXPECT_EQ(path.NextFatherRep(), rep[2]);

  path.InitToLeafRep();
  EXPECT_EQ(path.GetCursorPosition(), 3);
  EXPECT_EQ(path.NextFatherRep(), rep[2]);
  EXPECT_EQ(path.NextFatherRep(), rep[1]);
  EXPECT_EQ(path.NextFatherRep(), rep[0]);
  EXPECT_EQ(path.NextFatherRep(), nullptr); // before the top
  EXPECT_EQ(path.GetCursorPosition(), 0);
  EXPECT_EQ(path.NextChildRep(), rep[0]);
}

TEST(ZORRepPath, RemovingFromTheTopKeepsTheCursorOnItsEntry) {
  // The removal loop of the path utilities: take the next representation,
  // remove it, step back; it removes the first k representations.
  Reps rep;
  ZORRepPath path;
  for (int i = 0; i < 4; ++i)
    path.AddRep(rep[i], 0);
  path.InitToTopRep();
  for (int k = 0; k < 2; ++k) {
    ZORRep* next = path.NextChildRep();
    const int position = path.GetCursorPosition();
    path.RemoveRep(next);
    if (position != 0) {
      path.NextFatherRep();
    } else {
      path.InitToTopRep();
    }
  }
  ASSERT_EQ(path.Size(), 2);
  path.InitToTopRep();
  EXPECT_EQ(path.NextChildRep(), rep[2]);
  EXPECT_EQ(path.NextChildRep(), rep[3]);

  // An entry above the cursor: the cursor moves up with its entry.
  path.InitToLeafRep();
  path.NextFatherRep(); // on rep[3], index 1
  path.RemoveRep(rep[2]);
  EXPECT_EQ(path.GetCursorPosition(), 0);
  EXPECT_EQ(path.NextChildRep(), nullptr);
  path.RemoveRep(rep[0]); // not in the path: nothing
  EXPECT_EQ(path.Size(), 1);
}

TEST(ZORRepPath, RemoveTakesTheEntryNearestTheLeaf) {
  Reps rep;
  ZORRepPath path;
  path.AddRep(rep[0], 0);
  path.AddRep(rep[1], 0);
  path.AddRep(rep[0], 0);
  path.RemoveRep(rep[0]);
  path.InitToTopRep();
  EXPECT_EQ(path.NextChildRep(), rep[0]);
  EXPECT_EQ(path.NextChildRep(), rep[1]);
  EXPECT_EQ(path.NextChildRep(), nullptr);
}

TEST(ZORRepPath, CopiesAreCountedAndIndependent) {
  zhost::Session session;
  const long start = zhost::LiveObjects();
  Reps rep;
  {
    auto path = std::make_unique<ZORRepPath>();
    path->AddRep(rep[0], 0);
    path->AddRep(rep[1], 0);
    path->SetSubElementDimension(2);
    path->AddSubElement(4);
    path->InitToTopRep();
    path->NextChildRep();
    EXPECT_EQ(zhost::LiveObjects(), start + 1);
    EXPECT_EQ(zhost::LiveObjectsByClass()["ZORRepPath"], 1);

    ZORRepPath copy(*path);
    EXPECT_EQ(zhost::LiveObjects(), start + 2);
    EXPECT_EQ(copy.Size(), 2);
    EXPECT_EQ(copy.GetCursorPosition(), 0);
    EXPECT_EQ(copy.NextChildRep(), rep[1]);
    EXPECT_EQ(copy.GetSubElementDimension(), 2);
    ASSERT_EQ(copy.GetSubElementList().size(), 1u);
    EXPECT_EQ(copy.GetSubElementList()[0], 4);

    path->RemoveRep(rep[1]);
    EXPECT_EQ(copy.Size(), 2);
  }
  EXPECT_EQ(zhost::LiveObjects(), start);
}

TEST(ZORSiFindInertialBoundingBox, WithoutLeafGeometryAnswersZeroAndLeavesOutputs) {
  Reps rep;
  ZORRepPath path;
  path.AddRep(rep[0], 0);
  const ZORMathPoint G(5, 5, 5);
  const ZORMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  double corner[3] = {7, 7, 7}, w1[3] = {7, 7, 7}, w2[3] = {7, 7, 7}, w3[3] = {7, 7, 7};
  double lengths[3] = {7, 7, 7};
  for (int dim : {2, 3}) {
    EXPECT_EQ(ZORSiFindInertialBoundingBox(&path, G, x, y, z, corner, w1, w2, w3, lengths, dim, 1),
              0);
  }
  EXPECT_EQ(ZORSiFindInertialBoundingBox(nullptr, G, x, y, z, corner, w1, w2, w3, lengths, 3, 1),
            0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(corner[k], 7);
    EXPECT_EQ(lengths[k], 7);
    EXPECT_EQ(w1[k], 7);
  }
}

} // namespace
