#pragma once
#include <string>

#include "object/ZORHostExport.h"

// A trace object: a named channel of diagnostic lines. It is active only when
// the open session activates its name (zhost::ActivateTrace); an inactive
// trace writes nothing. Active lines are collected by the session
// (zhost::TraceLines) and echoed to stderr when the session asks for it.
// Trace objects are not counted as live objects: the module keeps them as
// file statics from load to unload; the host lists the live ones
// (zhost::TraceObjects).
class ZOR_HOST_EXPORT ZORTrace {
 public:
  // name: the trace name the session activates; stream: "STDERR" (others are
  // kept but written the same way); mode and size are kept as given. Null
  // strings are taken as "".
  ZORTrace(const char* name, const char* description, int mode, const char* stream, int size);
  ~ZORTrace();
  ZORTrace(const ZORTrace&) = delete;
  ZORTrace& operator=(const ZORTrace&) = delete;

  // 1 when the open session activates the name, else 0.
  int IsActive() const;
  // Writes `text` as one line when active. Null writes an empty line.
  void Trace(const char* text) const;
  void Trace(const std::string& text) const { Trace(text.c_str()); }

  const char* GetName() const { return name_.c_str(); }
  const char* GetDescription() const { return description_.c_str(); }
  int GetMode() const { return mode_; }
  const char* GetStream() const { return stream_.c_str(); }
  int GetSize() const { return size_; }

 private:
  std::string name_;
  std::string description_;
  int mode_;
  std::string stream_;
  int size_;
};
