#pragma once
// Texts shown to the user, notification windows and command headers.
//
// Every text comes from a host message catalog, by catalog name and key; no
// parameter is ever inserted into a catalog text. The catalog is loaded again
// at every call: nothing is cached. A catalog or key the host cannot resolve
// gives whatever text the host's message services give for it.
#include "ZORQelInertiaExport.h"
#include "system/ZORString.h"
#include "system/ZORUnicodeString.h"

class ZORDialog;
class ZORCommandHeader;

// --- Catalog texts ---------------------------------------------------------

// The message `key` of the catalog `catalog`.
ZOR_QEL_EXPORT ZORUnicodeString GetUnicodeStringFromCatalog(const ZORString& catalog,
                                                            const ZORString& key);
// The same text in the host's 8-bit form (its ConvertToChar).
ZOR_QEL_EXPORT ZORString GetStringFromCatalog(const ZORString& catalog, const ZORString& key);

// --- Notifications ---------------------------------------------------------

// Shows a blocking notification window over `parent`: its title is the text
// of (catalog, titleKey), its name that title in 8-bit form, its message the
// text of (catalog, textKey), its style `style` (handed unchanged to the
// host's notification window). Returns once the user has
// answered; the answer is not handed back. A null parent shows nothing.
ZOR_QEL_EXPORT void QEL_DlgNotify(ZORDialog* parent, ZORString catalog, ZORString titleKey,
                                  ZORString textKey, unsigned long long style);
// The same over the application's main window; nothing without one.
ZOR_QEL_EXPORT void QEL_DlgNotify(ZORString catalog, ZORString titleKey, ZORString textKey,
                                  unsigned long long style);

// --- Command headers -------------------------------------------------------

// The first existing command header of command class `commandClass` and name
// `name` whose identifier holds "PALDIruVR" when withPALDI is 1, or does not
// hold it for any other value; null when there is none. Headers are never
// created here; the header stays the host's.
ZOR_QEL_EXPORT ZORCommandHeader* QEL_GetHeader(ZORString commandClass, ZORString name,
                                               unsigned char withPALDI);
