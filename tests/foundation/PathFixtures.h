#pragma once
// Small realistic documents for the path utilities' tests, built in one place:
// a part "Part1" with its main body, a pad and a face of it; an assembly with
// two instances of that part (the second moved by (100, 0, 0) mm); a second
// part placed once in the assembly; a measure container with a measure; and
// plain objects of the late types the path tests name.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "frame/ZORFrmEditor.h"
#include "modeler/ZORPolyShapes.h"
#include "object/ZORNativeObject.h"
#include "path/ZORPathElement.h"
#include "product/ZORModelObjects.h"
#include "system/ZORUnicodeString.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Frame.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "zhost/Traces.h"

namespace pathfix {

// A plain object of a given late type (a measure list, a result of another
// analysis, a geometric line...).
class Typed : public ZORNativeObject {
 public:
  explicit Typed(const char* lateType) : ZORNativeObject(lateType) {}
};

inline std::string Utf8(const ZORUnicodeString& s) {
  ZORUnicodeString copy = s;
  return copy.ConvertToChar();
}

// The late types of a path's elements, top first.
inline std::vector<std::string> Types(ZORPathElement* path) {
  std::vector<std::string> out;
  path->InitToTopElement();
  while (ZORBaseUnknown* e = path->NextChildElement()) out.emplace_back(e->IsA());
  return out;
}

// The elements of a path, top first.
inline std::vector<ZORBaseUnknown*> Elements(ZORPathElement* path) {
  std::vector<ZORBaseUnknown*> out;
  path->InitToTopElement();
  while (ZORBaseUnknown* e = path->NextChildElement()) out.push_back(e);
  return out;
}

// A new path of the given elements (owned by the caller).
inline ZORPathElement* MakePath(std::initializer_list<ZORBaseUnknown*> elements) {
  ZORPathElement* path = new ZORPathElement();
  for (ZORBaseUnknown* e : elements) path->AddChildElement(e);
  return path;
}

// Paths made in a test and released at its end.
struct Paths {
  std::vector<ZORPathElement*> held;
  ZORPathElement* operator()(ZORPathElement* p) {
    held.push_back(p);
    return p;
  }
  ZORPathElement* operator()(std::initializer_list<ZORBaseUnknown*> elements) {
    return (*this)(MakePath(elements));
  }
  ~Paths() {
    for (ZORPathElement* p : held)
      if (p) p->Release();
  }
};

// Base fixture: a session, the documents and the live-object balance.
class PathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = zhost::LiveObjects();
    session_ = new zhost::Session();

    partDoc = zhost::NewDocument("ZORPart");
    part = zhost::PartOf(partDoc);
    body = zhost::MainBody(partDoc);
    ZORPolyGeometry box;
    ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 20, 30, box), S_OK);
    pad = zhost::AddPad(body, box);
    face = zhost::Face(pad, 1);
    ASSERT_TRUE(face);

    otherDoc = zhost::NewDocument("ZORPart");
    otherPart = zhost::PartOf(otherDoc);
    ZORPolyGeometry box2;
    ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 5, 5, 5, box2), S_OK);
    otherPad = zhost::AddPad(zhost::MainBody(otherDoc), box2);
    otherFace = zhost::Face(otherPad, 1);

    assembly = zhost::NewDocument("ZORProduct");
    root = zhost::RootProduct(assembly);
    inst1 = zhost::AddInstance(root, partDoc);
    ZORMathTransformation moved;
    const double t[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 100, 0, 0};
    moved.SetCoef(t);
    inst2 = zhost::AddInstance(root, partDoc, moved);
    instOther = zhost::AddInstance(root, otherDoc);

    container = new Typed("contmeasure");
    measure = new Typed("MEASURE");
  }

  void TearDown() override {
    if (face) face->Release();
    if (otherFace) otherFace->Release();
    container->Release();
    measure->Release();
    for (ZORDocument* d : {assembly, otherDoc, partDoc}) zhost::CloseDocument(d);
    for (ZORFrmEditor* e : editors) zhost::CloseEditor(e);
    EXPECT_EQ(zhost::Errors().escaped, 0);
    delete session_;
    // The session's frame (layout, windows) goes with it; everything the
    // test and the code under test made must be gone too.
    EXPECT_EQ(zhost::LiveObjects(), start_) << "objects left alive";
  }

  // Makes [root, inst1, part] the UI-active path of a new current editor on
  // the assembly.
  void ActivatePartOfFirstInstance() {
    ZORFrmEditor* editor = zhost::OpenInEditor(assembly);
    editors.push_back(editor);
    ZORPathElement* active = MakePath({root, inst1, part});
    zhost::SetUIActive(active, editor);
    active->Release();
  }

  zhost::Session* session_ = nullptr;
  long start_ = 0;
  std::vector<ZORFrmEditor*> editors;

  ZORDocument* partDoc = nullptr;
  ZORPartObject* part = nullptr;
  ZORBodyObject* body = nullptr;
  ZORFeatureObject* pad = nullptr;
  ZORBRepElement* face = nullptr;
  ZORDocument* otherDoc = nullptr;
  ZORPartObject* otherPart = nullptr;
  ZORFeatureObject* otherPad = nullptr;
  ZORBRepElement* otherFace = nullptr;
  ZORDocument* assembly = nullptr;
  ZORProductObject* root = nullptr;
  ZORProductObject* inst1 = nullptr;
  ZORProductObject* inst2 = nullptr;
  ZORProductObject* instOther = nullptr;
  ZORBaseUnknown* container = nullptr;
  ZORBaseUnknown* measure = nullptr;
};

}  // namespace pathfix
