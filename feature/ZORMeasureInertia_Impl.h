/*
 * Gives an inertia measure its stored values, its recompute and its published parameters in one
 * object. A build starts in Build, which compares update states and calls MeasureInertiaRecompute
 * only when the selection or the axis system needs it. That method reads its inputs back through
 * the getters, measures or transforms, and passes everything to WriteAllResults. There the setters
 * store the values and UpdateParameters receives them last, so the attributes are written before
 * the parameters. The stored values are thus also input: the item type, mass, centre and matrix of
 * one build can steer or feed the next.
 */
#pragma once
#include "ZORQelRegistration.h"
#include "feature/ZORIBuild.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIParmPublisher.h"
#include "measure/ZORISiMeasureInertia.h"
#include "object/ZOREventSubscriber.h"

// The implementation object of an inertia measure feature ("MEASURE_INERTIA"):
// typed access to the feature's attributes, which hold the measure's whole
// persistent state. One object per feature, made at the first query of
// ZORIBuild or ZORISiMeasureInertia; it reaches its feature through the
// host's link (GetImpl) and holds no reference to it.
class ZORMeasureInertia_Impl : public ZOREventSubscriber {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_Impl)
 public:
  ZORMeasureInertia_Impl() = default;

  virtual ZORResult SetFather(ZORISpecObject_var& father);
  virtual ZORResult SetProductName(const ZORUnicodeString& name);
  virtual ZORResult SetLeafName(const ZORUnicodeString& name);
  virtual ZORResult SetReserved(void* reserved);
  virtual ZORResult SetSelection(ZORPathElement** paths, int count);
  // The stored type is read back at the next full recompute: a planar value there selects a planar
  // measurement without real density. WriteAllResults leaves it alone when the new type is
  // ItemNone.
  virtual ZORResult SetItemType(int itemType);
  virtual ZORResult SetNbEquiv(int count);
  virtual ZORResult SetArea(double area);
  virtual ZORResult SetVolume(double volume);
  virtual ZORResult SetDensity(double density);
  virtual ZORResult SetMass(double mass);
  // The build passes metres here, as it does for the bounding box. Only UpdateParameters gets
  // millimetres.
  virtual ZORResult SetCoFG(double x, double y, double z);
  // The six values come in the order xx, yy, zz, xy, xz, yz. For a planar measure they are
  // expressed in the principal frame, so they need the axes of SetInertiaAxis to be turned back
  // into absolute axes.
  virtual ZORResult SetInertiaMat(double ixx, double iyy, double izz, double ixy, double ixz, double iyz);
  virtual ZORResult SetInertiaMatO(double ixx, double iyy, double izz, double ixy, double ixz, double iyz);
  // Unlike the other two matrices, this one is also rewritten when only the axis system changed.
  virtual ZORResult SetInertiaMatAS(double ixx, double iyy, double izz, double ixy, double ixz,
                                    double iyz);
  // Twelve doubles: the x, y, z of the first, second and third directions, then the origin. The
  // build stores the origin in millimetres, although the matrix in this system is computed with
  // metres.
  virtual ZORResult SetASystemCoord(const double* coords);
  virtual ZORResult SetBoundBoxO(double x, double y, double z);
  virtual ZORResult SetBoundBoxL(double x, double y, double z);
  // Nine values, axis by axis: a1 is the first column of the principal-axes matrix, a2 the second,
  // a3 the third.
  virtual ZORResult SetInertiaAxis(double a1x, double a1y, double a1z, double a2x, double a2y,
                                   double a2z, double a3x, double a3y, double a3z);
  virtual ZORResult SetInertiaMoment(double m1, double m2, double m3);
  virtual ZORResult SetCustomization(const int* list);
  virtual ZORResult SetASystemPathElem(ZORPathElement* path);
  virtual ZORResult SetGranularity(int granularity);
  virtual ZORResult GetFather(ZORISpecObject_var& father);
  virtual ZORResult GetProductName(ZORUnicodeString& name);
  virtual ZORResult GetLeafName(ZORUnicodeString& name);
  virtual ZORResult GetSelection(ZORPathElement* path);
  // The recompute disposes of the received elements with DeleteptrListPathElem, also when this
  // call fails or gives an empty list.
  virtual ZORResult GetSelectionList(ZORListPtrZORPathElement& paths);
  virtual ZORResult GetNbEquiv(int& count);
  virtual ZORResult GetItemType(int& itemType);
  virtual ZORResult GetArea(double& area);
  virtual ZORResult GetVolume(double& volume);
  virtual ZORResult GetDensity(double& density);
  virtual ZORResult GetMass(double& mass);
  virtual ZORResult GetCoFG(double& x, double& y, double& z);
  virtual ZORResult GetInertiaMat(double& ixx, double& iyy, double& izz, double& ixy, double& ixz,
                                  double& iyz);
  virtual ZORResult GetInertiaMatO(double& ixx, double& iyy, double& izz, double& ixy, double& ixz,
                                   double& iyz);
  virtual ZORResult GetInertiaMatAS(double& ixx, double& iyy, double& izz, double& ixy, double& ixz,
                                    double& iyz);
  virtual ZORResult GetASystemCoord(double* coords);
  virtual ZORResult GetBoundBoxO(double& x, double& y, double& z);
  virtual ZORResult GetBoundBoxL(double& x, double& y, double& z);
  virtual ZORResult GetInertiaAxis(double& a1x, double& a1y, double& a1z, double& a2x, double& a2y,
                                   double& a2z, double& a3x, double& a3y, double& a3z);
  virtual ZORResult GetInertiaMoment(double& m1, double& m2, double& m3);
  virtual ZORResult GetCustomization(int* list);
  // Fills a path element that the caller has created, so the caller must allocate one first.
  virtual ZORResult GetASystemPathElem(ZORPathElement* path);
  virtual ZORResult GetGranularity(int& granularity);
  // The recompute.
  virtual ZORResult Build();
  // Published knowledge parameters (k2).
  virtual ZORResult CreateParameters(int nbEquiv, int itemType, double area, double volume,
                                     double density, double mass, const double* cofg,
                                     const double* inertiaMatG, const double* moments,
                                     const double* axes, const double* bboxOrigin,
                                     const double* bboxLengths, const double* inertiaMatO,
                                     const double* inertiaMatAS, const int* customization);
  // Lengths arrive in millimetres. In an axis-only build the area, volume, density, centre and box
  // values arrive as zeros that are not results; fullFlag and axisSystemOnlyFlag tell which values
  // count.
  virtual ZORResult UpdateParameters(int nbEquiv, int itemType, double area, double volume,
                                     double density, double mass, const double* cofg,
                                     const double* inertiaMatG, const double* moments,
                                     const double* axes, const double* bboxOrigin,
                                     const double* bboxLengths, const double* inertiaMatO,
                                     const double* inertiaMatAS, int fullFlag,
                                     int axisSystemOnlyFlag);
  virtual ZORResult SubscribeUpdateStamp(ZORISpecObject_var& feature);
  virtual ZORResult SetFlag(unsigned char flag);
  virtual ZORResult GetFlag(unsigned char& flag);

  ZORResult RebuildSpecObjListAndSubscribe();
  ZORResult UnsubscribeSpecObjects();

  // k1: update-stamp subscriptions. Called on the update-stamp event of a
  // watched feature; none of the arguments is read.
  void MeasureSpecUpdateCallback(const char* event, ZORBaseUnknown* publisher,
                                 ZORBaseUnknown* notification, void* data, ZORCallback callback);

protected:
  // Protected, so outside code can neither delete the object directly nor keep one as a local
  // variable.
  ~ZORMeasureInertia_Impl() override = default;

 private:
  unsigned char _Flag = 0;  // in memory only, never stored
  // Published knowledge parameters (k2).
  ZORResult CreatePublishedParameter(ZORIMoxParmFactory_var factory,
                                     ZORIParmPublisher_var publisher,
                                     ZORUnicodeString magnitude, ZORUnicodeString name,
                                     double value);
  ZORResult ValuatePublishedParameter(ZORIParmPublisher_var publisher, ZORUnicodeString magnitude,
                                      ZORUnicodeString name, double value);
  ZORResult RemovePublishedParameter(ZORIParmPublisher_var publisher, ZORUnicodeString name);

  // ---- build: recompute and write-back
  ZORResult MeasureInertiaRecompute(int selectionChanged, int axisStamp, int axisOnly);
  // The array form uses just the first path and forwards the rest unchanged. The flags pick what
  // is stored: full 1 writes every result, axisOnly 1 writes the matrix in the axis system, its
  // coordinates and its stamp, and with both at 0 no attribute is set but UpdateParameters still
  // runs.
  virtual ZORResult WriteAllResults(ZORUnicodeString& productName, ZORUnicodeString& leafName,
                                    ZORPathElement** paths, int count, int nbEquiv, int itemType,
                                    double area, double volume, double density, double mass,
                                    const double* cofg, const double* matG, const double* moments,
                                    const double* axes, const double* boxOrigin,
                                    const double* boxLength, const double* matO,
                                    const double* matAS, const double* axisSystem, int full,
                                    int axisStamp, int axisOnly);
  virtual ZORResult WriteAllResults(ZORUnicodeString& productName, ZORUnicodeString& leafName,
                                    ZORPathElement* path, int nbEquiv, int itemType, double area,
                                    double volume, double density, double mass,
                                    const double* cofg, const double* matG, const double* moments,
                                    const double* axes, const double* boxOrigin,
                                    const double* boxLength, const double* matO,
                                    const double* matAS, const double* axisSystem, int full,
                                    int axisStamp, int axisOnly);
};
