// Measurement operations in SI and the modeler's mass-property operators in
// mm, on the check table of the inertia conventions; granularity, densities,
// names, injection and the surface-results callback.
#include "../product/ModelFixture.h"
#include "legacy/KELDOModel.h"
#include "legacy/ZORLegacyCompound.h"
#include "modeler/ZORDynMassProperties.h"
#include "support/ResultArrays.h"
#include "zhost/Inject.h"

namespace {

// The arrays of a results call and the code it gave.
struct Results : testsupport::ResultArrays {
  // Starts as a failure, so a results call that never ran cannot be taken for a success.
  ZORResult rc = E_FAIL;
};

// Runs the volume query and keeps its code beside the arrays. Tests use a new Results for each
// call, so the values of one query are not mixed with those of another.
void Volume(ZORISiMeasureOperations* ops, Results& r) {
  r.rc = ops->GetVolumeResults(r.areas, r.volumes, r.centres, r.matrices, r.densities, r.names, r.count);
}
// The surface query has no volumes, so that array of r stays as it was.
void Surface(ZORISiMeasureOperations* ops, Results& r) {
  r.rc = ops->GetSurfaceResults(r.areas, r.centres, r.matrices, r.densities, r.names, r.count);
}

// Checks the diagonal with a relative tolerance and expects zeros elsewhere. Zero has no scale of
// its own, so the off-diagonal tolerance is taken from the first diagonal value, which must not be
// 0.
void ExpectDiag(const ZORMath3x3Matrix& m, double a, double b, double c, double rel) {
  EXPECT_NEAR(m.GetCoef(1, 1), a, std::abs(a) * rel);
  EXPECT_NEAR(m.GetCoef(2, 2), b, std::abs(b) * rel);
  EXPECT_NEAR(m.GetCoef(3, 3), c, std::abs(c) * rel);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      if (i != j) {
        EXPECT_NEAR(m.GetCoef(i, j), 0.0, std::abs(a) * rel);
      }
}

// The implicit conversion to the base class picks the operations interface, so tests can query
// parts, instances and features in the same way.
ZORISiMeasureOperations* Ops(ZORSpecModelObject* o) { return o; }

// Box 0..10 x 0..20 x 0..30: V = 6000 mm3, G = (5, 10, 15), Ixx = V(20²+30²)/12 = 650000,
// Iyy = V(10²+30²)/12 = 500000, Izz = V(10²+20²)/12 = 250000 (mm5), area 2·(200+300+600) = 2200.
TEST_F(ModelTest, BoxThroughOperationsAndOperator) {
  ZORDocument* partDoc = Doc("ZORPart");
  ZORFeatureObject* pad = zhost::AddPad(zhost::MainBody(partDoc), Box(0, 0, 0, 10, 20, 30));
  ZORPartObject* part = zhost::PartOf(partDoc);
  EXPECT_EQ(Ops(part)->IsVolume(), 1);
  EXPECT_EQ(Ops(part)->IsSurface(), 0);
  EXPECT_EQ(Ops(part)->IsCompound(), 0);
  Results r;
  Volume(part, r);
  ASSERT_EQ(r.rc, S_OK);
  ASSERT_EQ(r.count, 1);
  // Results are in SI while the model is in mm: volumes scale by 1e-9, areas by 1e-6, centres by
  // 1e-3 and volume inertia, a fifth power of length, by 1e-15.
  EXPECT_NEAR(r.volumes[0], 6000e-9, 1e-18);
  EXPECT_NEAR(r.areas[0], 2200e-6, 1e-15);
  EXPECT_NEAR(r.centres[0].GetX(), 0.005, 1e-15);
  EXPECT_NEAR(r.centres[0].GetY(), 0.010, 1e-15);
  EXPECT_NEAR(r.centres[0].GetZ(), 0.015, 1e-15);
  ExpectDiag(r.matrices[0], 650000e-15, 500000e-15, 250000e-15, 1e-12);
  // No material is set, so this is the default volume density. The inertia above is purely
  // geometric and does not contain it.
  EXPECT_EQ(r.densities[0], 1000.0);
  EXPECT_EQ(r.names[0], ZORUnicodeString("PartBody"));  // granularity 1: the body's alias
  // The 3-D operator in mm.
  ZORListValZORBaseUnknown_var* related = pad->GetRelatedObjects("ZORBody");
  ZORVar<ZORBody> body((*related)[1]);
  delete related;
  ZORTopData data;
  ZORDynMassProperties3D* op = ZORDynCreateMassProperties3D(&data, body);
  ASSERT_NE(op, nullptr);
  // The operator works in the model's own unit, so the same box gives 6000 and 2200 without the SI
  // factors.
  EXPECT_NEAR(op->GetVolume(), 6000.0, 1e-9);
  EXPECT_NEAR(op->GetArea(), 2200.0, 1e-9);
  EXPECT_NEAR(op->GetCenterOfGravity().GetY(), 10.0, 1e-12);
  ExpectDiag(op->GetInertiaMatrix(), 650000.0, 500000.0, 250000.0, 1e-12);
  delete op;
  // Makes the factory answer null, although the same arguments worked before.
  zhost::Inject("modeler.create3D", zhost::Null);
  EXPECT_EQ(ZORDynCreateMassProperties3D(&data, body), nullptr);
  EXPECT_EQ(ZORDynCreateMassProperties3D(&data, nullptr), nullptr);
}

// The box in an instance turned 90° about z and moved (100, 0, 0): G = (90, 5, 15) mm,
// J = diag(500000, 650000, 250000) mm5, through the product with its absolute position.
TEST_F(ModelTest, RotatedPlacedBoxThroughProduct) {
  ZORDocument* partDoc = Doc("ZORPart");
  zhost::AddPad(zhost::MainBody(partDoc), Box(0, 0, 0, 10, 20, 30));
  ZORDocument* prodDoc = Doc("ZORProduct");
  ZORProductObject* inst = zhost::AddInstance(zhost::RootProduct(prodDoc), partDoc, Quarter());
  ZORMathTransformation t;
  ASSERT_EQ(inst->GetAbsPosition(t), S_OK);
  // The instance is measured where it stands in the product only because its absolute position is
  // handed over here. The box centre (5, 10, 15) turns to (-10, 5, 15) and moves by 100 to (90, 5,
  // 15).
  ASSERT_EQ(Ops(inst)->SetPositioning(t), S_OK);
  ASSERT_EQ(Ops(inst)->SetGranularity(0), S_OK);
  Results r;
  Volume(inst, r);
  ASSERT_EQ(r.count, 1);
  EXPECT_NEAR(r.centres[0].GetX(), 0.090, 1e-15);
  EXPECT_NEAR(r.centres[0].GetY(), 0.005, 1e-15);
  EXPECT_NEAR(r.centres[0].GetZ(), 0.015, 1e-15);
  // The quarter turn about z swaps the moments about x and y and leaves the one about z.
  ExpectDiag(r.matrices[0], 500000e-15, 650000e-15, 250000e-15, 1e-12);
  EXPECT_EQ(r.names[0], ZORUnicodeString("Part1.1"));  // granularity 0: the object's alias
}

// L-prism 0..20x0..10 ∪ 0..10x10..20, height 10: V = 3000, G = (25/3, 25/3, 5);
// Ixx = Iyy = 116666.67, Izz = 183333.33 and the (2,1) coefficient -∫xy dV = +33333.33 (mm5).
TEST_F(ModelTest, LPrismOffDiagonalSign) {
  ZORDocument* partDoc = Doc("ZORPart");
  // The six corners in order round the outline; the prism extends it by 10 along z.
  const zhost::geom::Point2 l[] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Prism(l, 10, g), S_OK);
  // g is moved into the feature and must not be read afterwards.
  zhost::AddPad(zhost::MainBody(partDoc), std::move(g));
  Results r;
  Volume(zhost::PartOf(partDoc), r);
  ASSERT_EQ(r.count, 1);
  EXPECT_NEAR(r.volumes[0], 3000e-9, 1e-18);
  // The 20 x 10 part has area 200 and centre x = 10, the 10 x 10 part area 100 and centre x = 5:
  // (2000 + 500) / 300 = 25/3.
  EXPECT_NEAR(r.centres[0].GetX(), 25.0 / 3 * 1e-3, 1e-15);
  const ZORMath3x3Matrix& m = r.matrices[0];
  EXPECT_NEAR(m.GetCoef(1, 1), 350000.0 / 3 * 1e-15, 1e-22);
  EXPECT_NEAR(m.GetCoef(3, 3), 550000.0 / 3 * 1e-15, 1e-22);
  // About the centre, the two parts give 200·(5/3)·(-10/3) + 100·(-10/3)·(20/3) = -3333.33 mm4,
  // times the height 10 = -33333.33. The matrix stores the negated integral, hence the positive
  // value.
  EXPECT_NEAR(m.GetCoef(2, 1), 100000.0 / 3 * 1e-15, 1e-22);
  EXPECT_NEAR(m.GetCoef(1, 2), 100000.0 / 3 * 1e-15, 1e-22);
}

// Plate 100x100 at z = 0: A = 10000, G = (50, 50, 0), J_A = diag(A·100²/12, same, A·100²/6).
TEST_F(ModelTest, PlateIsASurfaceWithSurfaceDensity) {
  ZORDocument* partDoc = Doc("ZORPart");
  // The plate goes into a body of type HybridBody instead of the main body, and it encloses no
  // volume.
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(partDoc), "HybridBody");
  const zhost::geom::Vec3 sq[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Plate(sq, g), S_OK);
  ZORFeatureObject* plate = zhost::AddFeature(set, "Extrude", std::move(g));
  EXPECT_EQ(Ops(plate)->IsSurface(), 1);
  EXPECT_EQ(Ops(plate)->IsVolume(), 0);
  Results v;
  Volume(plate, v);  // nothing matches
  // A query without a match fails and leaves the count at 0 and the arrays null, so the arrays
  // must not be read before the count is checked.
  EXPECT_EQ(v.rc, E_FAIL);
  EXPECT_EQ(v.count, 0);
  EXPECT_EQ(v.areas, nullptr);
  Results r;
  Surface(plate, r);
  ASSERT_EQ(r.count, 1);
  EXPECT_NEAR(r.areas[0], 0.01, 1e-15);
  EXPECT_NEAR(r.centres[0].GetX(), 0.05, 1e-15);
  // 1e8 is A·100² = 10000·100² in mm4, and 1e-12 takes mm4 to m4.
  ExpectDiag(r.matrices[0], 1e8 / 12 * 1e-12, 1e8 / 12 * 1e-12, 1e8 / 6 * 1e-12, 1e-12);
  // The default surface density, as no material is set yet.
  EXPECT_EQ(r.densities[0], 10.0);
  zhost::SetMaterial(set, 2700.0);
  Results d;
  Surface(plate, d);
  // The material is set on the enclosing body and still reaches the plate. The volume density 2700
  // is turned into a surface density by the factor 0.001, giving 2.7.
  EXPECT_DOUBLE_EQ(d.densities[0], 2.7);
  // The 2-D operator over the faces of a reference surface.
  ZORRSurObject* rsur = zhost::RSur(plate);
  ZORListPtrZORFace* faces = rsur->GetFaces();
  ZORTopData data;
  ZORDynMassProperties2D* op = ZORDynCreateMassProperties2D(&data, faces);
  ASSERT_NE(op, nullptr);
  EXPECT_NEAR(op->GetArea(), 10000.0, 1e-9);
  ExpectDiag(op->GetInertiaMatrix(), 1e8 / 12, 1e8 / 12, 1e8 / 6, 1e-12);
  delete op;
  // Each face in the list carries a reference for the caller. They are released after the operator
  // is deleted and before the list itself goes.
  for (int i = 1; i <= faces->Size(); ++i) (*faces)[i]->Release();
  delete faces;
  rsur->Release();
}

// 20 mm cube: as a skin ∫(y²+z²)dA over the six faces = 2·400·(200/6) + 4·400·(100 + 100/3)
// = 266666.7 mm4; as a solid a⁵/6 = 533333.3 mm5.
TEST_F(ModelTest, CubeAsSkinAndAsSolid) {
  // The cube is centred on the origin, so its centre of gravity is the origin and the moments need
  // no shift.
  ZORDocument* partDoc = Doc("ZORPart");
  ZORFeatureObject* cube = zhost::AddPad(zhost::MainBody(partDoc), Box(-10, -10, -10, 20, 20, 20));
  ZORListValZORBaseUnknown_var* related = cube->GetRelatedObjects("ZORBody");
  ZORVar<ZORBody> body((*related)[1]);
  delete related;
  ZORListPtrZORCell cells;
  // The argument is the dimension of the cells: 2 asks for the faces.
  body->GetCells(2, cells);
  ZORListPtrZORFace faces;
  // The cell is converted to its face interface by a temporary handle that ends with the
  // statement. The references in cells are therefore released only after the skin operator is
  // deleted.
  for (int i = 1; i <= cells.Size(); ++i) faces.Append(ZORVar<ZORFace>(cells[i]));
  ZORTopData data;
  ZORDynMassProperties2D* skin = ZORDynCreateMassProperties2D(&data, &faces);
  ASSERT_NE(skin, nullptr);
  EXPECT_NEAR(skin->GetInertiaMatrix().GetCoef(1, 1), 800000.0 / 3, 1e-6);
  delete skin;
  for (int i = 1; i <= cells.Size(); ++i) cells[i]->Release();
  ZORDynMassProperties3D* solid = ZORDynCreateMassProperties3D(&data, body);
  EXPECT_NEAR(solid->GetInertiaMatrix().GetCoef(1, 1), 1600000.0 / 3, 1e-6);
  delete solid;
  ZORListPtrZORFace empty;
  // No faces means no operator, just as with a null body for the solid.
  EXPECT_EQ(ZORDynCreateMassProperties2D(&data, &empty), nullptr);
}

TEST_F(ModelTest, GranularityDensitiesAndNames) {
  ZORDocument* partDoc = Doc("ZORPart");
  ZORPartObject* part = zhost::PartOf(partDoc);
  zhost::AddPad(zhost::MainBody(partDoc), Box(0, 0, 0, 10, 10, 10));
  ZORBodyObject* body2 = zhost::AddBody(part);
  zhost::AddPad(body2, Box(20, 0, 0, 10, 10, 20));
  ZORBodyObject* set = zhost::AddBody(part, "HybridBody");
  // A single triangle, which gives the set geometry but no volume.
  const zhost::geom::Vec3 sq[] = {{0, 0, 50}, {1, 0, 50}, {1, 1, 50}};
  ZORPolyGeometry tri;
  zhost::geom::Plate(sq, tri);
  zhost::AddFeature(set, "Extrude", std::move(tri));
  // The part and its second body get different materials. The main body has none and takes the
  // part's 2700, while the second body's own 7800 goes before it.
  zhost::SetMaterial(part, 2700.0);
  zhost::SetMaterial(body2, 7800.0);
  Results all;
  Volume(part, all);
  ASSERT_EQ(all.count, 2);  // the set holds no closed shell
  EXPECT_EQ(all.names[0], ZORUnicodeString("PartBody"));
  EXPECT_EQ(all.names[1], ZORUnicodeString("Body.2"));
  EXPECT_DOUBLE_EQ(all.densities[0], 2700.0);  // body -> part
  EXPECT_DOUBLE_EQ(all.densities[1], 7800.0);
  EXPECT_NEAR(all.volumes[1], 2000e-9, 1e-18);
  // With granularity 0 the part gives a single result under its own alias. Its volume is 1000 mm3,
  // that of the main body alone, not the 3000 of both bodies.
  Ops(part)->SetGranularity(0);
  Results main;
  Volume(part, main);
  ASSERT_EQ(main.count, 1);
  EXPECT_EQ(main.names[0], ZORUnicodeString("Part1"));
  EXPECT_NEAR(main.volumes[0], 1000e-9, 1e-18);
}

TEST_F(ModelTest, InjectedFailuresCodesAndCallback) {
  ZORDocument* partDoc = Doc("ZORPart");
  zhost::AddPad(zhost::MainBody(partDoc), Box(0, 0, 0, 10, 10, 10));
  ZORPartObject* part = zhost::PartOf(partDoc);
  // The result code is replaced by 0, yet no results are delivered. A caller that looks only at
  // the code would go on to read null arrays, so the count matters too.
  zhost::Inject("ops.volumeResults", zhost::Code(0), part, 0, 1);
  Results code;
  Volume(part, code);
  EXPECT_EQ(code.rc, 0);
  EXPECT_EQ(code.count, 0);
  EXPECT_EQ(code.areas, nullptr);
  zhost::Inject("ops.volumeResults", zhost::Fail, part, 0, 1);
  Results fail;
  Volume(part, fail);
  EXPECT_EQ(fail.rc, E_FAIL);
  // The injection acts on one call: the first IsVolume throws, the next one answers as usual.
  zhost::Inject("ops.query", zhost::Throw, part, 0, 1);
  EXPECT_THROW(Ops(part)->IsVolume(), ZORError);
  EXPECT_EQ(Ops(part)->IsVolume(), 1);
  // The surface-results callback runs with the measured object; an escaping error is counted.
  int calls = 0;
  // The callback holds calls by reference, so it is removed again before this function ends.
  zhost::OnSurfaceResults([&](ZORBaseUnknown* o) {
    ++calls;
    EXPECT_EQ(ZORIdentityOf(o), &static_cast<ZORBaseUnknown&>(*part));
    throw ZORError("from the callback");
  });
  Results s;
  // The error thrown in the callback does not reach this call; the results are delivered all the
  // same.
  Surface(part, s);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.count, 1);  // a solid's faces still measure as a surface
  EXPECT_EQ(zhost::Errors().escaped, 1);
  zhost::OnSurfaceResults({});
  // Tells the fixture that one escaped error belongs to this test.
  expectedEscaped_ = 1;
}

TEST_F(ModelTest, LegacyCompoundPlacementAndKind) {
  KELDOModel* model = zhost::NewLegacyModel();
  // Nine matrix values, here the identity, then the translation (5, 6, 7), in the same order as
  // the twelve-value form of a transformation.
  const double placement[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 6, 7};
  ZORLegacyCompound* compound = zhost::NewLegacyCompound(model, placement, Box(0, 0, 0, 1, 1, 1));
  EXPECT_EQ(compound->IsCompound(), 1);
  EXPECT_EQ(compound->IsVolume(), 0);
  EXPECT_EQ(compound->IsSurface(), 0);
  // The compound does not offer the spec object interface, so the handle stays empty.
  EXPECT_FALSE(ZORVar<ZORISpecObject>(As<ZORImplementationKELDO>(compound)));
  KELDOEntity* entity = GetKELDOEntity(compound);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->IsOfModel(model), 1);
  // Index 2 leads to the twelve placement values, so the translation starts at slot 9. Index 1
  // gives null for this entity.
  double* values = adresc(GetJele(entity), 2);
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values[9], 5.0);
  EXPECT_EQ(values[11], 7.0);
  EXPECT_EQ(adresc(GetJele(entity), 1), nullptr);
  // The same lookup that succeeded above now gives null, as a caller must expect.
  zhost::Inject("legacy.adresc", zhost::Null, {}, 0, 1);
  EXPECT_EQ(adresc(GetJele(entity), 2), nullptr);
  model->volumeDensity = 7.8;
  // Start values that differ from each expected result, so an output left unwritten is noticed.
  double s = -1, v = -1;
  int error = -1;
  EXPECT_EQ(GetDensity(model, s, v, error), 0);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(v, 7.8);
  // The compound was made in the model and is released before it.
  compound->Release();
  model->Release();
}

}  // namespace
