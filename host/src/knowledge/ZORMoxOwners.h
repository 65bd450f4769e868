#pragma once
// Where the stand-in's knowledge objects belong: the document and the part
// of the feature container that made a parameter.
class ZORBaseUnknown;
class ZORDocument;
class ZORMoxParmObject;
class ZORPartObject;

namespace zorhost {

// The open document whose root container is `container` (compared only), or null.
ZORDocument* DocumentOfContainer(ZORBaseUnknown* container);
// The part of the open document whose root container made `parameter`, or null.
ZORPartObject* OwningPartOf(ZORMoxParmObject* parameter);

} // namespace zorhost
