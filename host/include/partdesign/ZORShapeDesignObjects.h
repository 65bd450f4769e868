#pragma once
// Host side: the features that the shape-design and axis-system factories
// of a part make (points, lines, axis systems), which follow their
// parameters or the points they are built on.
#include <vector>

#include "knowledge/ZORMoxParmObjects.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathPoint.h"
#include "partdesign/ZORIMmiContextualManager.h"
#include "partdesign/ZORITOVFactory.h"
#include "partdesign/ZORITOVProceduralView.h"
#include "product/ZORModelObjects.h"

// A "Point", "Line" or "AxisSystem" feature of a part made by a factory.
// A point is fixed or follows three length parameters (SI, held); a line
// follows its two point features (held) or is fixed; an axis system follows
// its twelve parameters (held). Each valuation rebuilds the geometry; when it
// changed and the feature is in the tree, that is a geometry modification
// (stamps of the feature, its set or body and its part grow by one, up-to-date
// flags cleared, "ZORSpecModifyEvent" on the feature).
class ZOR_HOST_EXPORT ZORDrivenFeatureObject
    : public ZORImplements<ZORFeatureObject, ZORITOVProceduralView, ZORIMmiContextualManager,
                           ZORITOVPoint, ZORITOVLine>,
      public ZORMoxParmWatcher {
 public:
  // New free features of `part` (in no body or set yet); the caller owns the
  // first reference. Null when the geometry cannot be made.
  static ZORDrivenFeatureObject* NewPoint(ZORPartObject* part, const ZORMathPoint& at,
                                          ZORMoxParmObject* x = nullptr,
                                          ZORMoxParmObject* y = nullptr,
                                          ZORMoxParmObject* z = nullptr);
  static ZORDrivenFeatureObject* NewLine(ZORPartObject* part, const ZORMathPoint& from,
                                         const ZORMathPoint& to, const std::string& name);
  static ZORDrivenFeatureObject* NewLine(ZORPartObject* part, ZORDrivenFeatureObject* from,
                                         ZORDrivenFeatureObject* to);
  // The twelve parameters are made here, valuated from `axis`.
  static ZORDrivenFeatureObject* NewAxisSystem(ZORPartObject* part, const ZORMathAxis& axis,
                                               ZORBaseUnknown* ownerContainer);

  // An axis system on twelve existing parameters (held, watched), in the
  // order of GetParameters; a document being read makes it. Null unless the
  // twelve are given.
  static ZORDrivenFeatureObject* NewAxisSystem(ZORPartObject* part,
                                               ZORMoxParmObject* const twelve[12]);

  ZORResult InsertInProceduralView(const ZORIDescendants_var& descendants, int mode,
                                   const ZORISpecObject_var& feature) override;
  ZORResult SetContextualMode(int mode) override;
  void ParmValuated(ZORMoxParmObject* parameter) override;

  // Host side.
  bool IsPointFeature() const { return kind_ == Kind::Point; }
  bool IsLine() const { return kind_ == Kind::Line; }
  bool IsAxisSystem() const { return kind_ == Kind::AxisSystem; }
  // What drives the feature: the parameters of a point (three, or none for
  // a fixed point) or of an axis system (twelve); the two points of a line
  // (null for a fixed line).
  const std::vector<ZORMoxParmObject*>& DrivingParameters() const { return parms_; }
  ZORDrivenFeatureObject* End(int i) const { return i == 0 || i == 1 ? ends_[i] : nullptr; }
  // The current point of a point feature (mm).
  ZORMathPoint PointValue() const;
  // The twelve parameters of an axis system; E_FAIL otherwise.
  ZORResult Parameters(ZORIMoxParm_var* twelve);
  // Appends the feature to the part's current feature (a body or set; a
  // feature's own body or set; else the main body) and to the document's
  // root container. E_FAIL when the part is gone; S_OK when already placed.
  ZORResult InsertUnderCurrentFeature();
  // The part while its document is open, else null.
  ZORPartObject* PartIfOpen() const;

 protected:
  enum class Kind { Point, Line, AxisSystem };
  ZORDrivenFeatureObject(Kind kind, ZORPartObject* part, std::shared_ptr<const ZORPolyGeometry> g);
  ~ZORDrivenFeatureObject() override;
  void* BuiltInInterface(const char* ifaceName) override;

 private:
  void Rebuild();
  void Modified();
  Kind kind_;
  ZORMathPoint at_;                          // a fixed point
  std::vector<ZORMoxParmObject*> parms_;     // held, watched
  ZORDrivenFeatureObject* ends_[2] = {nullptr, nullptr};  // a line's points, held
  std::vector<ZORDrivenFeatureObject*> lines_;  // lines on this point, not held
};

// Removal of a direct child of a part, body or set (ZORIDescendants).
ZOR_HOST_EXPORT ZORResult ZORRemoveModelChild(ZORModelObject* father, ZORBaseUnknown* child);
