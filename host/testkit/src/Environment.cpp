// Environment overrides of the session, restored when it closes.
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "object/ZORError.h"
#include "zhost/Session.h"

namespace zhost {

namespace {

struct EnvState : SessionState {
  static constexpr const char* kName = "environment";
  // A missing optional value records that the variable was unset.
  std::map<std::string, std::optional<std::string>> saved;  // value before the first change
  ~EnvState() override {
    for (const auto& [name, value] : saved) {
      // A variable that was unset before the first change is removed again instead of being left
      // defined.
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }
};

void Save(const char* name) {
  // setenv refuses such names, so the throw comes before anything is saved or changed.
  if (!name || !*name || std::strchr(name, '='))
    throw ZORError(std::string("bad environment variable name: ") + (name ? name : "(null)"));
  EnvState& state = Session::Require().State<EnvState>();
  // The first save wins: setting a variable to "1" and then "2" still restores what it held before
  // "1".
  if (state.saved.count(name)) return;
  // The value is copied into a string at once, because a later setenv may invalidate the pointer
  // from getenv.
  const char* value = std::getenv(name);
  state.saved.emplace(name, value ? std::optional<std::string>(value) : std::nullopt);
}

}  // namespace

void Session::SetEnv(const char* name, const char* value) {
  Save(name);
  // A null value still leaves the variable defined; removing it takes UnsetEnv.
  setenv(name, value ? value : "", 1);
}

void Session::UnsetEnv(const char* name) {
  Save(name);
  unsetenv(name);
}

}  // namespace zhost
