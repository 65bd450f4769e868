/*
 * Keeps the session's one record object, with its replay and capture settings and its levels by
 * name. The session state owns a reference to it, which installing another record, removing it or
 * ending the state gives up.
 */
#include "command/ZORRecord.h"

#include "zhost/Log.h"
#include "zhost/Record.h"
#include "zhost/Session.h"

#include <utility>

namespace {
struct RecordState : zhost::SessionState {
  static constexpr const char* kName = "command.record";
  ZORRecord* record = nullptr;  // one reference
  ~RecordState() override {
    if (record) record->Release();
  }
};
}  // namespace

ZORRecord::ZORRecord(bool replay, bool capture)
    : ZORNativeObject("ZORRecord"), replay_(replay), capture_(capture) {
  DeclareClassKind("ZORRecord");
}
ZORRecord::~ZORRecord() = default;

ZORRecord* ZORRecord::GetMain() {
  zhost::Session* s = zhost::Session::Current();
  // The pointer is borrowed: a caller that keeps it beyond the next InstallRecord or RemoveRecord
  // needs its own reference.
  return s ? s->State<RecordState>().record : nullptr;
}

int ZORRecord::GetSoftwareRecordLevel(const char* name, int& level) const {
  // The level is 0 for a null or unknown name, but a stored level may be 0 too; the result, 1 or
  // 0, tells the two apart.
  level = 0;
  if (!name) return 0;
  auto it = levels_.find(name);
  if (it == levels_.end()) return 0;
  level = it->second;
  return 1;
}

void ZORRecord::SetSoftwareRecordLevel(const char* name, int level) {
  if (!name) return;
  levels_[name] = level;
  zhost::detail::AppendLog("command", "SetSoftwareRecordLevel", this,
                           std::string(name) + " " + std::to_string(level));
}

ZORRecord* zhost::InstallRecord(bool replay, bool capture) {
  RecordState& st = Session::Require().State<RecordState>();
  if (st.record) st.record->Release();
  st.record = new ZORRecord(replay, capture);
  return st.record;
}

void zhost::RemoveRecord() {
  RecordState& st = Session::Require().State<RecordState>();
  // The pointer is cleared before the release, so code run by the release already finds no record.
  if (st.record) std::exchange(st.record, nullptr)->Release();
}
