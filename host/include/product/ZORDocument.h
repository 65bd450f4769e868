#pragma once
#include <string>
#include <vector>

#include "feature/ZORIProviders.h"
#include "object/ZORNativeObject.h"
#include "product/ZORIDocRoots.h"
#include "product/ZORInit.h"

class ZORModelObject;
class ZORContainerObject;
class ZORProductObject;
class ZORPartObject;
class ZORMeasureContainerObject;

// A document of the session. IsA() is its type name ("ZORPart", "ZORProduct",
// "ZORProcess", "ZORAnalysis", "plx"), whose kind chain ends at "ZORDocument".
// The session holds one reference to each open document until it is closed
// (zhost::CloseDocument, or the session's end); closing drops the document's
// objects: they leave the document (GetDocument answers null) and live on
// only while others hold references.
//
// Built in: ZORIDocRoots, ZORInit and ZORIProviders (the document's provider
// registry; registrations are not saved with the document).
class ZOR_HOST_EXPORT ZORDocument
    : public ZORImplements<ZORNativeObject, ZORIDocRoots, ZORInit, ZORIProviders> {
 public:
  explicit ZORDocument(const char* typeName);

  ZORListValZORBaseUnknown_var* GetRootProducts() override;
  ZORBaseUnknown* GetRootContainer(const char* ifaceName) override;
  // The compound container ("ZORCompoundCont") of product and process
  // documents (no reference added); null for other documents.
  ZORBaseUnknown* GetCompoundContainer();
  ZORResult RegisterProvider(const char* ifaceName, ZORBaseUnknown* provider) override;
  std::vector<ZORBaseUnknown*> ListProviders(const char* ifaceName) override;
  // Initialisation of the document itself: nothing (logged "feature", "Init").
  void Init(unsigned char flag) override;

  // Host side.
  ZORContainerObject* RootContainer() const { return root_; }
  ZORProductObject* RootProduct() const { return rootProduct_; }
  ZORPartObject* Part() const { return part_; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  // The measure container of the document (no reference added), or null.
  ZORMeasureContainerObject* MeasureContainer() const { return measures_; }
  ZORMeasureContainerObject* CreateMeasureContainer();
  ZORContainerObject* CompoundContainer() const { return compound_; }
  bool IsOpen() const { return open_; }
  // Makes the root objects of the document (called once by the testkit).
  void SetUp(const std::string& name);
  // Drops the document's objects (idempotent).
  void Close();
  // Document files: the file the document was last saved to or loaded from
  // (absolute, "" before), and the next free id of its objects in that file.
  const std::string& FilePath() const { return filePath_; }
  void SetFilePath(const std::string& path) { filePath_ = path; }
  int NextPersistentId() const { return nextPersistentId_; }
  void SetNextPersistentId(int id) { nextPersistentId_ = id; }

 protected:
  ~ZORDocument() override;

 private:
  std::string name_;
  bool open_ = true;
  ZORContainerObject* root_ = nullptr;      // one reference
  ZORContainerObject* compound_ = nullptr;  // one reference, product and process documents
  ZORProductObject* rootProduct_ = nullptr; // one reference, part/product/process documents
  ZORPartObject* part_ = nullptr;           // one reference, part documents
  ZORMeasureContainerObject* measures_ = nullptr;  // one reference, once made
  struct Provider {
    std::string iface;
    ZORBaseUnknown* provider;  // identity, one reference
  };
  std::vector<Provider> providers_;
  // Root object of an analysis document ("AnalysisManager"), one reference.
  ZORModelObject* analysisRoot_ = nullptr;
  // Document files.
  std::string filePath_;
  int nextPersistentId_ = 1;
};
