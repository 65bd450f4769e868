// The host's edition of a visual property of a selected element: the
// element's sub-type for the property decides the geometry type it is
// stored for.
#include <gtest/gtest.h>

#include <vector>

#include "modeler/ZORPolyShapes.h"
#include "path/ZORPathElement.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/LiveObjects.h"
#include "zhost/Objects.h"
#include "zhost/PropertyEdits.h"
#include "zhost/Session.h"

namespace {

std::vector<unsigned int> Color(const ZORVisPropertiesValues& v) {
  unsigned int r = 0, g = 0, b = 0, a = 0;
  EXPECT_EQ(v.GetColor(r, g, b, a), S_OK);
  return {r, g, b, a};
}

TEST(PropertyEdits, AnElementKeepsTheValueForItsSubType) {
  zhost::Session session;
  const long live = zhost::LiveObjects();
  {
    ZORDocument* doc = zhost::NewDocument("ZORPart");
    ZORPolyGeometry box;
    ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 10, 10, box), S_OK);
    ZORFeatureObject* pad = zhost::AddPad(zhost::MainBody(doc), box);
    ZORFeatureObject* other = zhost::AddPad(zhost::MainBody(doc), box);
    ZORPathElement_var path(zhost::PathTo(pad));
    path->Release();
    ZORPathElement_var otherPath(zhost::PathTo(other));
    otherPath->Release();

    ZORVisPropertiesValues green;
    green.SetColor(0, 255, 0, 255);
    int subType = -1;
    EXPECT_EQ(zhost::EditProperty(path, ZORVPColor, green, &subType), S_OK);
    EXPECT_EQ(subType, 0);  // the host's own sub-type of elements
    ZORVisPropertiesValues read, untouched;
    EXPECT_EQ(zhost::ReadProperty(path, ZORVPColor, read), S_OK);
    EXPECT_EQ(Color(read), (std::vector<unsigned int>{0, 255, 0, 255}));
    EXPECT_EQ(zhost::ReadProperty(otherPath, ZORVPColor, untouched), S_OK);
    EXPECT_EQ(Color(untouched), (std::vector<unsigned int>{210, 210, 255, 255}));

    // Refused: no path, an empty one, a leaf without visual properties, a
    // value the values do not hold.
    ZORPathElement_var empty(new ZORPathElement());
    empty->Release();
    ZORVisPropertiesValues none;
    EXPECT_EQ(zhost::EditProperty(nullptr, ZORVPColor, green), E_FAIL);
    EXPECT_EQ(zhost::EditProperty(empty, ZORVPColor, green), E_FAIL);
    EXPECT_EQ(zhost::EditProperty(path, ZORVPWidth, none), E_FAIL);
    zhost::HideInterface(pad, "ZORIVisProperties");
    EXPECT_EQ(zhost::EditProperty(path, ZORVPColor, green), E_FAIL);
    EXPECT_EQ(zhost::ReadProperty(path, ZORVPColor, read), E_FAIL);
    zhost::CloseDocument(doc);
  }
  EXPECT_EQ(zhost::LiveObjects(), live);
  EXPECT_EQ(zhost::Errors().escaped, 0);
}

}  // namespace
