#pragma once
class ZORIMoxParm;

// A visitor of the parameters of a publisher (made by its caller, usually on
// the stack; not reference-counted).
class ZORIParmVisitor {
 public:
  virtual ~ZORIParmVisitor() = default;
  // First operation: one visited parameter (borrowed).
  virtual void VisitParameter(ZORIMoxParm* parameter) = 0;
};
