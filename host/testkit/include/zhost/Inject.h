#pragma once
#include <cstddef>
#include <string>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORBaseUnknown;

namespace zhost {

// A fault to apply at an injection point.
//  Fail:    the operation returns its documented failure with no effect;
//  Throw:   the operation raises ZORError before any effect;
//  Null:    a getter answers null or absent;
//  Code(c): the operation returns c, with the outputs of success but count 0.
struct Fault {
  enum class Kind { None, Fail, Throw, Null, Code };
  Kind kind = Kind::None;
  ZORResult code = S_OK;
  explicit operator bool() const { return kind != Kind::None; }
};
inline constexpr Fault Fail{Fault::Kind::Fail, S_OK};
inline constexpr Fault Throw{Fault::Kind::Throw, S_OK};
inline constexpr Fault Null{Fault::Kind::Null, S_OK};
constexpr Fault Code(ZORResult code) { return Fault{Fault::Kind::Code, code}; }

// What an injection applies to: any call (default), the calls on one object
// (compared by identity) or the calls for one name (a component, a file, ...).
class ZOR_HOST_EXPORT Target {
 public:
  Target() = default;
  Target(std::nullptr_t) {}
  Target(ZORBaseUnknown* object);
  Target(const char* name);
  Target(std::string name);
  bool Matches(const Target& call) const;
  const void* Object() const { return object_; }  // identity, or null

 private:
  bool any_ = true;
  const void* object_ = nullptr;  // identity
  std::string name_;
};

// Injects `fault` at `point`: calls matching `target` get it after the first
// `skip` matching calls, `times` times (negative: unlimited). Injections at
// one point are tried in the order they were made. They belong to the open
// session (none: ZORError) and are cleared when it closes.
ZOR_HOST_EXPORT void Inject(const std::string& point, Fault fault, Target target = {},
                            int skip = 0, int times = -1);
// Calls of `point` in the open session, injected or not.
ZOR_HOST_EXPORT int Calls(const std::string& point);
// Removes every injection (the call counts stay).
ZOR_HOST_EXPORT void ClearInjections();

namespace detail {
// Called by a stand-in operation at its injection point, before any effect:
// counts the call and answers the fault to apply (Kind::None: none). A Throw
// fault is raised here as ZORError("injected fault at <point>"). Without a
// session: no fault, no count.
ZOR_HOST_EXPORT Fault Injected(const char* point, const Target& call = {});
}  // namespace detail

}  // namespace zhost
