#pragma once
// Services shared by every measure feature, inertia ("MEASURE_INERTIA",
// ZORISiMeasureInertia) and generic ("MEASURE", ZORISiMeasure): their stored
// selections (one flat list of path elements with an index list of
// cumulative end positions), the features they watch, the update stamps of
// those features, and a few flags. Every service answers S_OK or E_FAIL; a
// null measure always gives E_FAIL. Paths handed out are new and owned by
// the caller.
#include "ZORMeasUpdateState.h"
#include "ZORQelInertiaExport.h"
#include "feature/ZORISpecObject.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIParmPublisher.h"
#include "measure/ZORMeasParamMox.h"
#include "math/ZORListValZORMathPoint.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "path/ZORListPtrZORPathElement.h"
#include "product/ZORIContainer.h"
#include "path/ZORPathElement.h"
#include "system/ZORLists.h"

class ZOR_QEL_EXPORT ZORQelMeasFeatServices {
 public:
  // ---- selections of an inertia measure
  static ZORResult GetFirstSelectionPath(ZORISiMeasureInertia_var& measure, ZORPathElement* path);
  static ZORResult GetSelectionInMultiSel(ZORISiMeasureInertia_var& measure, ZORPathElement* path,
                                          int k);
  static ZORResult GetSelectionList(ZORISiMeasureInertia_var& measure, ZORListPtrZORPathElement& paths);
  static ZORResult GetIndexValueInMultiSel(ZORISiMeasureInertia_var& measure, int k, int& value);
  static ZORResult GetSizeOfIndexValueInMultiSel(ZORISiMeasureInertia_var& measure, int& size);
  static ZORResult AddIndexValueInMultiSel(ZORISiMeasureInertia_var& measure, int count, int k);

  // ---- selections of a generic measure (selection i: 1 or 2)
  static ZORResult GetSelectionInMultiSel_i(int i, ZORISiMeasure_var& measure, ZORPathElement* path,
                                            int k);
  static ZORResult GetSelections(ZORISiMeasure_var& measure, ZORListPtrZORPathElement& paths);
  static ZORResult GetIndexValueInMultiSel_i(int i, ZORISiMeasure_var& measure, int k, int& value);
  static ZORResult AddIndexValueInMultiSel_i(int i, ZORISiMeasure_var& measure, int count, int k);
  static ZORResult AddSelectionInMultiSel_i(int i, ZORISiMeasure_var& measure, ZORPathElement* path,
                                            int k);
  static ZORResult SetMultiSelection_i(int i, ZORISiMeasure_var& measure,
                                       ZORListPtrZORPathElement& paths);
  static ZORResult SetSelectionToInvalid(ZORISiMeasure_var& measure);
  static ZORResult GetSelectionCOGPoints(ZORISiMeasure_var& measure, ZORListValZORMathPoint& points);
  static ZORResult SetSelectionCOGPoints(ZORISiMeasure_var& measure,
                                         const ZORListValZORMathPoint& points);

  // ---- watched features and stamps
  static ZORResult GetSpecObjList(ZORISiMeasureInertia_var& measure,
                                  ZORListValZORISpecObject_var& features);
  static ZORResult SetSpecObjList(ZORISiMeasureInertia_var& measure, ZORPathElement** paths, int n);
  static ZORResult RemoveSpecObj(ZORISiMeasureInertia_var& measure);
  static ZORResult GetSpecObjList_i(int i, ZORISiMeasure_var& measure,
                                    ZORListValZORISpecObject_var& features);
  static ZORResult SetSpecObjList_i(int i, ZORISiMeasure_var& measure, ZORPathElement* path,
                                    int append);
  static ZORResult GetSpecObjAxisSystem(ZORISiMeasureInertia_var& measure, ZORISpecObject_var& feature);
  static ZORResult GetSpecObjAxisSystem(ZORISiMeasure_var& measure, ZORISpecObject_var& feature);
  static ZORResult SetSpecObjAxisSystem(ZORISiMeasureInertia_var& measure, ZORPathElement* path);
  static ZORResult SetSpecObjAxisSystem(ZORISiMeasure_var& measure, ZORPathElement* path);
  static ZORResult RemoveSpecObjAxisSystem(ZORISiMeasureInertia_var& measure);
  static ZORResult RemoveSpecObjAxisSystem(ZORISiMeasure_var& measure);
  static ZORResult GetUpdateStampList(ZORISiMeasureInertia_var& measure, ZORRawCollInt& stamps);
  static ZORResult GetUpdateStampList_i(int i, ZORISiMeasure_var& measure, ZORRawCollInt& stamps);
  static ZORResult GetSizeOfUpdateStamp(ZORISiMeasureInertia_var& measure, int& size);
  static ZORResult SetUpdateStampList(ZORISiMeasureInertia_var& measure, const ZORRawCollInt& stamps);
  static ZORResult SetUpdateStampList(ZORISiMeasureInertia_var& measure, ZORPathElement** paths, int n);
  static ZORResult SetUpdateStampList_i(int i, ZORISiMeasure_var& measure, const ZORRawCollInt& stamps);
  static ZORResult SetUpdateStampList_i(int i, ZORISiMeasure_var& measure, ZORPathElement* path,
                                        int append);
  static ZORResult GetUpdateStampAxisSystem(ZORISiMeasureInertia_var& measure, int& stamp);
  static ZORResult GetUpdateStampAxisSystem(ZORISiMeasure_var& measure, int& stamp);
  static ZORResult SetUpdateStampAxisSystem(ZORISiMeasureInertia_var& measure, int& stamp);
  static ZORResult SetUpdateStampAxisSystem(ZORISiMeasure_var& measure, int& stamp);
  static ZORResult SetUpdateStampAxisSystem(ZORISiMeasureInertia_var& measure, ZORPathElement* path);
  static ZORResult SetUpdateStampAxisSystem(ZORISiMeasure_var& measure, ZORPathElement* path);

  // ---- flags
  static ZORResult GetMeasShownElemsStatus(ZORISiMeasureInertia_var& measure, int& status);
  static ZORResult GetMeasShownElemsStatus(ZORISiMeasure_var& measure, int& status);
  static ZORResult GetMeasureShownElemsStatus(ZORBaseUnknown* object, int& status);
  static ZORResult SetMeasShownElemsStatus(ZORISiMeasureInertia_var& measure, int status);
  static ZORResult SetMeasShownElemsStatus(ZORISiMeasure_var& measure, int status);
  static ZORResult GetLevelOfCustomization(ZORISiMeasure_var& measure, int& level);
  static ZORResult SetLevelOfCustomization(ZORISiMeasure_var& measure, int level);
  static ZORResult GetContextCreation(ZORISiMeasure_var& measure, int& context);
  static ZORResult SetContextCreation(ZORISiMeasure_var& measure, int context);

  // Repairs in place a selection path whose leaf is a B-rep element so that
  // it designates the element of the feature that now holds it.
  static ZORResult TransformPathIfBRep(ZORPathElement* path);
  // ---- update state (k1: update state of measures)
  static ZORResult CheckMeasureUpdateState(ZORISiMeasureInertia_var& measure, ZORMeasUpdateState& state,
                                           int noSelfCheck);
  static ZORResult CheckMeasureUpdateState(ZORISiMeasure_var& measure, ZORMeasUpdateState& state);
  static ZORResult CheckMeasureASUpdateState(ZORISiMeasureInertia_var& measure,
                                             ZORMeasUpdateState& state);
  static ZORResult CheckMeasureASUpdateState(ZORISiMeasure_var& measure, ZORMeasUpdateState& state);
  static ZORResult CheckMeasureInertiaUpdateState(ZORISiMeasureInertia_var& measure,
                                                  ZORMeasUpdateState& overall,
                                                  ZORMeasUpdateState& selection,
                                                  ZORMeasUpdateState& axisSystem, int noSelfCheck);
  static ZORResult CheckMeasureUpdateState(ZORISiMeasure_var& measure, ZORMeasUpdateState& overall,
                                           ZORMeasUpdateState& selection,
                                           ZORMeasUpdateState& axisSystem);
  static ZORResult CheckMeasureUpdateState(ZORBaseUnknown* object, ZORMeasUpdateState& state);
  static ZORResult SetMeasureNotUptodate(ZORISpecObject_var& measure);

  // ---- knowledge parameters of measures (k2)
  // External parameters recorded on a generic measure with their sign flags.
  static ZORResult GetExternalParameters(ZORISiMeasure_var& measure,
                                         ZORListValZORBaseUnknown_var& parameters,
                                         ZORRawCollInt* signs);
  static ZORResult FindExternalParameter(ZORISiMeasure_var& measure, ZORIMoxParm_var& parameter,
                                         int* sign, int* position);
  static ZORResult AddExternalParameter(ZORISiMeasure_var& measure, ZORIMoxParm_var& parameter,
                                        int sign);
  static ZORResult RemoveExternalParameter(ZORISiMeasure_var& measure,
                                           ZORIMoxParm_var& parameter);
  // Parameters of a publisher by name: the name itself or "...\name...".
  static ZORResult SearchMOXAttribut(ZORIParmPublisher_var& publisher,
                                     const ZORUnicodeString& name, ZORIMoxParm_var& parameter);
  static ZORResult SearchAndAddMOXAttribut(ZORIParmPublisher_var& publisher,
                                           const ZORUnicodeString& name,
                                           ZORListValZORBaseUnknown_var** list);
  static ZORResult AddMOXInListBU(ZORIMoxParm_var& parameter, ZORListValZORBaseUnknown_var** list);
  // Values between the storage unit of a magnitude and SI.
  static ZORResult ConvertValueInMKS(double value, const ZORUnicodeString& magnitude, double& out);
  static ZORResult ConvertValueFromMKS(double value, const ZORUnicodeString& magnitude,
                                       double& out);
  // The SI value rounded to the precision the user sees in the current unit.
  static ZORResult ConvertMeasureParmToISO(ZORMeasParamMox kind, double value, double& out);
  // Sets row `kind` (and the next two for a kind that opens a point).
  static void FillTablMoxResult(double (*table)[2], ZORMeasParamMox kind, double a, double b,
                                double c);
  // ---- valuation of a generic measure's parameters
  // Gives the measure's radius or length and its angle to the external
  // parameter (or, without one, to the knowledge environment's measured
  // parameters): tied when associative and the measure keeps stamps, else
  // handed over as text with a notification.
  static ZORResult ValuateExternalMOXParam(ZORISiMeasure_var& measure, int sign, int associative,
                                           ZORBaseUnknown* external);
  static ZORResult UpdateExternalParameters(ZORISiMeasure_var& measure);
  // Valuates the measure's own parameters from its dimensions.
  static ZORResult UpdateMeasureParmAccordingToISO(ZORISiMeasure_var measure);

  // ---- updating the measures of a container
  static ZORResult UpdateMeasures(ZORIContainer_var& container, ZORBaseUnknown* updated);
  static ZORResult UpdateMeasureOnOKCommand(ZORISpecObject_var& measure);
  static int GetMeasureOnGeometryTypeStatusFromPref();
  // ---- selections and data of measures rewritten by part-level events and
  // by the host's measure commands
  // Empties selection i (1 or 2) unless its last element is a product, and
  // clears the features watched for it.
  static ZORResult RemoveSelectionElementInPart(int i, ZORISpecObject_var& measure);
  static ZORResult UpdateDataForMeasureFeature(ZORISiMeasure_var& measure,
                                               ZORListPtrZORPathElement& paths,
                                               const ZORUnicodeString& name1,
                                               const ZORUnicodeString& name2,
                                               ZORPathElement* axisPath, int value,
                                               ZORSiCalculationType type,
                                               ZORListValZORMathPoint& points);
  static ZORResult UpdateDataForMeasureFeature(ZORISiMeasure_var& measure, ZORPathElement* path1,
                                               ZORPathElement* path2, ZORPathElement* path3,
                                               const ZORUnicodeString& name1,
                                               const ZORUnicodeString& name2,
                                               ZORPathElement* axisPath, int value,
                                               ZORSiCalculationType type);
  static int IsMeasureOnGeometryTypeSet(ZORISiMeasure_var& measure);
  static void UpdateMeasureOnGeometryTypeStatus(ZORISiMeasure_var& measure);
};
