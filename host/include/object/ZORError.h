#pragma once
#include <string>

#include "object/ZORHostExport.h"

// The host error. Thrown by value, caught by reference. Raising counts as
// "raised"; Flush() counts as "flushed"; an error destroyed without a flush
// (by any of its copies) counts as "dropped". Guarded sections of the module
// catch it, flush it and return a failure code.
class ZOR_HOST_EXPORT ZORError {
 public:
  explicit ZORError(std::string message);
  ZORError(const ZORError& other);
  ZORError& operator=(const ZORError& other);
  ~ZORError();

  const char* What() const { return message_.c_str(); }
  // Marks the error as handled.
  void Flush();

 private:
  struct Shared;
  std::string message_;
  Shared* shared_;  // one record per raised error, shared by its copies
};
