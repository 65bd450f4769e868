// Document files of product documents: the instances name the files of the
// part documents they show, a load opens those documents again, and links of
// measures into them find the reloaded objects.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "feature/LifeCycleObject.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORMeasureObjects.h"
#include "modeler/ZORPolyShapes.h"
#include "path/ZORPathElement.h"
#include "host/testsupport/DocumentFileText.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Features.h"
#include "zhost/LiveObjects.h"
#include "zhost/OpenDocuments.h"
#include "zhost/Session.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ReadAll;
using testsupport::Reseal;
using testsupport::WriteAll;

// Only the first occurrence is replaced. When `from` does not occur, the test fails and the text
// comes back unchanged, so a damage case cannot quietly go on testing an undamaged file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // The expectation above does not stop the function, and replace() with npos as its position
  // would throw std::out_of_range.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

ZORMathTransformation Placement(double x, double y, double z) {
  // A quarter turn about z, then the translation.
  const double c[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, x, y, z};
  // The order is the one GetCoef gives back: the rotation row by row in c[0] to c[8], then the
  // translation in c[9] to c[11]. Placement(0, 50, 0) therefore reads {0,-1,0, 1,0,0, 0,0,1,
  // 0,50,0}.
  return ZORMathTransformation(c);
}

// Only the x of the base point varies. The tests use 0, 40, 50 and 100 so that boxes added later
// differ from the ones made in SetUp.
ZORPolyGeometry Box(double x0, double dx, double dy, double dz) {
  ZORPolyGeometry g;
  EXPECT_EQ(zhost::geom::Box({x0, 0, 0}, dx, dy, dz, g), S_OK);
  return g;
}

// Lists a path from its top element down to its leaf. Each element is reduced to its identity
// pointer, so the result can be compared with == whatever interface the path stored. The walk
// moves the path's own cursor, and nothing is released here: treat the pointers as borrowed.
std::vector<ZORBaseUnknown*> Elements(ZORPathElement* path) {
  std::vector<ZORBaseUnknown*> out;
  // Rewinding first makes the result independent of earlier walks over the same path.
  path->InitToTopElement();
  while (ZORBaseUnknown* e = path->NextChildElement())
    out.push_back(ZORIdentityOf(e));
  return out;
}

// Selection `which` of a generic measure, as a path held by the caller.
ZORPathElement_var SelectionOf(ZORGenericMeasureObject* m, int which) {
  // The handle takes its own reference before the creation reference is dropped. Releasing first
  // would destroy the path while it is still needed.
  auto* p = new ZORPathElement();
  ZORPathElement_var held(p);
  p->Release();
  EXPECT_NE(m, nullptr);
  // A null measure has already failed the test; the caller still gets a path, just an empty one.
  if (m) {
    EXPECT_EQ(m->GetSelection(which, p), S_OK);
  }
  return held;
}

// Null when k is past the end or the child is not a product. `p` itself must not be null.
ZORProductObject* Child(ZORProductObject* p, std::size_t k) {
  return k < p->Children().size() ? dynamic_cast<ZORProductObject*>(p->Children()[k]) : nullptr;
}

// `body` counts the part's children and `k` the children of that body. In these tests body 0 is
// the main body, so FeatureOf(part, 0, 0) is the first pad. A null part or an index past the end
// gives null.
ZORFeatureObject* FeatureOf(ZORPartObject* part, std::size_t body, std::size_t k) {
  if (!part || body >= part->Children().size()) return nullptr;
  ZORModelObject* b = part->Children()[body];
  return k < b->Children().size() ? dynamic_cast<ZORFeatureObject*>(b->Children()[k]) : nullptr;
}

} // namespace

// SetUp builds two parts and a product that shows them, with one measure selecting into both.
// Tests save the three documents, close some or all of them, load the product file and compare.
// Once a document is closed, the member pointers into it must not be used again; take the objects
// from the loaded document instead. TearDown closes what is still open and checks that no object
// outlives the test.
class ProductFileTest : public ::testing::Test {
public:
  void SetUp() override {
    // Taken before any document exists, so TearDown can demand the same number. session_ is
    // constructed earlier and destroyed after TearDown, so its own objects are on both sides of
    // the comparison.
    live_ = zhost::LiveObjects();
    // The process id keeps test processes running side by side out of each other's folder;
    // remove_all then clears what an earlier run with the same id may have left.
    dir_ = fs::temp_directory_path() / ("zor_prodfile_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "parts");
    partA_ = zhost::NewDocument("ZORPart");
    padA_ = zhost::AddPad(zhost::MainBody(partA_), Box(0, 10, 20, 30));
    partB_ = zhost::NewDocument("ZORPart");
    padB_ = zhost::AddPad(zhost::MainBody(partB_), Box(0, 10, 10, 10));
    product_ = zhost::NewDocument("ZORProduct");
    root_ = zhost::RootProduct(product_);
    // Part A twice at the top, part B inside a sub-assembly.
    instA1_ = zhost::AddInstance(root_, partA_);
    instA2_ = zhost::AddInstance(root_, partA_, Placement(0, 50, 0));
    // Sub and the instance inside it both carry a turn and a shift, so an absolute position comes
    // out right only if the two are combined in the right order.
    sub_ = zhost::AddSubAssembly(root_, "Sub", Placement(0, 0, 100));
    instB_ = zhost::AddInstance(sub_, partB_, Placement(7, 8, 9));
    zhost::SetMaterial(instB_, 7800.0);
    measure_ = dynamic_cast<ZORGenericMeasureObject*>(zhost::NewMeasure(product_, "MEASURE"));
    ASSERT_NE(measure_, nullptr);
    // Face() hands over a reference. It is released once the path has been built and given to the
    // measure.
    ZORBRepElement* face = zhost::Face(padB_, 2);
    // Only the instances below the root are named. The finished path also holds the root at the
    // top and the part and body between the instance and the pad, as the first test spells out.
    Select(1, zhost::PathTo(face, {sub_, instB_}));
    face->Release();
    // Selected through the second instance of part A. A load that confused the two instances of
    // the same part would give a path through the first one.
    Select(2, zhost::PathTo(padA_, {instA2_}));
  }
  void TearDown() override {
    // Closing has to come before the count. For a test that closed everything itself the loop has
    // nothing to do.
    CloseAll();
    fs::remove_all(dir_);
    EXPECT_EQ(zhost::Errors().escaped, 0);
    EXPECT_EQ(zhost::LiveObjects(), live_);
    if (zhost::LiveObjects() != live_)
      for (const auto& [name, n] : zhost::LiveObjectsByClass())
        ADD_FAILURE() << name << " " << n;
  }
  // Takes over the caller's reference to the path and releases it after the measure has it, so the
  // result of PathTo can be passed straight in.
  void Select(int which, ZORPathElement* path) {
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(measure_->SetSelection(which, path), S_OK);
    path->Release();
  }
  static void CloseAll() {
    // This is a copy of the list, because closing a document changes the list itself.
    std::vector<ZORDocument*> open = zhost::OpenDocuments();
    // Newest first: a product is listed after the parts it shows, so it goes before them.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      zhost::CloseDocument(*it);
  }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  // A failed ASSERT leaves only this helper, not the calling test, which goes on after the failure
  // is recorded.
  void Save(ZORDocument* doc, const std::string& name) {
    std::string message;
    ASSERT_EQ(zhost::SaveDocument(doc, File(name), &message), S_OK) << message;
  }
  // The order matters: the product's save is refused while a part it shows has no file, so both
  // parts are written first.
  void SaveAll() {
    std::string message;
    ASSERT_EQ(zhost::SaveDocument(partA_, File("parts/A.zdoc"), &message), S_OK) << message;
    ASSERT_EQ(zhost::SaveDocument(partB_, File("B.zdoc"), &message), S_OK) << message;
    ASSERT_EQ(zhost::SaveDocument(product_, File("P.zdoc"), &message), S_OK) << message;
  }
  // After a failed load this returns whatever the load left in `loaded`, so callers check for null
  // before going on.
  ZORDocument* LoadProduct() {
    std::string message;
    ZORDocument* loaded = nullptr;
    EXPECT_EQ(zhost::LoadDocument(File("P.zdoc"), loaded, &message), S_OK) << message;
    return loaded;
  }
  // The first member of the document's measure container, or null when there is no document, no
  // container, no member or a member of another kind. SetUp makes just one measure in the product,
  // so index 0 is that one.
  static ZORGenericMeasureObject* MeasureOf(ZORDocument* doc) {
    ZORMeasureContainerObject* c = doc ? doc->MeasureContainer() : nullptr;
    return c && !c->Members().empty() ? dynamic_cast<ZORGenericMeasureObject*>(c->Members()[0])
                                      : nullptr;
  }

  long live_ = 0;
  zhost::Session session_;
  fs::path dir_;
  ZORDocument* partA_ = nullptr;
  ZORDocument* partB_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORFeatureObject* padA_ = nullptr;
  ZORFeatureObject* padB_ = nullptr;
  ZORProductObject* root_ = nullptr;
  ZORProductObject* instA1_ = nullptr;
  ZORProductObject* instA2_ = nullptr;
  ZORProductObject* sub_ = nullptr;
  ZORProductObject* instB_ = nullptr;
  ZORGenericMeasureObject* measure_ = nullptr;
};

TEST_F(ProductFileTest, StructurePositionsAndSelectionPathsComeBack) {
  SaveAll();
  // Part A lies below the product's folder, part B beside it.
  const std::string text = ReadAll(dir_ / "P.zdoc");
  // The newlines on both sides make the search match a whole line. Part A is shown twice but has a
  // single reference, number 1; part B follows as number 2. File names are relative to the
  // product's folder.
  EXPECT_NE(text.find("\ndocref 1 ZORPart parts/A.zdoc\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\ndocref 2 ZORPart B.zdoc\n"), std::string::npos) << text;
  CloseAll();
  // The count with every document closed; the end of the test must come back to it after the load
  // and a second close.
  const long closed = zhost::LiveObjects();

  ZORDocument* back = LoadProduct();
  ASSERT_NE(back, nullptr);
  // The product and its two part documents, each opened once.
  ASSERT_EQ(zhost::OpenDocuments().size(), 3u);
  // The product ends the list although its load was the one asked for: the parts are opened on the
  // way.
  EXPECT_EQ(zhost::OpenDocuments().back(), back);
  ZORProductObject* root = zhost::RootProduct(back);
  ASSERT_EQ(root->Children().size(), 3u);
  ZORProductObject* a1 = Child(root, 0);
  ZORProductObject* a2 = Child(root, 1);
  ZORProductObject* sub = Child(root, 2);
  ASSERT_TRUE(a1 && a2 && sub);
  ASSERT_EQ(sub->Children().size(), 1u);
  ZORProductObject* b = Child(sub, 0);
  ASSERT_NE(b, nullptr);
  // Instance names carry the name of what is shown and a running number, so part A gives Part1.1
  // and Part1.2.
  EXPECT_EQ(a1->AliasText(), "Part1.1");
  EXPECT_EQ(a2->AliasText(), "Part1.2");
  EXPECT_EQ(sub->AliasText(), "Sub.1");
  EXPECT_EQ(b->AliasText(), "Part2.1");
  // The two instances of part A share the reloaded part and its product.
  ZORPartObject* partA = a1->ShapePart();
  ASSERT_NE(partA, nullptr);
  EXPECT_EQ(a2->ShapePart(), partA);
  EXPECT_EQ(a1->Reference(), a2->Reference());
  EXPECT_EQ(a1->Reference(), partA->RootProduct());
  EXPECT_EQ(sub->ShapePart(), nullptr);
  // A sub-assembly has no document of its own behind it: it shows no part and is its own
  // reference, whereas an instance refers to the root product of the part's document.
  EXPECT_EQ(sub->Reference(), sub);
  ZORDocument* docA = partA->GetDocument();
  ZORDocument* docB = b->ShapePart()->GetDocument();
  ASSERT_TRUE(docA && docB);
  EXPECT_EQ(docA->Name(), "Part1");
  EXPECT_EQ(docB->Name(), "Part2");
  EXPECT_NE(docA, docB);
  // Positions come back exactly; B sits at (7, 8, 9) turned a quarter about z
  // inside Sub, which sits at (0, 0, 100) turned the same way: in the root
  // frame a half turn, and its origin at (0, 0, 100) + Rz(90)(7, 8, 9) =
  // (-8, 7, 109).
  double c[12];
  a2->LocalPosition().GetCoef(c);
  // Compared exactly, since this position is only written and read back.
  const double expectedA2[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, 0, 50, 0};
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(c[k], expectedA2[k]) << k;
  ZORMathTransformation abs;
  // The absolute position is computed from two placements, so rounding is allowed for below.
  ASSERT_EQ(b->GetAbsPosition(abs), S_OK);
  abs.GetCoef(c);
  const double expectedB[12] = {-1, 0, 0, 0, -1, 0, 0, 0, 1, -8, 7, 109};
  for (int k = 0; k < 12; ++k)
    EXPECT_NEAR(c[k], expectedB[k], 1e-12) << k;
  ASSERT_NE(b->Material(), nullptr);
  EXPECT_EQ(b->Material()->Density(), 7800.0);

  // The measure's paths run through the reloaded instances into the
  // reloaded parts, down to the same face.
  ZORGenericMeasureObject* m = MeasureOf(back);
  ASSERT_NE(m, nullptr);
  ZORPathElement_var one = SelectionOf(m, 1), two = SelectionOf(m, 2);
  ZORFeatureObject* padB = FeatureOf(b->ShapePart(), 0, 0);
  ASSERT_NE(padB, nullptr);
  // The comparison is by pointer: asking the reloaded pad for face 2 has to give the very object
  // the path holds. The extra reference is dropped after the comparison.
  ZORBRepElement* face = zhost::Face(padB, 2);
  const std::vector<ZORBaseUnknown*> expectedOne = {
      root, sub, b, b->ShapePart(), b->ShapePart()->MainBody(), padB, face};
  EXPECT_EQ(Elements(one), expectedOne);
  face->Release();
  // Five elements and no sub-assembly: a2 hangs directly under the root, and the selection stops
  // at the pad instead of a face.
  const std::vector<ZORBaseUnknown*> expectedTwo = {root, a2, partA, partA->MainBody(),
                                                    FeatureOf(partA, 0, 0)};
  EXPECT_EQ(Elements(two), expectedTwo);

  // The handles keep the paths alive, and with them objects that the count below must no longer
  // find.
  one = nullptr;
  two = nullptr;
  CloseAll();
  EXPECT_EQ(zhost::LiveObjects(), closed);
}

TEST_F(ProductFileTest, OpenPartDocumentIsUsedInsteadOfASecondCopy) {
  SaveAll();
  // Only the product is closed. Both parts stay open, so partA_, partB_ and padA_ remain valid and
  // can be compared with what the load finds.
  zhost::CloseDocument(product_);
  ZORDocument* back = LoadProduct();
  ASSERT_NE(back, nullptr);
  // A load that opened its own copies of the parts would give five.
  EXPECT_EQ(zhost::OpenDocuments().size(), 3u); // A, B and the new product
  ZORProductObject* root = zhost::RootProduct(back);
  EXPECT_EQ(Child(root, 0)->ShapePart(), zhost::PartOf(partA_));
  EXPECT_EQ(Child(Child(root, 2), 0)->ShapePart(), zhost::PartOf(partB_));
  ZORPathElement_var two = SelectionOf(MeasureOf(back), 2);
  // The leaf is the pad made in SetUp itself, not an equal one read from the file.
  EXPECT_EQ(Elements(two).back(), static_cast<ZORBaseUnknown*>(padA_));
}

// Part B gets a second body holding the selected pad; then a new pad goes
// into its main body, before that body in the tree, and B is saved again. The
// product file still finds the pad it selected, not the object that now
// stands at its old place in the tree.
TEST_F(ProductFileTest, PartSavedAgainAfterAnEditKeepsWhatTheProductSelected) {
  ZORBodyObject* second = zhost::AddBody(zhost::PartOf(partB_));
  ZORFeatureObject* chosen = zhost::AddPad(second, Box(50, 5, 5, 5));
  // Replaces the face that SetUp put into selection 1.
  Select(1, zhost::PathTo(chosen, {sub_, instB_}));
  SaveAll();
  // Added after the product was written, so the product file knows nothing of it. Part B now holds
  // Pad.1 and Pad.3 in the main body and Pad.2, the selected one, in Body.2.
  zhost::AddPad(zhost::MainBody(partB_), Box(100, 1, 1, 1));
  std::string message;
  ASSERT_EQ(zhost::SaveDocument(partB_, File("B.zdoc"), &message), S_OK) << message;
  CloseAll();

  ZORDocument* back = LoadProduct();
  ASSERT_NE(back, nullptr);
  ZORPathElement_var one = SelectionOf(MeasureOf(back), 1);
  std::vector<ZORBaseUnknown*> e = Elements(one);
  // Root, Sub, the instance of B, the part, Body.2 and the pad.
  ASSERT_EQ(e.size(), 6u);
  auto* leaf = dynamic_cast<ZORFeatureObject*>(e.back());
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->AliasText(), "Pad.2");
  EXPECT_EQ(leaf->Father()->AliasText(), "Body.2");
  // Two pads in the main body prove that the load read the part file saved last.
  EXPECT_EQ(zhost::PartOf(leaf->GetDocument())->Children()[0]->Children().size(), 2u);
}

// The id of an object removed before a save is not given again after a
// reload, so that a link written earlier to the removed object reads nothing
// instead of a newer object. Part A's file numbers its root product, part,
// body, pad, measure container and two measures 1 to 7.
TEST_F(ProductFileTest, IdOfARemovedObjectIsNotGivenAgain) {
  zhost::NewMeasure(partA_, "MEASURE");
  ZORSpecFeatureObject* last = zhost::NewMeasure(partA_, "MEASURE");
  Save(partA_, "parts/A.zdoc");
  // The line gives the object's own number, 7, and that of the measure container it belongs to, 5.
  EXPECT_NE(ReadAll(dir_ / "parts/A.zdoc").find("\nobj 7 MEASURE 5 measure\n"), std::string::npos);
  {
    // The inner block ends the handle's life before the next save, so its reference does not keep
    // the removed measure.
    LifeCycleObject_var life(static_cast<ZORBaseUnknown*>(last));
    ASSERT_TRUE(!!life);
    life->remove(0);
  }
  // The highest number among the objects now written is 6. Counting on from there after the reload
  // would give 7 again, so the file has to carry more than its objects' numbers.
  Save(partA_, "parts/A.zdoc");
  CloseAll();
  std::string message;
  ZORDocument* back = nullptr;
  ASSERT_EQ(zhost::LoadDocument(File("parts/A.zdoc"), back, &message), S_OK) << message;
  // Has to become object 8, although no object 7 is in the file.
  zhost::NewMeasure(back, "MEASURE");
  Save(back, "parts/A.zdoc");
  const std::string text = ReadAll(dir_ / "parts/A.zdoc");
  EXPECT_EQ(text.find("\nobj 7 "), std::string::npos) << text;
  EXPECT_NE(text.find("\nobj 8 MEASURE 5 measure\n"), std::string::npos) << text;
}

// Each case prepares the part files in its own way and then saves the product, which must be
// refused with a message naming the reason and without touching the disk.
TEST_F(ProductFileTest, SaveIsRefusedWhileAReferencedFileCannotHoldWhatTheProductNeeds) {
  struct Case {
    const char* name;
    std::function<void(ProductFileTest&)> prepare;
    std::string productFile;
    const char* reason;
  };
  const Case cases[] = {
      {"part never saved", [](ProductFileTest&) {}, "P.zdoc", "is not saved"},
      {"selected pad made after the part's save",
       [](ProductFileTest& t) {
         t.Save(t.partA_, "parts/A.zdoc");
         t.Save(t.partB_, "B.zdoc");
         // The pad exists in the open part but not in A.zdoc. It stays selected in the cases that
         // follow; they save part A again first, so there its file does hold the pad.
         ZORFeatureObject* late = zhost::AddPad(zhost::MainBody(t.partA_), Box(40, 1, 1, 1));
         t.Select(2, zhost::PathTo(late, {t.instA2_}));
       },
       "P.zdoc", "not in its file"},
      {"part file outside the product's folder",
       [](ProductFileTest& t) {
         t.Save(t.partA_, "parts/A.zdoc");
         t.Save(t.partB_, "B.zdoc");
         // The folder exists, so the refusal comes from where the parts lie: seen from product/,
         // both part files could only be reached by going up.
         fs::create_directories(t.dir_ / "product");
       },
       "product/P.zdoc", "not in the folder"},
      {"part file removed since",
       [](ProductFileTest& t) {
         t.Save(t.partA_, "parts/A.zdoc");
         t.Save(t.partB_, "B.zdoc");
         fs::remove(t.dir_ / "B.zdoc");
       },
       "P.zdoc", "is missing"},
      {"product over the part's own file",
       [](ProductFileTest& t) {
         t.Save(t.partA_, "parts/A.zdoc");
         t.Save(t.partB_, "B.zdoc");
       },
       "B.zdoc", "is the file of document Part2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files and remembered paths are cleared together. With only the files gone, a part saved by
    // the previous case would still count as saved somewhere.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "parts");
    partA_->SetFilePath("");
    partB_->SetFilePath("");
    c.prepare(*this);
    // Empty when the target does not exist. Only the last case has a file there, part B's own.
    const std::string before = fs::exists(File(c.productFile)) ? ReadAll(File(c.productFile)) : "";
    std::string message;
    EXPECT_EQ(zhost::SaveDocument(product_, File(c.productFile), &message), E_FAIL);
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    // Nothing written: an existing file is as it was, no temporary file stays.
    if (before.empty()) {
      EXPECT_FALSE(fs::exists(File(c.productFile)));
    } else {
      EXPECT_EQ(ReadAll(File(c.productFile)), before);
    }
    EXPECT_FALSE(fs::exists(File(c.productFile + ".tmp")));
    // A refused save does not give the product a file path, so the next case starts from an
    // unsaved product again.
    EXPECT_EQ(product_->FilePath(), "");
  }
}

TEST_F(ProductFileTest, BrokenReferencesAreRefusedWithNothingLeftOpen) {
  SaveAll();
  CloseAll();
  const std::string product = ReadAll(dir_ / "P.zdoc");
  const std::string partA = ReadAll(dir_ / "parts/A.zdoc");
  // A sibling of the test folder holding an intact copy of part A. A reference that reaches it can
  // only be refused for its place, not for its content.
  const fs::path outside = dir_.string() + "_out";
  fs::create_directories(outside);
  WriteAll(outside / "A.zdoc", partA);
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* reason;
  };
  auto productWith = [&](const std::string& from, const std::string& to) {
    // `from` and `to` are copied because the damage runs later, when the temporaries passed in are
    // gone; the long-lived texts are captured by reference. Sealing again gets the load past the
    // checksum to the check the case is about.
    return [&, from, to] { WriteAll(dir_ / "P.zdoc", Reseal(Replaced(product, from, to))); };
  };
  const std::string absolute = "docref 1 ZORPart " + (outside / "A.zdoc").string();
  // The corrupt part is deliberately not sealed again, as the checksum is what it tests. The file
  // has references 1 and 2 only, so "instanceof 3" names none. The minus sign goes in front of the
  // first number of the first position line.
  const Case cases[] = {
      {"missing part file", [&] { fs::remove(dir_ / "parts/A.zdoc"); }, "cannot open"},
      {"corrupt part file",
       [&] { WriteAll(dir_ / "parts/A.zdoc", Replaced(partA, "PartBody", "PartBodx")); },
       "checksum"},
      {"absolute file name", productWith("docref 1 ZORPart parts/A.zdoc", absolute), "refused"},
      {"file name going up",
       productWith("docref 1 ZORPart parts/A.zdoc", "docref 1 ZORPart ../x/../A.zdoc"), "refused"},
      {"link leaving the folder",
       [&] {
         // The name away/A.zdoc is relative and has no "..", so it shows where it leads only once
         // the link is followed.
         fs::create_symlink(outside, dir_ / "away");
         WriteAll(dir_ / "P.zdoc", Reseal(Replaced(product, "docref 1 ZORPart parts/A.zdoc",
                                                   "docref 1 ZORPart away/A.zdoc")));
       },
       "leaves the folder"},
      {"reference to a product document",
       productWith("docref 1 ZORPart parts/A.zdoc", "docref 1 ZORProduct parts/A.zdoc"),
       "not a part document"},
      {"the product refers to itself",
       productWith("docref 1 ZORPart parts/A.zdoc", "docref 1 ZORPart P.zdoc"),
       "not a part document"},
      {"instance of no reference", productWith("instanceof 2", "instanceof 3"),
       "malformed instance reference"},
      {"mirrored position (r11 negated)", productWith("\nposition ", "\nposition -"),
       "a position that is not rigid"},
      {"second part broken after the first loaded",
       [&] { WriteAll(dir_ / "B.zdoc", "ZORHOSTDOC 1\n"); }, "B.zdoc"},
  };
  const std::string partB = ReadAll(dir_ / "B.zdoc");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from three good files, so damage does not add up. Removing "away" deletes
    // the link, not the folder behind it, and does nothing when there is no link.
    WriteAll(dir_ / "P.zdoc", product);
    WriteAll(dir_ / "parts/A.zdoc", partA);
    WriteAll(dir_ / "B.zdoc", partB);
    fs::remove(dir_ / "away");
    c.damage();
    const long live = zhost::LiveObjects();
    std::string message;
    // A non-null value that is never dereferenced: the check for null below then proves that the
    // failed load wrote to it.
    ZORDocument* loaded = reinterpret_cast<ZORDocument*>(this);
    EXPECT_EQ(zhost::LoadDocument(File("P.zdoc"), loaded, &message), E_FAIL);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    // rfind from position 0 tests for a prefix. The message begins with the product's file even
    // when a part is at fault.
    EXPECT_EQ(message.rfind(File("P.zdoc"), 0), 0u) << message;
    // Matters most in the last case, where part A has already been opened when part B fails.
    EXPECT_TRUE(zhost::OpenDocuments().empty());
    EXPECT_EQ(zhost::LiveObjects(), live);
  }
  // TearDown removes only dir_, so the second folder is cleaned up here.
  fs::remove(dir_ / "away");
  fs::remove_all(outside);
}

// Any one line of the product file taken out (and the file sealed again):
// the load either succeeds or refuses, and in both cases everything it made
// goes with the documents.
TEST_F(ProductFileTest, ProductFileWithAnyLineRemovedLoadsOrFailsCleanly) {
  SaveAll();
  CloseAll();
  const long closed = zhost::LiveObjects();
  const std::string product = ReadAll(dir_ / "P.zdoc");
  std::vector<std::string> lines;
  std::istringstream in(product);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  int refused = 0;
  // The first and the last line stay in place. Of five lines, lines[1], lines[2] and lines[3] are
  // left out in turn.
  for (std::size_t skip = 1; skip + 1 < lines.size(); ++skip) {
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k)
      if (k != skip) text += lines[k] + "\n";
    // Sealed again so that a refusal comes from the missing line and not from the checksum.
    WriteAll(dir_ / "P.zdoc", Reseal(text));
    std::string message;
    ZORDocument* loaded = nullptr;
    const ZORResult rc = zhost::LoadDocument(File("P.zdoc"), loaded, &message);
    // A load that succeeds is not examined further; both outcomes meet again at the object count
    // below.
    if (rc != S_OK) {
      ++refused;
      EXPECT_EQ(loaded, nullptr) << lines[skip];
      EXPECT_FALSE(message.empty()) << lines[skip];
      EXPECT_TRUE(zhost::OpenDocuments().empty()) << lines[skip];
    }
    CloseAll();
    EXPECT_EQ(zhost::LiveObjects(), closed) << lines[skip];
  }
  // Guards the loop itself: with too few lines, or a loader that accepted everything, the checks
  // for refusals would never run.
  EXPECT_GT(refused, 0);
}
