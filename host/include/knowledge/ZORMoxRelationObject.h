#pragma once
// The stand-in's relations: formulas and ties (late type "ZORMoxRelation").
#include <memory>
#include <string>
#include <vector>

#include "knowledge/ZORIMoxRelation.h"
#include "object/ZORNativeObject.h"

class ZORMoxParmObject;

// A formula over inputs a1..aN computing one output parameter. Holds its
// output and inputs (one reference each); registered as a dependant of its
// inputs, so that valuating one of them re-evaluates it while active.
class ZOR_HOST_EXPORT ZORMoxRelationObject : public ZORImplements<ZORNativeObject, ZORIMoxRelation> {
public:
  struct Node; // parsed body

  // Parses `body`; null (and nothing made) on a syntax error, an input
  // number outside 1..inputs, a formula nested deeper than 256 (brackets,
  // signs, or a chain such as "1+1+...+1" of more than 256 terms), a null
  // output or a null input; `error`, when given, receives the reason. The new
  // relation is inactive; the caller owns its reference.
  static ZORMoxRelationObject* Make(const std::string& name, ZORMoxParmObject* output,
                                    const std::vector<ZORMoxParmObject*>& inputs,
                                    const std::string& body, std::string* error = nullptr);

  ZORUnicodeString GetName() override;
  ZORMox::Boolean IsActive() override { return active_ ? ZORMox::True : ZORMox::False; }
  ZORResult Activate(ZORMox::Boolean active) override;
  int IsBroken() override { return broken_ ? 1 : 0; }
  ZORListValZORBaseUnknown_var* GetInputs() override;
  ZORBaseUnknown* GetOutput() override;

  // Host side: computes the body and valuates the output (which propagates).
  // Nothing while inactive. A non-finite result leaves the output and marks
  // the relation broken; re-entering an evaluation raises
  // ZORError("update cycle"), and a chain of more than 1024 relations set off
  // by one valuation raises ZORError("relations chained deeper than 1024").
  void Evaluate();
  ZORMoxParmObject* Output() const { return output_; }
  const std::string& Body() const { return body_; }
  const std::vector<ZORMoxParmObject*>& Inputs() const { return inputs_; }

protected:
  ZORMoxRelationObject(const std::string& name, ZORMoxParmObject* output,
                       const std::vector<ZORMoxParmObject*>& inputs, std::string body,
                       std::unique_ptr<Node> root);
  ~ZORMoxRelationObject() override;

private:
  std::string name_;
  ZORMoxParmObject* output_;              // held
  std::vector<ZORMoxParmObject*> inputs_; // held
  std::string body_;
  std::unique_ptr<Node> root_;
  bool active_ = false;
  bool broken_ = false;
  bool evaluating_ = false;
};
