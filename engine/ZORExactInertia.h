#pragma once
// Exact mass properties of bodies, body requests, parts, products and
// linkable objects, straight from the geometric modeler's mass-property
// operators; the body collection and the highest dimension of topology.
#include "ZORQelInertiaExport.h"
#include "feature/ZORILinkableObject.h"
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORSiMeasureItemType.h"
#include "modeler/ZORBody.h"
#include "object/ZORVar.h"
#include "partdesign/ZORIBodyRequest.h"
#include "partdesign/ZORIPrtPart.h"
#include "product/ZORIProduct.h"
#include "system/ZORLists.h"
#include "system/ZORUnicodeString.h"


using ZORRawColldouble = ZORRawColl<double>;

// ------------------------------------------------------- bodies (one by one)
// Mass properties of one body through the modeler's operators: the 3-D
// operator for ItemVolume, the 2-D operator on its faces (matrix from the 3-D
// operator) for ItemSurface. With siUnits the millimetre values are scaled to
// SI, the matrix by 1e-15 (volume) or 1e-12 (surface) times the density;
// without, only the matrix is multiplied by the density. 1 when the operators
// were created and read, else 0.
int ComputeBodyMassProperties(ZORBody* body, const ZORMathTransformation* placement, double density,
                              int itemType, int wantArea, int wantVolume, int wantCenter,
                              int wantMatrix, double* area, double* volume, ZORMathPoint* center,
                              ZORMath3x3Matrix* matrix, double* mass, int siUnits, double thickness);
// The unconverted totals of a list of bodies (one reference each, released
// here) with their placements (entry i for body i, or null) and one density.
int ComputeBodyListInertia(ZORListPtrZORBody* bodies, ZORRawCollPV* placements, int itemType,
                           int wantArea, int wantVolume, int wantCenter, int wantMatrix,
                           double* area, double* volume, ZORMathPoint* center,
                           ZORMath3x3Matrix* matrix, double density);
// The density to use for an object: the type default, a given density above
// 1e-27 (x 0.001 for ItemSurface), then the object's own density; 1 when the
// object's own density was taken. useDensity 0: 1.0.
int SelectBodyDensity(const ZORBaseUnknown_var& object, int itemType, double* density,
                      int useDensity, double givenDensity);
// The density of the object's material (kg/m3), or -1.0.
ZOR_QEL_EXPORT double GetDensity(const ZORBaseUnknown_var& object, unsigned char flag);

// ----------------------------------------------------------- body collection
ZOR_QEL_EXPORT int GetAllBodiesTopoInBody(const ZORIBodyRequest_var& request,
                                          ZORSiMeasureItemType type, ZORListPtrZORBody* bodies,
                                          int takeAll, int noSetDescent,
                                          ZORRawColldouble* thickness);
ZOR_QEL_EXPORT int GetAllBodiesTopoInPart(const ZORIPrtPart_var& part, ZORSiMeasureItemType type,
                                          ZORListPtrZORBody** bodies, int allBodies);
int GetAllBodiesTopoInLinkable(const ZORILinkableObject_var& object, ZORSiMeasureItemType type,
                               int unused, ZORListPtrZORBody** bodies, ZORRawCollPV** placements,
                               int* count, int** bodyCounts, double** density,
                               ZORUnicodeString** name);
ZORResult CollectModelBodies(ZORBaseUnknown* legacyObject, ZORListPtrZORBody** bodies,
                             ZORRawCollPV** placements);

// -------------------------------------------- topology of highest dimension
ZOR_QEL_EXPORT int GetHighDimTopoInBody(const ZORBody_var& body, int& dimension);
ZOR_QEL_EXPORT int GetHighDimTopoInBody(const ZORIBodyRequest_var& request, int& dimension);
ZOR_QEL_EXPORT int GetHighDimTopoInLinkable(const ZORILinkableObject_var& object, int& dimension);
ZOR_QEL_EXPORT int GetHighDimTopoInPart(const ZORIPrtPart_var& part, int allBodies, int& dimension);
ZOR_QEL_EXPORT int GetHighDimTopoInProduct(const ZORIProduct_var& product, int allBodies,
                                           int& dimension);
int GetAliasName(const ZORBaseUnknown_var& object, ZORUnicodeString& name);
bool HasEdgeCells(const ZORBody_var& body);
bool HasFaceCells(const ZORBody_var& body);
bool HasVolumeCells(const ZORBody_var& body);

// ------------------------------------------------------------ exact inertia
// Array forms: one entry per item in new[] arrays the caller frees with
// delete[] (SI units; matrices divided by the item's density). Single forms:
// one total in millimetres (see each object kind's last arguments).
ZOR_QEL_EXPORT int GetExactInertia(const ZORIBodyRequest_var& request, ZORSiMeasureItemType type,
                                   int& count, double** areas, double** volumes,
                                   ZORMathPoint** centers, ZORMath3x3Matrix** matrices,
                                   double** densities, ZORUnicodeString** names, int useDensity,
                                   double givenDensity);
ZOR_QEL_EXPORT int GetExactInertia(const ZORIBodyRequest_var& request, ZORSiMeasureItemType type,
                                   double* area, double* volume, ZORMathPoint* center,
                                   ZORMath3x3Matrix* matrix, double density);
ZOR_QEL_EXPORT int GetExactInertia(const ZORILinkableObject_var& object, ZORSiMeasureItemType type,
                                   int& count, double** areas, double** volumes,
                                   ZORMathPoint** centers, ZORMath3x3Matrix** matrices,
                                   double** densities, ZORUnicodeString** names, int unused,
                                   int useDensity);
ZOR_QEL_EXPORT int GetExactInertia(const ZORILinkableObject_var& object, ZORSiMeasureItemType type,
                                   double* area, double* volume, ZORMathPoint* center,
                                   ZORMath3x3Matrix* matrix, int unused);
ZOR_QEL_EXPORT int GetExactInertia(const ZORIProduct_var& product, ZORSiMeasureItemType type,
                                   int& count, double** areas, double** volumes,
                                   ZORMathPoint** centers, ZORMath3x3Matrix** matrices,
                                   double** densities, ZORUnicodeString** names, int allBodies,
                                   int useDensity);
ZOR_QEL_EXPORT int GetExactInertia(const ZORIProduct_var& product, ZORSiMeasureItemType type,
                                   double* area, double* volume, ZORMathPoint* center,
                                   ZORMath3x3Matrix* matrix, int allBodies);
ZOR_QEL_EXPORT int GetExactInertia(const ZORIPrtPart_var& part, ZORSiMeasureItemType type,
                                   int& count, double** areas, double** volumes,
                                   ZORMathPoint** centers, ZORMath3x3Matrix** matrices,
                                   double** densities, ZORUnicodeString** names, int allBodies,
                                   int useDensity);
ZOR_QEL_EXPORT int GetExactInertia(const ZORIPrtPart_var& part, ZORSiMeasureItemType type,
                                   double* area, double* volume, ZORMathPoint* center,
                                   ZORMath3x3Matrix* matrix, int allBodies);
