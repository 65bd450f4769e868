/*
 * Checks that a second session is refused while one is open, and that the tallies of errors and
 * counted objects come out right.
 */
#include <gtest/gtest.h>

#include "object/ZORError.h"
#include "object/ZORObjectCount.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

TEST(Session, SecondSessionIsRefusedAndErrorsAreCounted) {
  zhost::Session session;
  EXPECT_THROW(zhost::Session second, ZORError);
  {
    try {
      throw ZORError("boom");
    } catch (ZORError& e) {
      e.Flush();
    }
    try {
      throw ZORError("dropped");
    } catch (ZORError&) {
    }
  }
  zhost::ErrorCounts c = zhost::Errors();
  EXPECT_EQ(c.raised, 3);  // the refused session raised one too
  EXPECT_EQ(c.flushed, 1);
  // The refused session and "dropped" were both caught without Flush: 3 raised less 1 flushed
  // leaves 2.
  EXPECT_EQ(c.dropped, 2);
}

TEST(Session, CountedObjectsBalance) {
  long start = zhost::LiveObjects();
  {
    ZORCountedObject a("Thing");
    ZORCountedObject b(a);
    EXPECT_EQ(zhost::LiveObjects(), start + 2);
    EXPECT_EQ(zhost::LiveObjectsByClass()["Thing"], 2);
  }
  EXPECT_EQ(zhost::LiveObjects(), start);
}
