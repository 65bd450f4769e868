#pragma once
// Geometry made in a part from the results of an inertia measure: the centre
// of gravity, free points, lines and the principal axis system, either fixed
// at given coordinates or associative (their parameters follow the measure's
// published parameters through ties and formulas).
#include "ZORQelInertiaExport.h"
#include "feature/ZORISpecObject.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORMeasDistType.h"
#include "partdesign/ZORIMf3DAxisSystemFactory.h"
#include "partdesign/ZORIPrtPart.h"
#include "partdesign/ZORITOVFactory.h"
#include "system/ZORListValZORUnicodeString.h"
#include "system/ZORListsOfObjects.h"

class ZOR_QEL_EXPORT ZORQelMeasureGeomCreation {
 public:
  // Ready when the part has a feature container (its factories).
  ZORQelMeasureGeomCreation(ZORISpecObject_var& measure, ZORIPrtPart_var& part);
  // Nothing can be created.
  ZORQelMeasureGeomCreation();
  // Features created and not deleted stay in the part.
  ~ZORQelMeasureGeomCreation();
  ZORQelMeasureGeomCreation(const ZORQelMeasureGeomCreation&) = delete;
  ZORQelMeasureGeomCreation& operator=(const ZORQelMeasureGeomCreation&) = delete;

  // From the measure's frame into the part's frame (mm); the identity until set.
  ZORResult StoreTransformation(ZORMathTransformation transformation);
  // One geometrical set per creator, made the part's current feature;
  // E_FAIL on a second call.
  ZORResult CreateGeometricalSet();
  // A new geometrical set, then the centre-of-gravity point ("Gx", "Gy", "Gz").
  ZORResult CreateCOG(unsigned char associative, ZORMathPoint& centre);
  ZORResult CreateMidPoint(unsigned char associative, ZORMathPoint& point);
  ZORResult CreatePoint1(unsigned char associative, ZORMathPoint& point, ZORMeasDistType type);
  ZORResult CreatePoint2(unsigned char associative, ZORMathPoint& point, ZORMeasDistType type);
  // A line between the points; points closer than 0.001 make nothing (S_OK
  // after a notification).
  ZORResult CreateLine(unsigned char associative, ZORMathPoint& first, ZORMathPoint& second,
                       ZORMeasDistType type);
  // The axis system at `axis` (origin mm), or tied to the measure's centre
  // of gravity and principal axes.
  ZORResult CreateAxisSystem(unsigned char associative, ZORMathAxis& axis);
  // Removes every feature and set this creator made and gives the part its
  // current feature back.
  ZORResult DeleteAllCreatedFeature();

 private:
  ZORResult Init();
  ZORResult CreatePoint(unsigned char associative, ZORMathPoint& point,
                        ZORListValZORUnicodeString& names);
  // The measure's parameters answering to `names`, in the order of the
  // names, imported into the part when the measure is in another document.
  // Two overloads: each parameter appended as its ZORIMoxParm handle, or as
  // a feature.
  ZORResult GetMOXParamFromFeature(ZORListValZORUnicodeString& names,
                                   ZORListValZORBaseUnknown_var& found);
  ZORResult GetMOXParamFromFeature(ZORListValZORUnicodeString& names,
                                   ZORListValZORISpecObject_var& found);

  // A new geometrical set below the part, made current and recorded.
  bool MakeGeometricalSet();
  // Hands a new point or line to the part (procedural view, management,
  // pre-update, guarded update); E_FAIL without a feature.
  ZORResult InsertNewFeature(ZORISpecObject_var& feature, bool listedBefore);
  // The associative steps; they give the new feature or nothing.
  ZORISpecObject_var AssociativePoint(ZORListValZORUnicodeString& names);
  ZORISpecObject_var AssociativeLine(ZORMeasDistType type);
  ZORResult AssociativeAxisSystem(ZORMathAxis& axis);
  // The part's container (no reference added), or null.
  ZORBaseUnknown* PartContainer();
  // True when the measure is in another document than the part (a part
  // placed in a product): its placement may change after the creation.
  bool PartPlacedByTheMeasure();

  ZORISpecObject_var _Measure;
  ZORITOVFactory_var _ShapeDesignFactory;
  ZORIPrtPart_var _Part;
  ZORISpecObject_var _SavedCurrentFeature;
  ZORIMf3DAxisSystemFactory_var _AxisSystemFactory;
  ZORListValZORISpecObject_var _CreatedFeatures;
  int _GeometricalSetCreated = 0;
  ZORMathTransformation _Transformation;
  // Sets and the supporting points of lines, removed with the features.
  ZORListValZORISpecObject_var _CreatedSets;
  ZORListValZORISpecObject_var _SupportPoints;
  // Whether Init took its reference on the part.
  int _PartReferenced = 0;
};
