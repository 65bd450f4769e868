#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "knowledge/ZORIParmVisitor.h"
#include "system/ZORLists.h"

using ZORListValZORBaseUnknown_var = ZORListVal<ZORBaseUnknown_var>;

// What an object publishes as knowledge: parameters and parameter sets, in
// the order they were appended. Served on products, parts and parameter sets.
// A type name selects the children that answer the interface of that name
// ("ZORIMoxParm", "ZORIMoxParameterSet") or are of that kind.
class ZOR_HOST_EXPORT ZORIParmPublisher : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIParmPublisher)
public:
  // A new list (owned by the caller) of the direct children of the type, in
  // order; an empty list when none. E_FAIL with a null list for a null name.
  virtual ZORResult GetDirectChildren(const char* typeName,
                                      ZORListValZORBaseUnknown_var*& list) = 0;
  // The same over the whole subtree, depth first (a child before what it
  // publishes itself).
  virtual ZORResult GetAllChildren(const char* typeName, ZORListValZORBaseUnknown_var*& list) = 0;
  // Appends a child (the publisher takes a reference). E_FAIL for null, for
  // a child already published here, or for the publisher itself.
  virtual ZORResult Append(ZORBaseUnknown* child) = 0;
  // Removes a child and gives its reference back; E_FAIL when not a child.
  virtual ZORResult RemoveChild(ZORBaseUnknown* child) = 0;
  // 1 when the user may append parameters to this publisher, else 0.
  virtual int AllowUserAppend() = 0;
  // The container in which this publisher's new parameters are made (no
  // reference added), or null.
  virtual ZORBaseUnknown* GetContainer() = 0;
  // Passes each direct child that is a parameter to the visitor's first
  // operation; nothing without visitor. The int is not read.
  virtual void VisitParameters(ZORIParmVisitor* visitor, int unused) = 0;
};
using ZORIParmPublisher_var = ZORVar<ZORIParmPublisher>;

template <class T> class TIE_ZORIParmPublisher : public ZORTie<ZORIParmPublisher, T> {
public:
  using ZORTie<ZORIParmPublisher, T>::ZORTie;
  ZORResult GetDirectChildren(const char* typeName, ZORListValZORBaseUnknown_var*& list) override {
    return this->Impl()->GetDirectChildren(typeName, list);
  }
  ZORResult GetAllChildren(const char* typeName, ZORListValZORBaseUnknown_var*& list) override {
    return this->Impl()->GetAllChildren(typeName, list);
  }
  ZORResult Append(ZORBaseUnknown* child) override { return this->Impl()->Append(child); }
  ZORResult RemoveChild(ZORBaseUnknown* child) override { return this->Impl()->RemoveChild(child); }
  int AllowUserAppend() override { return this->Impl()->AllowUserAppend(); }
  ZORBaseUnknown* GetContainer() override { return this->Impl()->GetContainer(); }
  void VisitParameters(ZORIParmVisitor* visitor, int unused) override {
    this->Impl()->VisitParameters(visitor, unused);
  }
};
