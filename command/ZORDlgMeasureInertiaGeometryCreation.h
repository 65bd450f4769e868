#pragma once
// The geometry dialog of the inertia command: for the part that receives the
// geometry, the user chooses associative or plain geometry and creates the
// centre-of-gravity point and the principal axis system, one button each.
// OK keeps what was created; Cancel or closing the window deletes it.
//
// The main dialog keeps no link to this dialog; this dialog reaches it only
// while the owner's liveness token is alive. Operations used on the owner:
//   std::weak_ptr<const void> GetLivenessToken() const; // expires with it
//   void CheckKeepState(int associative);
//   void ConfirmCurrentMeasure();  // the measure driving associative
//                                  // geometry stops being temporary
#include <memory>

#include "ZORQelInertiaExport.h"
#include "dialog/ZORDlgDialog.h"
#include "feature/ZORISpecObject.h"
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORISiMeasureInertia.h"
#include "object/ZORMetaClass.h"
#include "partdesign/ZORIPrtPart.h"

class ZORDlgMeasureInertiaDialog;
class ZORDlgPushButton;
class ZORDlgRadioButton;
class ZORPathElement;
class ZORQelMeasureGeomCreation;

class ZOR_QEL_EXPORT ZORDlgMeasureInertiaGeometryCreation : public ZORDlgDialog {
public:
  // `owner` borrowed; `path` the path of the receiving part (its leaf is the
  // part), may be null; `measure` the owner's handle of the measure holding
  // the shown result, may hold nothing or be null; `centre` (mm, in the
  // part's frame) and `axes` (unit principal axes, one per column, in the
  // part's frame). Without a part the dialog stays inert and hidden.
  ZORDlgMeasureInertiaGeometryCreation(ZORDialog* parent, ZORDlgMeasureInertiaDialog* owner,
                                       ZORPathElement* path,
                                       const ZORISiMeasureInertia_var* measure,
                                       const double centre[3], const ZORMath3x3Matrix& axes);

  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  ZORString GetResourceFilename(int level = 0) const override;

  // From the measure's frame into the part's frame; E_FAIL without creator.
  ZORResult StoreTransformation(ZORMathTransformation transformation);

  void OnOK(const char* event, ZORBaseUnknown* sender, ZORBaseUnknown* notification, void* data,
            ZORCallback id);
  void OnCancel(const char* event, ZORBaseUnknown* sender, ZORBaseUnknown* notification, void* data,
                ZORCallback id);
  void OnCreateButton(const char* event, ZORBaseUnknown* sender, ZORBaseUnknown* notification,
                      void* data, ZORCallback id);
  void OnAssociativityChanged(const char* event, ZORBaseUnknown* sender,
                              ZORBaseUnknown* notification, void* data, ZORCallback id);

  // 1 when the geometry is to be associative.
  unsigned char GetOption() const { return associative_; }

protected:
  ~ZORDlgMeasureInertiaGeometryCreation() override;

private:
  void Build();
  // Associative geometry in a part that the measure itself measures would
  // make the part depend on itself.
  bool MakesUpdateCycle();
  // The owner while it is alive, else null.
  ZORDlgMeasureInertiaDialog* LiveOwner() const;

  ZORDlgMeasureInertiaDialog* owner_ = nullptr;
  std::weak_ptr<const void> ownerLife_;
  ZORIPrtPart_var part_;
  ZORISpecObject_var measure_;
  ZORMathPoint centre_;
  ZORMath3x3Matrix axes_;
  ZORQelMeasureGeomCreation* creator_ = nullptr;
  ZORDlgRadioButton* associativeButton_ = nullptr; // widgets belong to the dialog
  ZORDlgRadioButton* plainButton_ = nullptr;
  ZORDlgPushButton* cogButton_ = nullptr;
  ZORDlgPushButton* axesButton_ = nullptr;
  unsigned char associative_ = 0;
  int associativity_ = 2;
  bool associativeMade_ = false; // an associative creation succeeded
};
