#pragma once
// Test API of the feature modeler, measures and document files.
#include <string>

#include "modeler/ZORPolyGeometry.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORBaseUnknown;
class ZORDocument;
class ZORFeatureObject;
class ZORFrmWindow;
class ZORMeasureContainerObject;
class ZORNavigNode;
class ZORSpecFeatureObject;

namespace zhost {

// The measure container of the document, made when missing (borrowed).
ZOR_HOST_EXPORT ZORMeasureContainerObject* MeasureContainer(ZORDocument* document);
// A new measure in the document's measure container, instantiated from the
// start-up "MEASURE_INERTIA" or "MEASURE" of "ZORSiMuStUpDocument.feat" and
// named "<start-up>.k" (borrowed: the container holds it). Null for another name.
ZOR_HOST_EXPORT ZORSpecFeatureObject* NewMeasure(ZORDocument* document, const char* startUp);
// A new inertia measure of the first version of its start-up, without the
// attributes added later (borrowed).
ZOR_HOST_EXPORT ZORSpecFeatureObject* InstantiateLegacy(ZORDocument* document);
// A new result of another analysis ("SECTION_RESULT", "DISTANCE_RESULT",
// "ITFCLASH_RESULT", "INTERFERENCE") in the document's root container (borrowed).
ZOR_HOST_EXPORT ZORSpecFeatureObject* AddAnalysisResult(ZORDocument* document, const char* type);
// Fixture fact of a generic measure: the kind it answers (-1: none).
ZOR_HOST_EXPORT void SetMeasureKind(ZORBaseUnknown* measure, int kind);
// A new tree node of the object (late type "<type>_node"), owned by the caller.
ZOR_HOST_EXPORT ZORNavigNode* NodeOf(ZORBaseUnknown* object);
// Geometry modification of a feature: new geometry; the stamps of the feature,
// its body and its part grow by one and they are no longer up to date; the
// representations they have take the new meshes.
ZOR_HOST_EXPORT void Modify(ZORFeatureObject* feature, ZORPolyGeometry geometry);

// Update of a document by the host: operation 1 of each ZORIUpdateProvider
// registered on the document runs once, in registration order, with the
// object being updated (the part of a part document, else the root product)
// and a null context. E_FAIL for a null or closed document, else S_OK.
ZOR_HOST_EXPORT ZORResult UpdateDocument(ZORDocument* document);

// A window of the current layout of class `kind` (the classes of
// zhost::AddWindow in zhost/Frame.h, showing the current editor; "ZORFrmWindow"
// gives a plain "ZORFrmNavigGraphicWindow"); an assembly window
// ("ZORAsmGraphAnd3DWindow") gets `controllers` navigation controllers (-1: no
// list at all). Borrowed, the layout holds it.
ZOR_HOST_EXPORT ZORFrmWindow* AddWindow(const std::string& kind, int controllers);
// Closes the windows AddWindow(kind, controllers) added that the current
// layout still has; the layout's own window stays.
ZOR_HOST_EXPORT void CloseWindows();

// Document files. Save writes the document's objects in the host's text
// format (see docs/host.md) to a temporary file beside `path` and renames it
// into place; E_FAIL (message set) when the file cannot be written, or when
// a part document that the product's instances show has no file that holds
// what the product refers to. Load reads a file into a new open document of
// the session (`out`, borrowed), with the part documents its instances show
// (opened before it, once each; a document of the session already opened
// from that file is used as it is), or answers E_FAIL (message set, no
// document made) for a file, or a referenced file, that is missing, corrupt,
// truncated, of a later version or outside the file's folder.
ZOR_HOST_EXPORT ZORResult SaveDocument(ZORDocument* document, const std::string& path,
                                       std::string* message = nullptr);
ZOR_HOST_EXPORT ZORResult LoadDocument(const std::string& path, ZORDocument*& out,
                                       std::string* message = nullptr);

}  // namespace zhost
