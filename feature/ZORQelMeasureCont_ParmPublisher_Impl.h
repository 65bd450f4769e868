#pragma once
#include "ZORQelRegistration.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORMoxBasicAdapter.h"

// Extension of "contmeasure" serving ZORIParmPublisher: the container
// publishes its measures to the knowledge engine, so that searches and
// visits of parameters descend from the container into the measures. Append
// and RemoveChild are the adapter's.
class ZORQelMeasureCont_ParmPublisher_Impl : public ZORMoxBasicAdapter {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_ParmPublisher_Impl)
 public:
  ZORQelMeasureCont_ParmPublisher_Impl() = default;

  // Appends to `list` the container's measures that answer `typeName`, in
  // order (a new list when `list` is null; the entries it held stay first).
  // E_FAIL with the list untouched for a null name.
  ZORResult GetDirectChildren(const char* typeName, ZORListValZORBaseUnknown_var*& list);
  // The same as GetDirectChildren: the measures' own parameters are theirs.
  ZORResult GetAllChildren(const char* typeName, ZORListValZORBaseUnknown_var*& list);
  // Hands each measure, as its tree object, to the visitor; with `recursive`
  // not 0 the measure's own publisher visits what it publishes.
  void VisitParameters(ZORIParmVisitor* visitor, int recursive) override;

 protected:
  ~ZORQelMeasureCont_ParmPublisher_Impl() override = default;
};
