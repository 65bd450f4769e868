/*
 * Gives typed access to the stored results of an inertia measure, and a tie template that passes
 * those calls on to an implementing object. A call made through the interface reaches the tie,
 * goes to the same-named operation of the object behind Impl(), and comes back with that object's
 * result code and outputs unchanged. Neither class declares data here, so the values live with the
 * implementation. Attributes are written and read one group at a time, while the published
 * parameters are passed in bulk, with CreateParameters coming before UpdateParameters. Watching
 * features for update stamps is a third, separate group of calls.
 */
#pragma once
#include "feature/ZORISpecObject.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "path/ZORListPtrZORPathElement.h"
#include "path/ZORPathElement.h"
#include "system/ZORUnicodeString.h"

// Typed access to the attributes of an inertia measure feature (late type
// "MEASURE_INERTIA"), served by the module. Every operation answers S_OK or
// E_FAIL; a reference argument of a getter is its output.
class ZOR_HOST_EXPORT ZORISiMeasureInertia : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasureInertia)
 public:
  // The handle is taken by non-const reference, so callers need a named ZORISpecObject_var; a
  // temporary does not bind. ZORISiMeasure::SetFather takes a plain ZORBaseUnknown pointer
  // instead, so the two calls are not interchangeable.
  virtual ZORResult SetFather(ZORISpecObject_var& father) = 0;
  virtual ZORResult SetProductName(const ZORUnicodeString& name) = 0;
  virtual ZORResult SetLeafName(const ZORUnicodeString& name) = 0;
  virtual ZORResult SetReserved(void* reserved) = 0;
  // Takes an array of path pointers and its length, whereas ZORISiMeasure::SetSelection takes an
  // index and one path. The array carries no length of its own, so count must not exceed the
  // entries really present.
  virtual ZORResult SetSelection(ZORPathElement** paths, int count) = 0;
  // A value of its own, passed apart from the count of SetSelection; the signatures do not tie the
  // two numbers together.
  virtual ZORResult SetNbEquiv(int count) = 0;
  virtual ZORResult SetItemType(int itemType) = 0;
  virtual ZORResult SetArea(double area) = 0;
  virtual ZORResult SetVolume(double volume) = 0;
  virtual ZORResult SetDensity(double density) = 0;
  // Mass is passed beside volume and density, not worked out from them in this interface. In SI
  // units a volume of 0.002 and a density of 1000 go with a mass of 2, and keeping the three
  // consistent is up to the caller.
  virtual ZORResult SetMass(double mass) = 0;
  virtual ZORResult SetCoFG(double x, double y, double z) = 0;
  // Six values describe a symmetric 3×3 matrix: the diagonal first, then xy, xz, yz. Diagonal
  // terms 2, 3, 4 with an xy term of 0.5 are passed as (2, 3, 4, 0.5, 0, 0). Passing the upper
  // triangle row by row also compiles, but puts 0.5 in the place of iyy. The O and AS variants
  // below use the same order.
  virtual ZORResult SetInertiaMat(double ixx, double iyy, double izz, double ixy, double ixz, double iyz) = 0;
  virtual ZORResult SetInertiaMatO(double ixx, double iyy, double izz, double ixy, double ixz, double iyz) = 0;
  virtual ZORResult SetInertiaMatAS(double ixx, double iyy, double izz, double ixy, double ixz, double iyz) = 0;
  // The pointer comes without a length, so caller and implementation must agree on how many
  // doubles are read. The coordinates, the path and the AS matrix have separate setters; a caller
  // changing the axis system has to consider all three.
  virtual ZORResult SetASystemCoord(const double* coords) = 0;
  virtual ZORResult SetBoundBoxO(double x, double y, double z) = 0;
  // Extents and not a second corner, as the bboxLengths argument of CreateParameters shows: a box
  // running from 10 to 30 along x has length 20 there.
  virtual ZORResult SetBoundBoxL(double x, double y, double z) = 0;
  // Nine doubles grouped by axis: x, y, z of the first axis, then of the second, then of the
  // third. Passing them grouped by coordinate would compile and mix the axes.
  virtual ZORResult SetInertiaAxis(double a1x, double a1y, double a1z, double a2x, double a2y, double a2z, double a3x, double a3y, double a3z) = 0;
  virtual ZORResult SetInertiaMoment(double m1, double m2, double m3) = 0;
  virtual ZORResult SetCustomization(const int* list) = 0;
  virtual ZORResult SetASystemPathElem(ZORPathElement* path) = 0;
  virtual ZORResult GetFather(ZORISpecObject_var& father) = 0;
  virtual ZORResult GetProductName(ZORUnicodeString& name) = 0;
  virtual ZORResult GetLeafName(ZORUnicodeString& name) = 0;
  // Fills one path supplied by the caller, with no selection index as in
  // ZORISiMeasure::GetSelection. GetSelectionList is the counterpart for several paths.
  virtual ZORResult GetSelection(ZORPathElement* path) = 0;
  virtual ZORResult GetSelectionList(ZORListPtrZORPathElement& paths) = 0;
  virtual ZORResult GetNbEquiv(int& count) = 0;
  virtual ZORResult GetItemType(int& itemType) = 0;
  virtual ZORResult GetArea(double& area) = 0;
  virtual ZORResult GetVolume(double& volume) = 0;
  virtual ZORResult GetDensity(double& density) = 0;
  virtual ZORResult GetMass(double& mass) = 0;
  virtual ZORResult GetCoFG(double& x, double& y, double& z) = 0;
  virtual ZORResult GetInertiaMat(double& ixx, double& iyy, double& izz, double& ixy, double& ixz, double& iyz) = 0;
  virtual ZORResult GetInertiaMatO(double& ixx, double& iyy, double& izz, double& ixy, double& ixz, double& iyz) = 0;
  virtual ZORResult GetInertiaMatAS(double& ixx, double& iyy, double& izz, double& ixy, double& ixz, double& iyz) = 0;
  // Writes into the caller's buffer, whose size is not passed; it has to be large enough before
  // the call. GetCustomization has the same precondition for its int array.
  virtual ZORResult GetASystemCoord(double* coords) = 0;
  virtual ZORResult GetBoundBoxO(double& x, double& y, double& z) = 0;
  virtual ZORResult GetBoundBoxL(double& x, double& y, double& z) = 0;
  virtual ZORResult GetInertiaAxis(double& a1x, double& a1y, double& a1z, double& a2x, double& a2y, double& a2z, double& a3x, double& a3y, double& a3z) = 0;
  virtual ZORResult GetInertiaMoment(double& m1, double& m2, double& m3) = 0;
  virtual ZORResult GetCustomization(int* list) = 0;
  virtual ZORResult GetASystemPathElem(ZORPathElement* path) = 0;
  virtual ZORResult SetGranularity(int granularity) = 0;
  virtual ZORResult GetGranularity(int& granularity) = 0;
  // Published knowledge parameters of the measure: made once at creation, then
  // valuated after every write-back. Centre and box in millimetres, the rest SI.
  virtual ZORResult CreateParameters(int nbEquiv, int itemType, double area, double volume,
                                     double density, double mass, const double* cofg,
                                     const double* inertiaMatG, const double* moments,
                                     const double* axes, const double* bboxOrigin,
                                     const double* bboxLengths, const double* inertiaMatO,
                                     const double* inertiaMatAS, const int* customization) = 0;
  // The first fourteen arguments match CreateParameters in type and order; the customization list
  // is then replaced by two int flags. Eight neighbouring arguments are const double pointers, so
  // swapping two of them compiles silently. A centre at 0.05 m is published as 50, because centre
  // and box are in millimetres.
  virtual ZORResult UpdateParameters(int nbEquiv, int itemType, double area, double volume,
                                     double density, double mass, const double* cofg,
                                     const double* inertiaMatG, const double* moments,
                                     const double* axes, const double* bboxOrigin,
                                     const double* bboxLengths, const double* inertiaMatO,
                                     const double* inertiaMatAS, int fullFlag,
                                     int axisSystemOnlyFlag) = 0;
  virtual ZORResult SubscribeUpdateStamp(ZORISpecObject_var& feature) = 0;
  // Takes no feature, unlike SubscribeUpdateStamp, so the implementation must find what to watch
  // from its own state. The signature equals the one in ZORISiMeasure, so a class deriving from
  // both interfaces serves both with a single override.
  virtual ZORResult RebuildSpecObjListAndSubscribe() = 0;
  virtual ZORResult UnsubscribeSpecObjects() = 0;
  // The argument is one byte: on the usual 8-bit char an int of 256 arrives as 0 and -1 as 255,
  // with no error reported.
  virtual ZORResult SetFlag(unsigned char flag) = 0;
  virtual ZORResult GetFlag(unsigned char& flag) = 0;
};
using ZORISiMeasureInertia_var = ZORVar<ZORISiMeasureInertia>;

// Adapter that lets a class T serve this interface without deriving from it: T needs operations
// with these names that accept these arguments. An operation added to the interface needs a
// forwarder here too, or the tie stays abstract and cannot be created. The override keyword turns
// a signature that no longer matches the interface into a compile error.
template <class T>
class TIE_ZORISiMeasureInertia : public ZORTie<ZORISiMeasureInertia, T> {
 public:
  using ZORTie<ZORISiMeasureInertia, T>::ZORTie;
  ZORResult SetFather(ZORISpecObject_var& father) override { return this->Impl()->SetFather(father); }
  ZORResult SetProductName(const ZORUnicodeString& name) override { return this->Impl()->SetProductName(name); }
  ZORResult SetLeafName(const ZORUnicodeString& name) override { return this->Impl()->SetLeafName(name); }
  ZORResult SetReserved(void* reserved) override { return this->Impl()->SetReserved(reserved); }
  // Array pointer and count go through as given; this layer checks neither, so null or a bad count
  // is the implementation's to handle.
  ZORResult SetSelection(ZORPathElement** paths, int count) override { return this->Impl()->SetSelection(paths, count); }
  ZORResult SetNbEquiv(int count) override { return this->Impl()->SetNbEquiv(count); }
  ZORResult SetItemType(int itemType) override { return this->Impl()->SetItemType(itemType); }
  ZORResult SetArea(double area) override { return this->Impl()->SetArea(area); }
  ZORResult SetVolume(double volume) override { return this->Impl()->SetVolume(volume); }
  ZORResult SetDensity(double density) override { return this->Impl()->SetDensity(density); }
  ZORResult SetMass(double mass) override { return this->Impl()->SetMass(mass); }
  ZORResult SetCoFG(double x, double y, double z) override { return this->Impl()->SetCoFG(x, y, z); }
  // Forwarding is by position, and the six arguments share one type: an exchange here would store
  // a wrong matrix without a compiler message.
  ZORResult SetInertiaMat(double ixx, double iyy, double izz, double ixy, double ixz, double iyz) override { return this->Impl()->SetInertiaMat(ixx, iyy, izz, ixy, ixz, iyz); }
  ZORResult SetInertiaMatO(double ixx, double iyy, double izz, double ixy, double ixz, double iyz) override { return this->Impl()->SetInertiaMatO(ixx, iyy, izz, ixy, ixz, iyz); }
  ZORResult SetInertiaMatAS(double ixx, double iyy, double izz, double ixy, double ixz, double iyz) override { return this->Impl()->SetInertiaMatAS(ixx, iyy, izz, ixy, ixz, iyz); }
  ZORResult SetASystemCoord(const double* coords) override { return this->Impl()->SetASystemCoord(coords); }
  ZORResult SetBoundBoxO(double x, double y, double z) override { return this->Impl()->SetBoundBoxO(x, y, z); }
  ZORResult SetBoundBoxL(double x, double y, double z) override { return this->Impl()->SetBoundBoxL(x, y, z); }
  ZORResult SetInertiaAxis(double a1x, double a1y, double a1z, double a2x, double a2y, double a2z, double a3x, double a3y, double a3z) override { return this->Impl()->SetInertiaAxis(a1x, a1y, a1z, a2x, a2y, a2z, a3x, a3y, a3z); }
  ZORResult SetInertiaMoment(double m1, double m2, double m3) override { return this->Impl()->SetInertiaMoment(m1, m2, m3); }
  ZORResult SetCustomization(const int* list) override { return this->Impl()->SetCustomization(list); }
  ZORResult SetASystemPathElem(ZORPathElement* path) override { return this->Impl()->SetASystemPathElem(path); }
  ZORResult GetFather(ZORISpecObject_var& father) override { return this->Impl()->GetFather(father); }
  ZORResult GetProductName(ZORUnicodeString& name) override { return this->Impl()->GetProductName(name); }
  ZORResult GetLeafName(ZORUnicodeString& name) override { return this->Impl()->GetLeafName(name); }
  ZORResult GetSelection(ZORPathElement* path) override { return this->Impl()->GetSelection(path); }
  ZORResult GetSelectionList(ZORListPtrZORPathElement& paths) override { return this->Impl()->GetSelectionList(paths); }
  ZORResult GetNbEquiv(int& count) override { return this->Impl()->GetNbEquiv(count); }
  ZORResult GetItemType(int& itemType) override { return this->Impl()->GetItemType(itemType); }
  ZORResult GetArea(double& area) override { return this->Impl()->GetArea(area); }
  ZORResult GetVolume(double& volume) override { return this->Impl()->GetVolume(volume); }
  ZORResult GetDensity(double& density) override { return this->Impl()->GetDensity(density); }
  ZORResult GetMass(double& mass) override { return this->Impl()->GetMass(mass); }
  // The caller's own variables are passed on by reference, so the implementation writes straight
  // into them. On E_FAIL nothing here clears or restores them; test the result before using the
  // values.
  ZORResult GetCoFG(double& x, double& y, double& z) override { return this->Impl()->GetCoFG(x, y, z); }
  ZORResult GetInertiaMat(double& ixx, double& iyy, double& izz, double& ixy, double& ixz, double& iyz) override { return this->Impl()->GetInertiaMat(ixx, iyy, izz, ixy, ixz, iyz); }
  ZORResult GetInertiaMatO(double& ixx, double& iyy, double& izz, double& ixy, double& ixz, double& iyz) override { return this->Impl()->GetInertiaMatO(ixx, iyy, izz, ixy, ixz, iyz); }
  ZORResult GetInertiaMatAS(double& ixx, double& iyy, double& izz, double& ixy, double& ixz, double& iyz) override { return this->Impl()->GetInertiaMatAS(ixx, iyy, izz, ixy, ixz, iyz); }
  ZORResult GetASystemCoord(double* coords) override { return this->Impl()->GetASystemCoord(coords); }
  ZORResult GetBoundBoxO(double& x, double& y, double& z) override { return this->Impl()->GetBoundBoxO(x, y, z); }
  ZORResult GetBoundBoxL(double& x, double& y, double& z) override { return this->Impl()->GetBoundBoxL(x, y, z); }
  ZORResult GetInertiaAxis(double& a1x, double& a1y, double& a1z, double& a2x, double& a2y, double& a2z, double& a3x, double& a3y, double& a3z) override { return this->Impl()->GetInertiaAxis(a1x, a1y, a1z, a2x, a2y, a2z, a3x, a3y, a3z); }
  ZORResult GetInertiaMoment(double& m1, double& m2, double& m3) override { return this->Impl()->GetInertiaMoment(m1, m2, m3); }
  ZORResult GetCustomization(int* list) override { return this->Impl()->GetCustomization(list); }
  ZORResult GetASystemPathElem(ZORPathElement* path) override { return this->Impl()->GetASystemPathElem(path); }
  ZORResult SetGranularity(int granularity) override { return this->Impl()->SetGranularity(granularity); }
  ZORResult GetGranularity(int& granularity) override { return this->Impl()->GetGranularity(granularity); }
  ZORResult SubscribeUpdateStamp(ZORISpecObject_var& feature) override { return this->Impl()->SubscribeUpdateStamp(feature); }
  ZORResult RebuildSpecObjListAndSubscribe() override { return this->Impl()->RebuildSpecObjListAndSubscribe(); }
  ZORResult UnsubscribeSpecObjects() override { return this->Impl()->UnsubscribeSpecObjects(); }
  ZORResult SetFlag(unsigned char flag) override { return this->Impl()->SetFlag(flag); }
  ZORResult GetFlag(unsigned char& flag) override { return this->Impl()->GetFlag(flag); }
  // Published knowledge parameters.
  ZORResult CreateParameters(int nbEquiv, int itemType, double area, double volume, double density,
                             double mass, const double* cofg, const double* inertiaMatG,
                             const double* moments, const double* axes, const double* bboxOrigin,
                             const double* bboxLengths, const double* inertiaMatO,
                             const double* inertiaMatAS, const int* customization) override {
    // The matrices are not neighbours in the list: inertiaMatG follows cofg, while inertiaMatO and
    // inertiaMatAS come after the box. Keep this order the same in interface, tie and
    // implementation.
    return this->Impl()->CreateParameters(nbEquiv, itemType, area, volume, density, mass, cofg,
                                          inertiaMatG, moments, axes, bboxOrigin, bboxLengths,
                                          inertiaMatO, inertiaMatAS, customization);
  }
  ZORResult UpdateParameters(int nbEquiv, int itemType, double area, double volume, double density,
                             double mass, const double* cofg, const double* inertiaMatG,
                             const double* moments, const double* axes, const double* bboxOrigin,
                             const double* bboxLengths, const double* inertiaMatO,
                             const double* inertiaMatAS, int fullFlag,
                             int axisSystemOnlyFlag) override {
    // Ends with fullFlag and then axisSystemOnlyFlag, both int, so exchanging them would go
    // unnoticed by the compiler.
    return this->Impl()->UpdateParameters(nbEquiv, itemType, area, volume, density, mass, cofg,
                                          inertiaMatG, moments, axes, bboxOrigin, bboxLengths,
                                          inertiaMatO, inertiaMatAS, fullFlag, axisSystemOnlyFlag);
  }
};
