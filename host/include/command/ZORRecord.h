#pragma once
#include <map>
#include <string>

#include "object/ZORNativeObject.h"

// The main record object of the session (capture and replay of user
// sessions), with its software record levels. Absent unless a test installs
// one (zhost::InstallRecord).
class ZOR_HOST_EXPORT ZORRecord : public ZORNativeObject {
 public:
  // The session's record object (borrowed), or null.
  static ZORRecord* GetMain();
  ZORRecord(bool replay, bool capture);
  int IsReplay() const { return replay_ ? 1 : 0; }
  int IsCapture() const { return capture_ ? 1 : 0; }
  // 1 with `level` set when the level `name` is recorded; 0 with `level` 0.
  int GetSoftwareRecordLevel(const char* name, int& level) const;
  // Records the level (logged "command", "SetSoftwareRecordLevel", detail "<name> <level>").
  void SetSoftwareRecordLevel(const char* name, int level);

 protected:
  ~ZORRecord() override;

 private:
  bool replay_, capture_;
  std::map<std::string, int> levels_;
};
