#pragma once
// Test API of documents, products, parts, bodies, features and paths.
#include <functional>
#include <initializer_list>
#include <string>

#include "math/ZORMathAxis.h"
#include "math/ZORMathTransformation.h"
#include "modeler/ZORPolyGeometry.h"
#include "object/ZORHostExport.h"
#include "product/ZORModelObjects.h"

class ZORPathElement;
class KELDOModel;
class ZORLegacyCompound;

namespace zhost {

// A new open document of the type ("ZORPart", "ZORProduct", "ZORProcess",
// "ZORAnalysis", "plx"), named "Part1", "Product1", ... (by type, counted
// per session). The session holds the document (the pointer is borrowed)
// until CloseDocument or the session's end. A part document has its part
// (alias = document name), its root product and a main body "PartBody".
ZOR_HOST_EXPORT ZORDocument* NewDocument(const char* type);
// Closes the document: its objects leave it and the session's reference goes.
ZOR_HOST_EXPORT void CloseDocument(ZORDocument* document);

// The part of a part document, its main body (borrowed), or null.
ZOR_HOST_EXPORT ZORPartObject* PartOf(ZORDocument* partDocument);
ZOR_HOST_EXPORT ZORBodyObject* MainBody(ZORDocument* partDocument);

// A new body ("MechanicalTool", alias "Body.2", ...) or set ("HybridBody":
// "Geometrical Set.1"; "TOVTool": "Ordered Geometrical Set.1") at the end of
// the part (borrowed; the part holds it). Null for another type.
ZOR_HOST_EXPORT ZORBodyObject* AddBody(ZORPartObject* part, const char* type = "MechanicalTool");

// A new feature of `type` with `geometry` (mm, part frame) at the end of the
// body or set, alias "<type>.<k>" counted per part and type (borrowed).
ZOR_HOST_EXPORT ZORFeatureObject* AddFeature(ZORBodyObject* body, const char* type,
                                             ZORPolyGeometry geometry);
// A "Pad" feature from a kernel builder's geometry.
ZOR_HOST_EXPORT ZORFeatureObject* AddPad(ZORBodyObject* body, ZORPolyGeometry geometry);
// A "ZORSolidImport" feature from a triangle-mesh file; null (message set)
// when the file is refused.
ZOR_HOST_EXPORT ZORFeatureObject* AddSolidImport(ZORBodyObject* body, const std::string& stlPath,
                                                 std::string* message = nullptr);
// A rebuild of the feature's body: a new feature of the same type at the end
// of the body takes the feature's shape in and gives `geometry` out (its
// successor). The feature stays in the tree, but its cells are no longer in
// the body's result; the body's and the part's stamps grow by one and they
// are no longer up to date. Borrowed; null when the feature is not in a body
// or was already taken in.
ZOR_HOST_EXPORT ZORFeatureObject* Rebuild(ZORFeatureObject* feature, ZORPolyGeometry geometry);
// An "AxisSystem" feature with its axis (mm).
ZOR_HOST_EXPORT ZORFeatureObject* AddAxisSystem(ZORBodyObject* body, const ZORMathAxis& axis);

// A new instance of the part document's root product below `father` (a root
// product or a sub-assembly instance), at `position` (mm, relative to the
// father), alias "<part>.<k>" counted per father and reference (borrowed).
// Null for a position that is not rigid (a mirror, a scale), as for the
// sub-assembly below.
ZOR_HOST_EXPORT ZORProductObject* AddInstance(ZORProductObject* father, ZORDocument* partDocument,
                                              const ZORMathTransformation& position = {});
// A new sub-assembly instance (its own product, no geometry object).
ZOR_HOST_EXPORT ZORProductObject* AddSubAssembly(ZORProductObject* father, const std::string& name,
                                                 const ZORMathTransformation& position = {});
ZOR_HOST_EXPORT ZORProductObject* RootProduct(ZORDocument* document);
// Makes `shape` (a legacy model's container or linkable, ...) the geometry
// object of `product`, a product without a part (a sub-assembly); the product
// holds a reference. Null clears it.
ZOR_HOST_EXPORT void SetShapeObject(ZORProductObject* product, ZORBaseUnknown* shape);

// Canonical paths (new, owned by the caller; null when the chain does not hold):
// product document [root, instance..., part, body | set, feature..., sub-element];
// part document (no instances) [root product, part, body, feature, sub-element].
ZOR_HOST_EXPORT ZORPathElement* PathTo(ZORBaseUnknown* object,
                                       std::initializer_list<ZORProductObject*> instances = {});
// A pick inside a part that is UI-active in an assembly: [part, body, feature, ...].
ZOR_HOST_EXPORT ZORPathElement* PathInActivePart(ZORBaseUnknown* object);

// B-rep sub-elements of a feature, k from 1 (alias "Face.k", ...): a new
// reference, the same object while it lives; null out of range.
ZOR_HOST_EXPORT ZORBRepElement* Face(ZORFeatureObject* feature, int k);
ZOR_HOST_EXPORT ZORBRepElement* Edge(ZORFeatureObject* feature, int k);
ZOR_HOST_EXPORT ZORBRepElement* Vertex(ZORFeatureObject* feature, int k);
// A new reference surface on the feature ("ZORRSurImpl"), owned by the caller.
ZOR_HOST_EXPORT ZORRSurObject* RSur(ZORFeatureObject* feature);

// Fixture facts and settings.
ZOR_HOST_EXPORT void SetMaterial(ZORBaseUnknown* partBodyOrProduct, double kgPerM3);
ZOR_HOST_EXPORT void SetAlias(ZORBaseUnknown* object, const std::string& alias);
ZOR_HOST_EXPORT void SetNotMeasurable(ZORBaseUnknown* object, bool notMeasurable = true);
ZOR_HOST_EXPORT void SetMeasurableKind(ZORBaseUnknown* object, int kind);
ZOR_HOST_EXPORT void SetWorkMode(ZORProductObject* product, const std::string& mode);
ZOR_HOST_EXPORT void SetUnloaded(ZORProductObject* instance, bool unloaded = true);
// Called with the measured object at every GetSurfaceResults (an empty
// function removes it). A ZORError escaping it is flushed and counted as escaped.
ZOR_HOST_EXPORT void OnSurfaceResults(std::function<void(ZORBaseUnknown*)> callback);

// Legacy: a new model (owned by the caller) and a compound of it with its
// absolute placement (twelve values) and geometry (owned by the caller).
ZOR_HOST_EXPORT KELDOModel* NewLegacyModel();
ZOR_HOST_EXPORT ZORLegacyCompound* NewLegacyCompound(KELDOModel* model, const double placement[12],
                                                     ZORPolyGeometry geometry);

}  // namespace zhost
