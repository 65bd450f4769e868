#pragma once
#include <string>
#include <vector>

#include "object/ZORNativeObject.h"
#include "product/ZORIDocRoots.h"
#include "product/ZORInit.h"

class ZORModelObject;
class ZORContainerObject;
class ZORProductObject;
class ZORPartObject;

// A document of the session. IsA() is its type name ("ZORPart", "ZORProduct",
// "ZORProcess", "ZORAnalysis", "plx"), whose kind chain ends at "ZORDocument".
// The session holds one reference to each open document until it is closed
// (zhost::CloseDocument, or the session's end); closing drops the document's
// objects: they leave the document (GetDocument answers null) and live on
// only while others hold references.
class ZOR_HOST_EXPORT ZORDocument : public ZORImplements<ZORNativeObject, ZORIDocRoots, ZORInit> {
 public:
  explicit ZORDocument(const char* typeName);

  ZORListValZORBaseUnknown_var* GetRootProducts() override;
  ZORBaseUnknown* GetRootContainer(const char* ifaceName) override;
  // The compound container ("ZORCompoundCont") of product and process
  // documents (no reference added); null for other documents.
  ZORBaseUnknown* GetCompoundContainer();

  // Host side.
  ZORContainerObject* RootContainer() const { return root_; }
  ZORProductObject* RootProduct() const { return rootProduct_; }
  ZORPartObject* Part() const { return part_; }
  const std::string& Name() const { return name_; }
  bool IsOpen() const { return open_; }
  // Makes the root objects of the document (called once by the testkit).
  void SetUp(const std::string& name);
  // Drops the document's objects (idempotent).
  void Close();

 protected:
  ~ZORDocument() override;

 private:
  std::string name_;
  bool open_ = true;
  ZORContainerObject* root_ = nullptr;      // one reference
  ZORContainerObject* compound_ = nullptr;  // one reference, product and process documents
  ZORProductObject* rootProduct_ = nullptr; // one reference, part/product/process documents
  ZORPartObject* part_ = nullptr;           // one reference, part documents
};
