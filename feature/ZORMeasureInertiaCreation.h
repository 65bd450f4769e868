#pragma once
// Creation of an inertia measure from a kept measurement, and the rewrite of
// its published parameters; called by the interactive inertia command.
#include "ZORQelInertiaExport.h"
#include "measure/ZORISiMeasureInertia.h"
#include "path/ZORPathElement.h"
#include "system/ZORUnicodeString.h"

// Finds the factory that fits the first selection path (the section, clash
// or distance result the path runs through, with granularity 1; otherwise
// the measure container of the UI-active part's document or of the current
// editor's document) and makes the measure there. The new measure in
// `measure` on success (untouched on failure). E_FAIL for a null path array
// or first path, a UI-active part without document, and when no factory is
// found (nothing made).
ZOR_QEL_EXPORT ZORResult CreateMeasureInertiaFeature(
    const ZORUnicodeString& nameKey, const ZORUnicodeString& productName,
    const ZORUnicodeString& leafName, ZORPathElement** paths, int pathCount,
    ZORPathElement* axisSystemPath, int nbEquiv, int itemType, double area, double volume,
    double density, double mass, const double* cofg, const double* inertiaMat,
    const double* inertiaMoment, const double* inertiaAxis, const double* boundBoxO,
    const double* boundBoxL, const double* inertiaMatO, const double* inertiaMatAS,
    const double* aSystemCoord, const int* customization, ZORISiMeasureInertia_var& measure,
    int granularity);

// Gives the measure's published parameters new values (centre of gravity and
// bounding box in millimetres), as a full update. S_OK for a null measure
// (nothing changed).
ZOR_QEL_EXPORT ZORResult UpdateMeasureInertiaParameters(
    ZORISiMeasureInertia_var measure, int nbEquiv, int itemType, double area, double volume,
    double density, double mass, const double* cofgMm, const double* inertiaMat,
    const double* inertiaMoment, const double* inertiaAxis, const double* boundBoxOMm,
    const double* boundBoxLMm, const double* inertiaMatO, const double* inertiaMatAS);
