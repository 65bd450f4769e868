#include "zhost/Inject.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

#include "object/ObjectModel.h"
#include "object/ZORError.h"
#include "zhost/Session.h"

namespace zhost {

namespace {

struct Injection {
  Fault fault;
  Target target;
  int skip;
  int times;  // negative: unlimited
};

// Injections aimed at one object, in every open session: while there is
// none (the usual case) an object's destruction does not look for them.
std::atomic<long> objectTargeted{0};

long ObjectTargeted(const std::map<std::string, std::vector<Injection>, std::less<>>& injections) {
  long n = 0;
  for (const auto& [point, list] : injections)
    for (const Injection& injection : list)
      if (injection.target.Object()) ++n;
  return n;
}

struct InjectState : SessionState {
  static constexpr const char* kName = "inject";
  ~InjectState() override { objectTargeted.fetch_sub(ObjectTargeted(injections)); }
  std::map<std::string, std::vector<Injection>, std::less<>> injections;
  std::map<std::string, int, std::less<>> calls;
  // The counters of recently called points, by the address of the point's
  // name (the points are literals): each entry holds the counter's node,
  // whose name is compared before use, so another name at a reused address
  // takes the full look-up. Nodes of `calls` stay until the session closes.
  struct Recent {
    const char* at = nullptr;
    std::pair<const std::string, int>* counter = nullptr;
  };
  static constexpr std::size_t kRecent = 64;
  Recent recent[kRecent];

  int& Counter(const char* point) {
    const auto at = reinterpret_cast<std::uintptr_t>(point);
    Recent& r = recent[(at ^ (at >> 6) ^ (at >> 12)) % kRecent];
    if (r.at == point && r.counter->first == point) return r.counter->second;
    auto count = calls.find(point);
    if (count == calls.end()) count = calls.emplace(point, 0).first;
    r = {point, &*count};
    return count->second;
  }
};

}  // namespace

Target::Target(ZORBaseUnknown* object) : any_(object == nullptr), object_(ZORIdentityOf(object)) {}
Target::Target(const char* name) : any_(name == nullptr), name_(name ? name : "") {}
Target::Target(std::string name) : any_(false), name_(std::move(name)) {}

bool Target::Matches(const Target& call) const {
  if (any_) return true;
  if (object_) return object_ == call.object_;
  return !call.object_ && !call.any_ && name_ == call.name_;
}

void Inject(const std::string& point, Fault fault, Target target, int skip, int times) {
  const bool object = target.Object() != nullptr;
  Session::Require().State<InjectState>().injections[point].push_back(
      {fault, std::move(target), skip, times});
  if (object) objectTargeted.fetch_add(1);
}

int Calls(const std::string& point) {
  Session* session = Session::Current();
  InjectState* state = session ? session->Find<InjectState>() : nullptr;
  if (!state) return 0;
  auto it = state->calls.find(point);
  return it == state->calls.end() ? 0 : it->second;
}

void ClearInjections() {
  Session* session = Session::Current();
  if (InjectState* state = session ? session->Find<InjectState>() : nullptr) {
    objectTargeted.fetch_sub(ObjectTargeted(state->injections));
    state->injections.clear();
  }
}

namespace detail {

Fault Injected(const char* point, const Target& call) {
  Session* session = Session::Current();
  if (!session || !point) return {};
  InjectState& state = session->State<InjectState>();
  ++state.Counter(point);
  if (state.injections.empty()) return {};
  auto it = state.injections.find(point);
  if (it == state.injections.end()) return {};
  for (Injection& injection : it->second) {
    if (injection.times == 0 || !injection.target.Matches(call)) continue;
    if (injection.skip > 0) {
      --injection.skip;
      continue;
    }
    if (injection.times > 0) --injection.times;
    if (injection.fault.kind == Fault::Kind::Throw)
      throw ZORError(std::string("injected fault at ") + point);
    return injection.fault;
  }
  return {};
}

void ForgetInjectionTarget(const void* identity) {
  if (objectTargeted.load(std::memory_order_relaxed) == 0) return;
  Session* session = Session::Current();
  InjectState* state = session ? session->Find<InjectState>() : nullptr;
  if (!state) return;
  for (auto& [point, list] : state->injections)
    for (Injection& injection : list)
      if (injection.target.Object() == identity) injection.times = 0;
}

}  // namespace detail

}  // namespace zhost
