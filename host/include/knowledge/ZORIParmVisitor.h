#pragma once
class ZORIMoxParm;
class ZORBaseUnknown;

// A visitor of the parameters of a publisher (made by its caller, usually on
// the stack; not reference-counted).
class ZORIParmVisitor {
 public:
  virtual ~ZORIParmVisitor() = default;
  // First operation: one visited parameter (borrowed).
  virtual void VisitParameter(ZORIMoxParm* parameter) = 0;

  // Visit of the objects a publisher hands over that are not parameters
  // (the measures of a measure container, as their tree objects; borrowed).
  // Nothing by default.
  virtual void VisitObject(ZORBaseUnknown* object) { (void)object; }
};
