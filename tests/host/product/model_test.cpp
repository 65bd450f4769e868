// Documents, products and instances, parts and bodies, aliases, canonical
// paths and the search along them, materials, sub-elements and measurables.
#include <cstring>

#include "ModelFixture.h"
#include "feature/ZORIAlias.h"
#include "modeler/ZORBody.h"
#include "product/ZORPrdServices.h"
#include "zhost/Inject.h"
#include "zhost/Objects.h"

namespace {

// Builds small documents, parts holding box pads and products holding placed instances, and
// compares what their interfaces answer with values worked out by hand. The documents belong to
// the fixture, which closes them and then compares the live-object count, so a test must release
// the sub-elements, paths and search results it is given and delete the lists returned by pointer.
// Objects that are lent are compared and left alone. Many tests end by injecting a failure, to see
// what the call leaves in its output argument.
template <class I>
ZORVar<I> Q(ZORBaseUnknown* o) {
  return ZORVar<I>(o);
}

TEST_F(ModelTest, DocumentsKindsRootsAndContainers) {
  struct Row {
    const char* type;
    int roots;
    bool compound;
  };
  // A process has a compound container as a product does; a "plx" document is the one kind here
  // without a root product.
  for (const Row& row : {Row{"ZORPart", 1, false}, Row{"ZORProduct", 1, true},
                         Row{"ZORProcess", 1, true}, Row{"ZORAnalysis", 1, false},
                         Row{"plx", 0, false}}) {
    SCOPED_TRACE(row.type);
    ZORDocument* doc = Doc(row.type);
    EXPECT_STREQ(doc->IsA(), row.type);
    EXPECT_TRUE(doc->IsAKindOf("ZORDocument"));
    ZORListValZORBaseUnknown_var* roots = doc->GetRootProducts();
    // Having no root products is an empty list, not null, as the "plx" row shows; GetChildren on
    // an instance without children answers null instead. The caller deletes the list.
    ASSERT_NE(roots, nullptr);
    EXPECT_EQ(roots->Size(), row.roots);
    delete roots;
    EXPECT_EQ(doc->GetCompoundContainer() != nullptr, row.compound);
    if (row.compound) {
      EXPECT_STREQ(doc->GetCompoundContainer()->IsA(), "ZORCompoundCont");
    }
    ZORBaseUnknown* root = doc->GetRootContainer("ZORIContainer");
    ASSERT_NE(root, nullptr);
    ZORVar<ZORIPrtContainer> prt(root);
    // Every kind of document has a root container, but the part interface must be found on that of
    // a part document and on no other row.
    EXPECT_EQ(!!prt, std::strcmp(row.type, "ZORPart") == 0);
    if (prt) {
      EXPECT_EQ(prt->GetPart(), static_cast<ZORBaseUnknown*>(static_cast<ZORIPrtPart*>(zhost::PartOf(doc))));
    }
    // GetRootContainer gave a reference. The handle above keeps its own, so the order of the two
    // releases does not matter.
    root->Release();
  }
}

TEST_F(ModelTest, PartInsertedTwiceSharesPartAndReference) {
  ZORDocument* partDoc = Doc("ZORPart");
  zhost::AddPad(zhost::MainBody(partDoc), Box(0, 0, 0, 10, 20, 30));
  ZORDocument* prodDoc = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(prodDoc);
  ZORProductObject* i1 = zhost::AddInstance(root, partDoc);
  ZORProductObject* i2 = zhost::AddInstance(root, partDoc, Quarter());
  // An instance is named after the part's alias plus a running number, so the second insertion of
  // the same document ends in .2.
  EXPECT_EQ(i1->AliasText(), "Part1.1");
  EXPECT_EQ(i2->AliasText(), "Part1.2");
  EXPECT_EQ(zhost::RootProduct(partDoc)->AliasText(), "Part1");  // the part's alias
  EXPECT_EQ(i1->GetReferenceProduct(), i2->GetReferenceProduct());
  EXPECT_EQ(i1->GetReferenceProduct(), static_cast<ZORIProduct*>(zhost::RootProduct(partDoc)));
  // Both instances lead to one geometry object, although only the second one is moved.
  EXPECT_EQ(i1->GetShapeObject(), i2->GetShapeObject());
  EXPECT_EQ(i1->GetPart(0), static_cast<ZORBaseUnknown*>(static_cast<ZORIPrtPart*>(zhost::PartOf(partDoc))));
  EXPECT_EQ(root->GetChildrenCount(), 2);
  ZORListValZORBaseUnknown_var* children = root->GetChildren("ZORIProduct");
  ASSERT_NE(children, nullptr);
  ASSERT_EQ(children->Size(), 2);
  // List positions count from 1. The entries are base pointers, so they are compared by identity
  // and not by address.
  EXPECT_TRUE(ZORIsSameObject((*children)[2], As<ZORIProduct>(i2)));
  delete children;
  EXPECT_EQ(i1->GetChildren("ZORIProduct"), nullptr);  // none: null
  EXPECT_EQ(i1->GetFatherProduct(), As<ZORIProduct>(root));
  EXPECT_EQ(root->GetFatherProduct(), nullptr);
  EXPECT_EQ(root->GetShapeStatus(-1), 1);  // a child has geometry
  EXPECT_EQ(ZORPrdIsItARootProduct(root), 1);
  EXPECT_EQ(ZORPrdIsItARootProduct(i1), 0);
  EXPECT_EQ(ZORPrdIsAProductFromZORPart(zhost::RootProduct(partDoc)), 1);
  EXPECT_EQ(ZORPrdIsAProductFromZORPart(root), 0);
  ZORUnicodeString name;
  EXPECT_EQ(i1->GetShapeRepresentationName(name, nullptr, 0), S_OK);
  EXPECT_EQ(name, ZORUnicodeString("Default"));
  // The representation name read above is also the name under which the instance finds its shape.
  EXPECT_EQ(i1->GetLinkable("Default"), i1->GetShapeObject());
  // An unloaded instance has no geometry object.
  zhost::SetUnloaded(i2);
  EXPECT_EQ(i2->GetShapeObject(), nullptr);
  EXPECT_EQ(i2->GetShapeStatus(-1), 0);
  // Unloading belongs to the instance: i2 loses the measure interface while i1, which shows the
  // same part, keeps it.
  EXPECT_FALSE(Q<ZORISiMeasureOperations>(As<ZORIProduct>(i2)));
  EXPECT_TRUE(Q<ZORISiMeasureOperations>(As<ZORIProduct>(i1)));
  // Work modes.
  ZORString mode;
  EXPECT_EQ(ZORPrdWorkModeServices::CurrentWorkMode(mode, i1), S_OK);
  EXPECT_EQ(mode, ZORString("EditMode"));
  zhost::SetWorkMode(i1, "VisuMode");
  // mode still holds "EditMode" from the first call, so the new text shows that the call wrote it.
  ZORPrdWorkModeServices::CurrentWorkMode(mode, i1);
  EXPECT_EQ(mode, ZORString("VisuMode"));
  zhost::Inject("product.workMode", zhost::Fail, i1);
  EXPECT_EQ(ZORPrdWorkModeServices::CurrentWorkMode(mode, i1), E_FAIL);
}

TEST_F(ModelTest, AbsolutePositionsComposeFromTheRoot) {
  ZORDocument* partDoc = Doc("ZORPart");
  ZORDocument* prodDoc = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(prodDoc);
  // The first nine numbers are the rotation row by row, here the identity, and the last three the
  // shift, here 50 along z.
  const double up[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 50};
  ZORProductObject* sub = zhost::AddSubAssembly(root, "Sub", ZORMathTransformation(up));
  ZORProductObject* inst = zhost::AddInstance(sub, partDoc, Quarter());
  ZORMathTransformation t;
  ASSERT_EQ(root->GetAbsPosition(t), S_OK);
  // The root has no father to be placed in, so its position is the identity.
  EXPECT_EQ(t.IsIdentity(), 1);
  ASSERT_EQ(inst->GetAbsPosition(t), S_OK);
  // The part point (1, 2, 3): rotated to (-2, 1, 3), moved by (100, 0, 0) then (0, 0, 50).
  ZORMathPoint p = t * ZORMathPoint(1, 2, 3);
  EXPECT_DOUBLE_EQ(p.GetX(), 98.0);
  EXPECT_DOUBLE_EQ(p.GetY(), 1.0);
  EXPECT_DOUBLE_EQ(p.GetZ(), 53.0);
  zhost::Inject("movable.absPosition", zhost::Fail, inst);
  EXPECT_EQ(inst->GetAbsPosition(t), E_FAIL);
  // t held the instance's position from the successful call; a failure must put the identity back
  // and not leave the old value.
  EXPECT_EQ(t.IsIdentity(), 1);
}

TEST_F(ModelTest, PathsAndSearchFromTheLeaf) {
  ZORDocument* partDoc = Doc("ZORPart");
  ZORFeatureObject* pad = zhost::AddPad(zhost::MainBody(partDoc), Box(0, 0, 0, 10, 10, 10));
  ZORDocument* prodDoc = Doc("ZORProduct");
  ZORProductObject* inst = zhost::AddInstance(zhost::RootProduct(prodDoc), partDoc);
  // Holds a reference until the end of the test; the paths below take their own.
  ZORBRepElement* face = zhost::Face(pad, 3);
  ASSERT_NE(face, nullptr);
  ZORPathElement* path = zhost::PathTo(face, {inst});
  ASSERT_NE(path, nullptr);
  // The levels run from root product to face. "Part1" appears once because the instance leads
  // straight to the part, and the part's own root product is not a level of this path.
  EXPECT_EQ(Aliases(path), (std::vector<std::string>{"Product1", "Part1.1", "Part1", "PartBody",
                                                     "Pad.1", "Face.3"}));
  struct Row {
    const char* search;
    ZORBaseUnknown* expected;
  };
  const Row rows[] = {
      {"ZORIProduct", inst},  // the nearest instance, not the root
      {"ZORISpecObject", pad},  // sub-elements are not features
      {"ZORIPrtPart", zhost::PartOf(partDoc)},
      {"ZORIMeasurablePlane", face},
      {"MechanicalTool", zhost::MainBody(partDoc)},  // a kind name
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.search);
    void* out = nullptr;
    // The search tries the face first and climbs. For ZORIProduct it passes Face.3, Pad.1,
    // PartBody and Part1 before Part1.1 answers, so the root Product1 is never reached.
    ASSERT_EQ(path->SearchObject(row.search, &out), S_OK);
    // Every interface shares the object's one base, so the identity compares.
    ZORBaseUnknown* found = nullptr;
    // The void pointer must be cast back to the interface that was searched for before it is
    // converted to the common base; a new interface row needs its own branch here.
    if (std::strcmp(row.search, "ZORIProduct") == 0) found = static_cast<ZORIProduct*>(out);
    else if (std::strcmp(row.search, "ZORISpecObject") == 0) found = static_cast<ZORISpecObject*>(out);
    else if (std::strcmp(row.search, "ZORIPrtPart") == 0) found = static_cast<ZORIPrtPart*>(out);
    else if (std::strcmp(row.search, "ZORIMeasurablePlane") == 0) found = static_cast<ZORIMeasurablePlane*>(out);
    else found = static_cast<ZORBaseUnknown*>(out);
    EXPECT_TRUE(ZORIsSameObject(found, row.expected));
    found->Release();
  }
  path->Release();
  // Part-document path starts at the part's root product; the in-part pick at the part.
  path = zhost::PathTo(face);
  EXPECT_EQ(Aliases(path), (std::vector<std::string>{"Part1", "Part1", "PartBody", "Pad.1", "Face.3"}));
  path->Release();
  path = zhost::PathInActivePart(pad);
  EXPECT_EQ(Aliases(path), (std::vector<std::string>{"Part1", "PartBody", "Pad.1"}));
  path->Release();
  // The element's current full path.
  ZORVar<ZORIBuildPath> build(static_cast<ZORBaseUnknown*>(As<ZORIBuildPath>(face)));
  ZORPathElement* full = nullptr;
  ASSERT_EQ(build->BuildFullPath(nullptr, full), S_OK);
  // With null as the first argument the path stays in the part document, giving the same five
  // levels as PathTo(face) above, even though an instance of the part exists.
  EXPECT_EQ(full->GetSize(), 5);
  full->Release();
  // An instance that does not show the leaf's part gives no path.
  ZORDocument* other = Doc("ZORPart");
  ZORProductObject* wrong = zhost::AddInstance(zhost::RootProduct(prodDoc), other);
  EXPECT_EQ(zhost::PathTo(face, {wrong}), nullptr);
  face->Release();
}

TEST_F(ModelTest, AliasesThroughBothInterfaces) {
  ZORDocument* partDoc = Doc("ZORPart");
  ZORPartObject* part = zhost::PartOf(partDoc);
  ZORBodyObject* body2 = zhost::AddBody(part);
  ZORBodyObject* set = zhost::AddBody(part, "HybridBody");
  ZORFeatureObject* pad1 = zhost::AddPad(zhost::MainBody(partDoc), Box(0, 0, 0, 1, 1, 1));
  ZORFeatureObject* pad2 = zhost::AddPad(body2, Box(5, 0, 0, 1, 1, 1));
  ZORBRepElement* edge = zhost::Edge(pad1, 2);
  struct Row {
    ZORModelObject* object;
    const char* alias;
  };
  // Numbers run per kind over the whole part: the main body counts as the first body, so the next
  // is Body.2, while the geometrical set starts at 1. Pad.2 is the only pad of its body and still
  // follows Pad.1.
  for (const Row& row : {Row{part, "Part1"}, Row{zhost::MainBody(partDoc), "PartBody"},
                         Row{body2, "Body.2"}, Row{set, "Geometrical Set.1"}, Row{pad1, "Pad.1"},
                         Row{pad2, "Pad.2"}, Row{edge, "Edge.2"}}) {
    SCOPED_TRACE(row.alias);
    ZORVar<ZORIAlias> alias(static_cast<ZORILinkableObject*>(row.object));
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->GetAlias(), ZORUnicodeString(row.alias));
    EXPECT_EQ(row.object->GetAlias(), ZORUnicodeString(row.alias));
  }
  // Same sub-element while it lives.
  ZORBRepElement* again = zhost::Edge(pad1, 2);
  // Asking again gives the same object with one more reference, so both pointers have to be
  // released.
  EXPECT_EQ(again, edge);
  again->Release();
  edge->Release();
  EXPECT_EQ(zhost::Face(pad1, 7), nullptr);  // a box has six faces
  // Bodies in tree order; direct results.
  ZORListValZORBaseUnknown_var bodies;
  ASSERT_EQ(part->GetAllBodies(" ", bodies), S_OK);
  ASSERT_EQ(bodies.Size(), 3);
  EXPECT_TRUE(ZORIsSameObject(bodies[3], As<ZORIBodyRequest>(set)));
  ZORListValZORBaseUnknown_var results;
  ASSERT_EQ(body2->GetResults(" ", results), S_OK);
  ASSERT_EQ(results.Size(), 1);
  // The body names itself as its result, not the pad inside it.
  EXPECT_TRUE(ZORIsSameObject(results[1], As<ZORIBodyRequest>(body2)));
  // The document of a feature, null once the document is closed.
  EXPECT_EQ(pad1->GetDocument(), partDoc);
  // Keeps the pad alive past the closing of its document, so that it can still be asked
  // afterwards.
  pad1->AddRef();
  zhost::CloseDocument(partDoc);
  // The fixture would otherwise close the same document a second time at teardown.
  docs_.clear();
  EXPECT_EQ(pad1->GetDocument(), nullptr);
  // Must come before teardown, where a pad still alive would upset the live-object count.
  pad1->Release();
}

TEST_F(ModelTest, MaterialsAndEffectiveDensity) {
  ZORDocument* partDoc = Doc("ZORPart");
  ZORPartObject* part = zhost::PartOf(partDoc);
  ZORBodyObject* main = zhost::MainBody(partDoc);
  ZORBodyObject* body2 = zhost::AddBody(part);
  ZORVar<ZORIMaterialSupport> support(As<ZORIBodyRequest>(main));
  ASSERT_TRUE(support);
  EXPECT_EQ(support->GetAppliedMaterial(), nullptr);
  // Without a material there is no density to give, so the interface itself is not found; body2
  // answers it below once it has a material.
  EXPECT_FALSE(Q<ZORIDensity>(As<ZORIBodyRequest>(main)));
  EXPECT_DOUBLE_EQ(main->EffectiveDensity(), -1.0);  // the default applies
  zhost::SetMaterial(part, 2700.0);
  zhost::SetMaterial(body2, 7800.0);
  // The main body has no material of its own and takes the part's 2700, while body2's own 7800
  // goes before the part's.
  EXPECT_DOUBLE_EQ(main->EffectiveDensity(), 2700.0);  // body -> part
  EXPECT_DOUBLE_EQ(body2->EffectiveDensity(), 7800.0);
  ZORVar<ZORIDensity> density(As<ZORIBodyRequest>(body2));
  ASSERT_TRUE(density);
  double d = 0;
  EXPECT_EQ(density->GetDensity(d), S_OK);
  EXPECT_DOUBLE_EQ(d, 7800.0);
  ZORVar<ZORIMaterialSupport> support2(As<ZORIBodyRequest>(body2));
  int which = 1;
  ZORBaseUnknown* material = nullptr;
  ASSERT_EQ(support2->GetMaterial(&which, material), S_OK);
  ASSERT_NE(material, nullptr);
  // GetMaterial gives a reference, released below; GetAppliedMaterial only lends the same object.
  EXPECT_EQ(material, support2->GetAppliedMaterial());
  material->Release();
  zhost::Inject("material.density", zhost::Fail);
  EXPECT_EQ(density->GetDensity(d), E_FAIL);
  // d held 7800 from the successful call, so 0 shows that the failure cleared it.
  EXPECT_EQ(d, 0.0);
}

TEST_F(ModelTest, MeasurablesOfFeaturesAndSubElements) {
  ZORDocument* partDoc = Doc("ZORPart");
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(partDoc), "HybridBody");
  ZORPolyGeometry pt, line, wire;
  zhost::geom::PointAt({1, 2, 3}, pt);
  const zhost::geom::Vec3 seg[] = {{0, 0, 0}, {0, 0, 5}};
  zhost::geom::Wire(seg, line);
  const zhost::geom::Vec3 poly[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  zhost::geom::Wire(poly, wire);
  // The geometry is moved into the feature; pt, line and wire must not be read after these calls.
  ZORFeatureObject* point = zhost::AddFeature(set, "Point", std::move(pt));
  ZORFeatureObject* ln = zhost::AddFeature(set, "Line", std::move(line));
  ZORFeatureObject* wr = zhost::AddFeature(set, "Wire", std::move(wire));
  ZORFeatureObject* pad = zhost::AddPad(zhost::MainBody(partDoc), Box(0, 0, 0, 10, 20, 30));
  ZORFeatureObject* axis = zhost::AddAxisSystem(set, ZORMathAxis());
  struct Row {
    ZORModelObject* object;
    int kind;
  };
  // The main body answers the same kind as the pad it holds, whereas the set keeps a kind of its
  // own whatever lies in it.
  for (const Row& row : {Row{zhost::PartOf(partDoc), 2}, Row{zhost::MainBody(partDoc), 5},
                         Row{set, 7}, Row{point, 11}, Row{ln, 8}, Row{wr, 10}, Row{pad, 5},
                         Row{axis, 1}}) {
    SCOPED_TRACE(row.object->AliasText());
    int kind = 0;
    EXPECT_EQ(row.object->GetMeasurableKind(kind), S_OK);
    EXPECT_EQ(kind, row.kind);
    // Points, lines, wires and axis systems are neither surfaces nor volumes.
    if (row.kind == 11 || row.kind == 8 || row.kind == 10 || row.kind == 1) {
      // The downcast is valid because the rows with these four kinds hold feature objects. A part
      // or body given one of these kinds would make it undefined.
      ZORVar<ZORISiMeasureOperations> ops(static_cast<ZORISpecObject*>(static_cast<ZORFeatureObject*>(row.object)));
      ASSERT_TRUE(ops);
      EXPECT_EQ(ops->IsSurface() + ops->IsVolume() + ops->IsCompound(), 0);
    }
  }
  ZORMathPoint p;
  EXPECT_EQ(point->GetPoint(p), S_OK);
  EXPECT_EQ(p.GetZ(), 3.0);
  ZORMathVector dir;
  EXPECT_EQ(ln->GetDirection(dir), S_OK);
  // The direction has unit length: the segment from (0, 0, 0) to (0, 0, 5) gives z = 1, not 5.
  EXPECT_DOUBLE_EQ(dir.GetZ(), 1.0);
  // A face of the box is planar: the plane z = 30 for the top face, say.
  ZORBRepElement* face = zhost::Face(pad, 1);
  int kind = 0;
  face->GetMeasurableKind(kind);
  EXPECT_EQ(kind, 3);
  ZORMathPlane plane;
  ASSERT_EQ(face->GetPlane(plane), S_OK);
  ZORMathVector n = plane.GetNormal();
  EXPECT_NEAR(n.Norm(), 1.0, 1e-12);
  face->Release();
  // Placed in an axis system: the point (1, 2, 3) in the frame turned 90° about z at (10, 0, 0).
  ZORMathAxis frame(ZORMathPoint(10, 0, 0), ZORMathVector(0, 1, 0), ZORMathVector(-1, 0, 0),
                    ZORMathVector(0, 0, 1));
  ZORIMeasurable* placed = nullptr;
  // Gives a new measurable with a reference of its own; the point feature itself stays where it
  // is.
  ASSERT_EQ(point->PlacedIn(frame, placed), S_OK);
  ZORVar<ZORIMeasurablePoint> placedPoint(placed);
  ASSERT_TRUE(placedPoint);
  placedPoint->GetPoint(p);
  // Origin plus coordinates times axes: (10, 0, 0) + 1 * (0, 1, 0) + 2 * (-1, 0, 0) + 3 * (0, 0,
  // 1) = (8, 1, 3).
  EXPECT_DOUBLE_EQ(p.GetX(), 10.0 - 2.0);
  EXPECT_DOUBLE_EQ(p.GetY(), 1.0);
  EXPECT_DOUBLE_EQ(p.GetZ(), 3.0);
  placed->Release();
  zhost::SetMeasurableKind(pad, 9);
  pad->GetMeasurableKind(kind);
  // The kind set by hand replaces the 5 that the pad answered in the table above.
  EXPECT_EQ(kind, 9);
}

TEST_F(ModelTest, RelatedBodyCellsAndReferenceSurface) {
  ZORDocument* partDoc = Doc("ZORPart");
  ZORFeatureObject* pad = zhost::AddPad(zhost::MainBody(partDoc), Box(0, 0, 0, 10, 20, 30));
  ZORListValZORBaseUnknown_var* related = pad->GetRelatedObjects("ZORBody");
  ASSERT_EQ(related->Size(), 1);
  ZORVar<ZORBody> body((*related)[1]);
  // The handle above already holds the body, so the list can go before the body is used.
  delete related;
  ASSERT_TRUE(body);
  EXPECT_FALSE(body->IsNotMeasurable());
  zhost::SetNotMeasurable(pad);
  // The mark is set on the pad after the body was fetched, and the body already held must show it.
  EXPECT_TRUE(body->IsNotMeasurable());
  struct Row {
    int dim;
    int count;
  };
  // A box has one volume, 6 faces, 12 edges and 8 vertices.
  for (const Row& row : {Row{3, 1}, Row{2, 6}, Row{1, 12}, Row{0, 8}}) {
    ZORListPtrZORCell cells;
    body->GetCells(row.dim, cells);
    EXPECT_EQ(cells.Size(), row.count) << row.dim;
    // The list holds plain pointers and releases nothing itself, so each cell is released by hand.
    for (int i = 1; i <= cells.Size(); ++i) cells[i]->Release();
  }
  zhost::Inject("modeler.cells", zhost::Throw, {}, 0, 1);
  ZORListPtrZORCell cells;
  EXPECT_THROW(body->GetCells(2, cells), ZORError);
  // A call that throws must leave nothing in the list, as the caller could not tell which cells to
  // release.
  EXPECT_EQ(cells.Size(), 0);
  ZORRSurObject* rsur = zhost::RSur(pad);
  long padRefs = zhost::RefCount(pad);
  EXPECT_EQ(rsur->GetUnderlyingObject(), static_cast<ZORBaseUnknown*>(As<ZORISpecObject>(pad)));
  EXPECT_EQ(zhost::RefCount(pad), padRefs);  // no reference added
  ZORListPtrZORFace* faces = rsur->GetFaces();
  ASSERT_NE(faces, nullptr);
  EXPECT_EQ(faces->Size(), 6);
  // The caller's reference is the only one on each face, so the loop below ends their lives; it
  // has to run before the list with the pointers is deleted.
  EXPECT_EQ(zhost::RefCount((*faces)[1]), 1);
  for (int i = 1; i <= faces->Size(); ++i) (*faces)[i]->Release();
  delete faces;
  rsur->Release();
}

}  // namespace
