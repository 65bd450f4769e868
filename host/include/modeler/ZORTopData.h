/*
 * Passes two pointers from setters to getters without dereferencing them; both stay null until
 * set, so readers must allow for null.
 */
#pragma once
#include "modeler/ZORSoftwareConfiguration.h"
#include "object/ZORHostExport.h"
#include "object/ZORObjectCount.h"

// Data of a topological operation: a journal and a software configuration
// (neither is owned).
class ZOR_HOST_EXPORT ZORTopData {
 public:
  ZORTopData() = default;
  // A copy shares the same journal and configuration; later setter calls affect one object only.
  ZORTopData(const ZORTopData&) = default;
  ZORTopData& operator=(const ZORTopData&) = default;
  void SetJournal(void* journal) { journal_ = journal; }
  void SetSoftwareConfiguration(ZORSoftwareConfiguration* config) { config_ = config; }
  void* GetJournal() const { return journal_; }
  ZORSoftwareConfiguration* GetSoftwareConfiguration() const { return config_; }

 private:
  // Carries no type, so a reader must cast back to the type that was stored.
  void* journal_ = nullptr;
  ZORSoftwareConfiguration* config_ = nullptr;
  ZORCountedObject counted_{"ZORTopData"};
};
