#include "knowledge/ZORMoxParmObjects.h"

namespace {

// The value of a parameter when it was read.
class ZORMoxValueObject : public ZORImplements<ZORNativeObject, ZORIMoxValue> {
public:
  explicit ZORMoxValueObject(double value) : ZORImplements("ZORMoxValue"), value_(value) {}
  double AsReal() override { return value_; }
  ZORMox::Boolean AsBoolean() override { return value_ != 0.0 ? ZORMox::True : ZORMox::False; }

protected:
  ~ZORMoxValueObject() override = default;

private:
  double value_;
};

} // namespace

ZORMoxParmObject::ZORMoxParmObject(std::string name, const ZORMoxType* type)
    : ZORImplements("ZORMoxParm"), name_(std::move(name)), type_(type) {}

ZORMoxParmObject::~ZORMoxParmObject() = default;

ZORUnicodeString ZORMoxParmObject::GetName() { return ZORUnicodeString(name_.c_str()); }

ZORResult ZORMoxParmObject::Valuate(double valueSI) {
  value_ = valueSI;
  hasValue_ = true;
  return S_OK;
}

ZORResult ZORMoxParmObject::Valuate(bool value) { return Valuate(value ? 1.0 : 0.0); }

ZORIMoxValue_var ZORMoxParmObject::GetValue() {
  if (!hasValue_) return nullptr;
  auto* value = new ZORMoxValueObject(value_);
  ZORIMoxValue_var held(value);
  value->Release(); // the creator's reference; `held` keeps its own
  return held;
}
