// The host's document files: a versioned UTF-8 text format (see docs/host.md,
// "Document files").
#include "feature/ZORDocumentLoadInit.h"
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "feature/ZORSpecFeatureObject.h"
#include "knowledge/ZOREditorContext.h"
#include "knowledge/ZORIMoxParameterSet.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORIParmValuator.h"
#include "knowledge/ZORMoxImportedParm.h"
#include "knowledge/ZORMoxParmObjects.h"
#include "knowledge/ZORMoxParmServices.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "knowledge/ZORParmDictionary.h"
#include "measure/ZORAnalysisResultObject.h"
#include "measure/ZORMeasureObjects.h"
#include "object/ZORError.h"
#include "object/ZORMetaClass.h"
#include "partdesign/ZORShapeDesignObjects.h"
#include "product/ZORModelState.h"
#include "system/ZORAtomicFile.h"
#include "system/ZORCLocale.h"
#include "system/ZORRegularFile.h"
#include "visu/ZORRep.h"
#include "zhost/Documents.h"
#include "zhost/Features.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

// Written in the first line of a file. Parse accepts versions from 1 up to this one and refuses
// later ones.
constexpr int kVersion = 2;
constexpr std::size_t kMaxLine = 1 << 20;
// Upper bound for ids and counts in a file. It lies well inside int, so the casts from long to int
// in the reader lose nothing.
constexpr long kMaxCount = 10'000'000;
// The root counts as level 1. Writer and reader share the limit, so a tree of instances that could
// be saved can also be read.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30; // the largest document file read

// ---------------------------------------------------------------- text tokens
std::string Escape(const std::string& s) {
  // An empty string needs a visible token, because Split drops runs of spaces and would lose the
  // field. A lone % cannot be mistaken for an escaped byte, which has two digits after it.
  if (s.empty()) return "%";
  std::string out;
  for (unsigned char c : s) {
    // Spaces, line ends and control bytes would break the split into lines and fields, and %
    // starts an escape. Bytes from 0x80 up stay as they are, so UTF-8 text passes unchanged. For
    // example "a b%" becomes a%20b%25.
    if (c <= 0x20 || c == '%' || c == 0x7f) {
      char buf[4];
      // The percent sign, two digits and the end mark fill the four bytes exactly.
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// A token back to its bytes. Names (types, aliases, attribute and parameter
// names...) travel as C strings through the session and never hold NUL: only
// string values may (`allowNul`).
bool Unescape(const std::string& token, std::string& out, bool allowNul = false) {
  out.clear();
  if (token == "%") return true;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] == '\0' && !allowNul) return false; // a NUL written as it is
    if (token[i] != '%') {
      out += token[i];
      continue;
    }
    // Two digits must follow the percent sign. In a%2 it stands at 1, and 1 + 2 is not below the
    // size 3, so the token is refused.
    if (i + 2 >= token.size()) return false;
    unsigned v = 0;
    for (int k = 1; k <= 2; ++k) {
      char h = token[i + k];
      v <<= 4;
      // %2F gives 2, then 2 * 16 + 15 = 47, a slash. Lower-case digits are refused, as Escape
      // writes upper-case ones.
      if (h >= '0' && h <= '9') v |= h - '0';
      else if (h >= 'A' && h <= 'F') v |= h - 'A' + 10;
      else return false;
    }
    if (v == 0 && !allowNul) return false;
    out += static_cast<char>(v);
    i += 2;
  }
  return true;
}

// Seventeen significant digits are enough for a finite double to read back as the same value.
std::string Real(double v) { return zorhost::CFormatDouble("%.17g", v); }

bool ReadReal(const std::string& t, double& v) {
  std::size_t used = 0;
  v = zorhost::CReadDouble(t.c_str(), used);
  // The whole token must be used: 1.5x stops after 3 of 4 characters and fails. Whether the number
  // is finite is left to the caller.
  return used == t.size() && used > 0;
}

bool ReadLong(const std::string& t, long& v, long lo, long hi) {
  // Twelve characters are enough for the ranges used here, as -2147483648 has eleven.
  if (t.empty() || t.size() > 12) return false;
  char* end = nullptr;
  errno = 0;
  long x = std::strtol(t.c_str(), &end, 10);
  // A letter after the digits, as in 12a, leaves end before the end mark. v is written only on
  // success, so a refused token keeps the caller's value.
  if (errno || *end || x < lo || x > hi) return false;
  v = x;
  return true;
}

bool ReadInt(const std::string& t, int& v) {
  long x = 0;
  if (!ReadLong(t, x, INT32_MIN, INT32_MAX)) return false;
  v = static_cast<int>(x);
  return true;
}

// FNV-1a, 64 bits wide: xor first, then multiply, with the wrap-around of unsigned numbers. The
// result is stored in files, so a change to the order of the two steps would make existing files
// fail their checksum test.
std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Padded to 16 digits. Parse compares the two checksums as text, so the width and the lower-case
// digits belong to the format.
std::string Hex(std::uint64_t v) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
  return buf;
}

// These words are part of the file format, and ParseType must know each of them. The return after
// the switch serves a value outside the enumeration.
const char* TypeName(ZORSpecAttrType t) {
  switch (t) {
    case ZORSpecAttrType::Integer: return "int";
    case ZORSpecAttrType::Real: return "real";
    case ZORSpecAttrType::String: return "string";
    case ZORSpecAttrType::SpecObject: return "feature";
    case ZORSpecAttrType::Link: return "link";
  }
  return "int";
}

bool ParseType(const std::string& s, ZORSpecAttrType& t) {
  if (s == "int") t = ZORSpecAttrType::Integer;
  else if (s == "real") t = ZORSpecAttrType::Real;
  else if (s == "string") t = ZORSpecAttrType::String;
  else if (s == "feature") t = ZORSpecAttrType::SpecObject;
  else if (s == "link") t = ZORSpecAttrType::Link;
  else return false;
  return true;
}

// ---------------------------------------------------------------- writer
// The id an object keeps in its document's file, or null for objects that
// have none (they are not saved on their own).
int* PersistentIdOf(ZORBaseUnknown* o) {
  // The three classes are tried one after another on the identity. The result points into the
  // object itself: Commit and Make write ids through it, and it is good only while the object
  // lives.
  ZORBaseUnknown* id = ZORIdentityOf(o);
  if (auto* m = dynamic_cast<ZORModelObject*>(id)) return &m->persistentId;
  if (auto* c = dynamic_cast<ZORContainerObject*>(id)) return &c->persistentId;
  if (auto* p = dynamic_cast<ZORMoxParmObject*>(id)) return &p->persistentId;
  return nullptr;
}

// The path of a file as documents remember it: absolute, without "." or
// ".." and with the links of its existing folders resolved.
std::string FileKey(const std::string& path) {
  std::error_code ec;
  namespace fs = std::filesystem;
  // The part of the path that does not exist yet is kept as text, so a file about to be written
  // for the first time gets a key too. Keys are compared as text to see whether two paths mean the
  // same file.
  fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
  // An error gives an empty key, which SaveDocument and OpenReference refuse.
  return ec ? std::string() : p.lexically_normal().string();
}

// `file` relative to `folder` when it lies in that folder or below it, else "".
std::string RelativeBelow(const std::string& file, const std::string& folder) {
  // This works on the text alone, so both paths must already be in the form FileKey gives. With
  // the folder /a, the file /a/b/c gives b/c, while /d/c gives ../d/c and is turned down for its
  // first part.
  std::filesystem::path rel = std::filesystem::path(file).lexically_relative(folder);
  if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") return "";
  return rel.generic_string();
}

// A referenced file name read from a file is data: a relative path below the
// referencing document's folder, of printable bytes, without "..".
bool AcceptableReferenceName(const std::string& name) {
  if (name.empty() || name.size() > 4096 || name.front() == '/') return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return false;
  // Compares each part between slashes with "..", so a/../b is refused and a..b passes. After the
  // last part i becomes the size plus one, which ends the loop.
  std::size_t i = 0;
  while (i <= name.size()) {
    std::size_t j = name.find('/', i);
    if (j == std::string::npos) j = name.size();
    if (name.compare(i, j - i, "..") == 0 && j - i == 2) return false;
    i = j + 1;
  }
  return true;
}

// ---------------------------------------------------------------- knowledge of a part
// From version 2 a part document's file keeps the part's knowledge: the
// parameters of its external parameter set, the relations of its relation
// set with their inputs and outputs, and what drives its points, lines and
// axis systems. A product document's file keeps which imported parameters
// of its part documents follow the parameters of its measures.
constexpr int kFirstKnowledgeVersion = 2;

// The cast starts from the identity, so an interface handle on a parameter leads to the same
// object as the parameter itself.
ZORMoxParmObject* ParmObjectOf(ZORBaseUnknown* o) {
  return o ? dynamic_cast<ZORMoxParmObject*>(ZORIdentityOf(o)) : nullptr;
}

// The list handed out by GetDirectChildren is deleted here, after its entries were copied into
// handles of their own. An object that publishes nothing and one whose query fails both give an
// empty result.
std::vector<ZORBaseUnknown_var> DirectChildren(ZORBaseUnknown* publisher, const char* type) {
  std::vector<ZORBaseUnknown_var> out;
  ZORIParmPublisher_var p(publisher);
  if (!p) return out;
  ZORListValZORBaseUnknown_var* list = nullptr;
  // The list counts from 1 and includes its size as the last index.
  if (p->GetDirectChildren(type, list) == S_OK && list)
    for (int i = 1; i <= list->Size(); ++i)
      out.push_back((*list)[i]);
  delete list;
  return out;
}

ZORBaseUnknown* PartPublisher(ZORDocument* doc) {
  ZORPartObject* part = doc ? doc->Part() : nullptr;
  if (!part) return nullptr;
  // The conversion goes through ZORIPrtPart to settle which base of the part is meant. No
  // reference is added: the document keeps the part.
  return &static_cast<ZORBaseUnknown&>(static_cast<ZORIPrtPart&>(*part));
}

// The entries of the part's parameter set `name`.
std::vector<ZORBaseUnknown_var> PartSetEntries(ZORDocument* doc, const char* name) {
  // The first set with the name decides. A missing set and an empty one look the same to the
  // caller.
  for (const ZORBaseUnknown_var& set : DirectChildren(PartPublisher(doc), "ZORIMoxParameterSet")) {
    ZORIMoxParameterSet_var named(set);
    if (!!named && named->GetName() == ZORUnicodeString(name))
      return DirectChildren(set, "ZORBaseUnknown");
  }
  return {};
}

// A parameter published by a measure of the document: the measure and the name.
struct PublishedParm {
  ZORBaseUnknown* measure = nullptr; // identity
  std::string name;
};

// Maps each parameter that a measure publishes directly to that measure. emplace keeps the first
// entry, so a parameter found under two measures goes to the one that comes first in the
// container.
std::map<ZORMoxParmObject*, PublishedParm> PublishedByMeasures(ZORDocument* doc) {
  std::map<ZORMoxParmObject*, PublishedParm> out;
  ZORMeasureContainerObject* measures = doc ? doc->MeasureContainer() : nullptr;
  if (!measures) return out;
  for (ZORBaseUnknown* m : measures->Members())
    for (const ZORBaseUnknown_var& c : DirectChildren(m, "ZORIMoxParm"))
      if (ZORMoxParmObject* p = ParmObjectOf(c))
        out.emplace(p, PublishedParm{ZORIdentityOf(m), p->GetName().ConvertToChar()});
  return out;
}

// What the file of a part document keeps of the part's knowledge (borrowed).
struct PartKnowledge {
  std::vector<ZORMoxParmObject*> parms; // the external parameter set's first, in its order
  std::set<ZORMoxParmObject*> external;
  std::vector<ZORMoxRelationObject*> relations; // the relation set's, in its order
};

// Gathers the parameters to save in a fixed order: the external set, those that drive features,
// then the output and inputs of each relation. The writer numbers and writes them in this order
// and the builder makes them in file order, so the external set keeps its sequence. Parameters of
// measures are left out, because the records of the measures carry them.
PartKnowledge CollectKnowledge(ZORDocument* doc,
                               const std::map<ZORMoxParmObject*, PublishedParm>& published) {
  PartKnowledge k;
  if (!doc || !doc->Part()) return k;
  std::set<ZORMoxParmObject*> seen;
  auto add = [&](ZORMoxParmObject* p) {
    // A parameter reached by two routes, say as an external one and as a relation's input, is
    // listed once, at its first place.
    if (p && !published.count(p) && seen.insert(p).second) k.parms.push_back(p);
  };
  for (const ZORBaseUnknown_var& e : PartSetEntries(doc, "External Parameters"))
    if (ZORMoxParmObject* p = ParmObjectOf(e)) {
      add(p);
      if (!published.count(p)) k.external.insert(p);
    }
  for (const ZORBaseUnknown_var& e : PartSetEntries(doc, "Relations"))
    if (auto* r = dynamic_cast<ZORMoxRelationObject*>(ZORIdentityOf(e))) k.relations.push_back(r);
  // Looks at the two levels that the writer saves below a part: bodies and the features directly
  // in them.
  for (ZORModelObject* body : doc->Part()->Children())
    for (ZORModelObject* f : body->Children())
      if (auto* d = dynamic_cast<ZORDrivenFeatureObject*>(f))
        for (ZORMoxParmObject* p : d->DrivingParameters())
          add(p);
  // The inputs and outputs need ids of their own before the relation can name them, even if they
  // belong to no set.
  for (ZORMoxRelationObject* r : k.relations) {
    add(r->Output());
    for (ZORMoxParmObject* p : r->Inputs())
      add(p);
  }
  return k;
}

// A parameter saved in the same file as `@pid`, or published by a measure
// of that file as `^<measure pid>/<name>`; "-" otherwise.
std::string ParmRef(ZORMoxParmObject* p,
                    const std::map<ZORMoxParmObject*, PublishedParm>& published,
                    const std::function<int(ZORBaseUnknown*)>& pidOf) {
  if (!p) return "-";
  // Tested before the id, because a published parameter has no record of its own. Length of
  // measure 12 is written ^12/Length, and a parameter saved with id 7 as @7.
  if (auto it = published.find(p); it != published.end()) {
    const int measure = pidOf(it->second.measure);
    return measure ? "^" + std::to_string(measure) + "/" + Escape(it->second.name) : "-";
  }
  const int pid = pidOf(p);
  return pid ? "@" + std::to_string(pid) : "-";
}

// "drive point|line|axis <refs>" of a driven feature ("drive point" alone
// for a point fixed at its geometry, which a line may be built on), or ""
// for a fixed line.
std::string DriveRecord(ZORBaseUnknown* o, const std::function<int(ZORBaseUnknown*)>& pidOf) {
  auto* d = dynamic_cast<ZORDrivenFeatureObject*>(ZORIdentityOf(o));
  if (!d) return "";
  std::vector<ZORBaseUnknown*> refs;
  const char* kind = d->IsPointFeature() ? "point" : d->IsLine() ? "line" : "axis";
  // A line hangs on its two end points, the other kinds on parameters, so the references of a line
  // are features while the rest are parameters.
  if (d->IsLine()) {
    for (int i = 0; i < 2; ++i)
      if (d->End(i)) refs.push_back(d->End(i));
  } else {
    for (ZORMoxParmObject* p : d->DrivingParameters())
      refs.push_back(p);
  }
  // The number of references must be exact: 0 or 3 for a point, 2 for a line, 12 for an axis
  // system. A line with one end gives no record, where the reader would refuse an incomplete one.
  const std::size_t wanted = d->IsPointFeature() ? (refs.empty() ? 0 : 3) : d->IsLine() ? 2 : 12;
  if (refs.size() != wanted) return "";
  std::string line = std::string("drive ") + kind;
  for (ZORBaseUnknown* r : refs) {
    const int pid = pidOf(r);
    // An id of 0 means that the target is not in this file. The whole record is dropped then, and
    // the feature is described by its other lines alone.
    if (!pid) return "";
    line += " @" + std::to_string(pid);
  }
  return line + "\n";
}

// The knowledge records of a part document.
void WriteKnowledge(std::ostream& out, const PartKnowledge& k,
                    const std::map<ZORMoxParmObject*, PublishedParm>& published,
                    const std::function<int(ZORBaseUnknown*)>& pidOf) {
  // Nine fields follow the keyword: id, name, type, value flag, value, Boolean marking, integer
  // marking, external flag and source. ParseKnowledge counts on exactly these, so both sides must
  // change together.
  for (ZORMoxParmObject* p : k.parms) {
    const ZORMoxType* type = p->GetType();
    // An imported parameter: "1" when its source is in another document (that
    // document's file links it), else the source's reference.
    auto* imported = dynamic_cast<ZORMoxImportedParmObject*>(p);
    // 0 marks a parameter that is not imported.
    std::string source = "0";
    if (imported)
      source =
          published.count(imported->Source()) ? ParmRef(imported->Source(), published, pidOf) : "1";
    out << "kparm " << pidOf(p) << " " << Escape(p->GetName().ConvertToChar()) << " "
        << (type ? Escape(type->Name()) : std::string("-")) << " " << p->HasValue() << " "
        << Real(p->StoredValue()) << " " << static_cast<int>(p->BooleanMarking(0)) << " "
        << p->IntMarking(0) << " " << (k.external.count(p) ? 1 : 0) << " " << source << "\n";
  }
  for (ZORMoxRelationObject* r : k.relations) {
    // The number of inputs stands before them, so the reader can test the length of the line.
    out << "krel " << Escape(r->GetName().ConvertToChar()) << " "
        << (r->IsActive() == ZORMox::True ? 1 : 0) << " " << ParmRef(r->Output(), published, pidOf)
        << " " << Escape(r->Body()) << " " << r->Inputs().size();
    for (ZORMoxParmObject* p : r->Inputs())
      out << " " << ParmRef(p, published, pidOf);
    out << "\n";
  }
}

// A kparm line after parsing, kept until MakeParms creates the parameter. line is there for
// messages about errors found only while building.
struct KParmRecord {
  int pid = 0;
  std::string name, type;
  int valuated = 0;
  double value = 0.0;
  // imported is set for both forms of source, but only the ^ form also fills the text below.
  int boolMarking = 0, intMarking = 0, external = 0, imported = 0;
  std::string source; // of an import whose source is published in the same file
  int line = 0;
};

// A krel line after parsing. The output and inputs stay texts such as @7, because they can be
// looked up only once the parameters and measures exist.
struct KRelRecord {
  std::string name, body, output;
  int active = 0;
  std::vector<std::string> inputs;
  int line = 0;
};

// An imported parameter of referenced document k that follows a parameter
// of a measure of the file.
struct KLinkRecord {
  // doc counts from 1, as the docref lines do; pid is an id in that document's file, measure an id
  // in this one.
  int doc = 0, pid = 0, measure = 0;
  std::string name;
  int line = 0;
};

struct KnowledgeRecords {
  std::vector<KParmRecord> parms;
  std::vector<KRelRecord> relations;
  std::vector<KLinkRecord> links;
};

// Null has two meanings, no type for "-" and an unknown name. KnownParmType separates them, and
// the parser calls it before it accepts a record.
const ZORMoxType* ParmType(const std::string& name) {
  return name == "-"         ? nullptr
         : name == "Boolean" ? ZORParmDictionary::BooleanType()
                             : ZORParmDictionary::FindMagnitude(name.c_str());
}

bool KnownParmType(const std::string& name) { return name == "-" || ParmType(name); }

// A parameter reference as ParmRef writes it.
bool WellFormedParmRef(const std::string& t) {
  long v = 0;
  if (t.size() > 1 && t[0] == '@') return ReadLong(t.substr(1), v, 1, kMaxCount);
  // The shortest such reference has four characters, like ^1/a.
  if (t.size() < 4 || t[0] != '^') return false;
  const std::size_t slash = t.find('/');
  std::string name;
  // The first character is ^, so slash is at least 1 and slash - 1 cannot wrap. In ^12/Length
  // slash is 3, and the id is the two characters from position 1.
  return slash != std::string::npos && ReadLong(t.substr(1, slash - 1), v, 1, kMaxCount) &&
         Unescape(t.substr(slash + 1), name) && !name.empty();
}

// Reads a top-level knowledge record; false (message set) when malformed.
bool ParseKnowledge(const std::vector<std::string>& t, int line, std::size_t refCount,
                    KnowledgeRecords& out, std::string& message) {
  const std::string& k = t[0];
  if (k == "kparm") {
    KParmRecord p;
    long pid = 0;
    // The size comes first, so that the fields read after it exist. The tests fill p as they go,
    // and p is stored only when all of them have passed.
    if (t.size() != 10 || !ReadLong(t[1], pid, 1, kMaxCount) || !Unescape(t[2], p.name) ||
        p.name.empty() || !Unescape(t[3], p.type) || !KnownParmType(p.type) ||
        !ReadInt(t[4], p.valuated) || !ReadReal(t[5], p.value) || !std::isfinite(p.value) ||
        !ReadInt(t[6], p.boolMarking) || !ReadInt(t[7], p.intMarking) ||
        !ReadInt(t[8], p.external) ||
        !(t[9] == "0" || t[9] == "1" || (t[9][0] == '^' && WellFormedParmRef(t[9]))))
      return (message = "malformed knowledge parameter"), false;
    // Both 1 and a ^ reference mean an import; only the latter names a source inside this file.
    p.imported = t[9] != "0";
    if (t[9][0] == '^') p.source = t[9];
    p.pid = static_cast<int>(pid);
    p.line = line;
    out.parms.push_back(std::move(p));
    return true;
  }
  if (k == "krel") {
    KRelRecord r;
    long count = 0;
    // The first size test covers the fixed fields; the last one needs count and demands the exact
    // length. A relation with 2 inputs has 8 fields.
    if (t.size() < 6 || !Unescape(t[1], r.name) || !ReadInt(t[2], r.active) ||
        !WellFormedParmRef(t[3]) || !Unescape(t[4], r.body) ||
        !ReadLong(t[5], count, 0, kMaxCount) || static_cast<long>(t.size()) != 6 + count)
      return (message = "malformed relation"), false;
    r.output = t[3];
    for (long i = 0; i < count; ++i) {
      if (!WellFormedParmRef(t[6 + i])) return (message = "malformed relation"), false;
      r.inputs.push_back(t[6 + i]);
    }
    r.line = line;
    out.relations.push_back(std::move(r));
    return true;
  }
  // klink
  KLinkRecord l;
  long doc = 0, pid = 0, measure = 0;
  // refCount is the number of docref lines read so far, so those lines must come before the links
  // that use them.
  if (t.size() != 5 || !ReadLong(t[1], doc, 1, static_cast<long>(refCount)) ||
      !ReadLong(t[2], pid, 1, kMaxCount) || !ReadLong(t[3], measure, 1, kMaxCount) ||
      !Unescape(t[4], l.name) || l.name.empty())
    return (message = "malformed knowledge link"), false;
  l.doc = static_cast<int>(doc);
  l.pid = static_cast<int>(pid);
  l.measure = static_cast<int>(measure);
  l.line = line;
  out.links.push_back(std::move(l));
  return true;
}

bool IsKnowledgeRecord(const std::string& k) { return k == "kparm" || k == "krel" || k == "klink"; }

// The parameter of `measure` published under `name`, or null.
ZORMoxParmObject* PublishedNamed(ZORBaseUnknown* measure, const std::string& name) {
  // The first match wins. The handles end with the loop, so the returned pointer is good only
  // while the measure itself keeps the parameter.
  for (const ZORBaseUnknown_var& c : DirectChildren(measure, "ZORIMoxParm"))
    if (ZORMoxParmObject* p = ParmObjectOf(c); p && p->GetName().ConvertToChar() == name) return p;
  return nullptr;
}

// Turns one document into text in two passes: first the objects are numbered, then the records are
// written, so a record may name an object that comes later. Write leaves the ids kept in the
// objects alone; Commit stores them and must run only once the file is in place. The tables are
// not cleared, so each save needs a new Writer.
class Writer {
 public:
  // `file`: the file being written (as FileKey gives it).
  Writer(ZORDocument* doc, std::string file) : doc_(doc), file_(std::move(file)) {}

  ZORResult Write(std::string& text, std::string& message) {
    ZORPartObject* part = doc_->Part();
    ZORProductObject* root = doc_->RootProduct();
    // Numbering first, so that links may point forward.
    if (root) {
      Number(root);
      // Besides giving numbers, this walk collects the referenced documents. A refusal here ends
      // the save before a line is written.
      NumberInstances(root, 1);
      if (!message_.empty()) {
        message = message_;
        return E_FAIL;
      }
    }
    if (part) {
      Number(part);
      for (ZORModelObject* body : part->Children()) {
        Number(body);
        for (ZORModelObject* f : body->Children()) Number(f);
      }
    }
    std::vector<ZORSpecFeatureObject*> results;
    // The root container can also hold the bodies and features of a part. The cast picks the
    // members that are written as results.
    if (doc_->RootContainer())
      for (ZORBaseUnknown* m : doc_->RootContainer()->Members())
        if (auto* r = dynamic_cast<ZORSpecFeatureObject*>(m)) {
          results.push_back(r);
          Number(r);
        }
    ZORMeasureContainerObject* measures = doc_->MeasureContainer();
    if (measures) {
      Number(measures);
      for (ZORBaseUnknown* m : measures->Members()) Number(m);
    }
    // Must come before CollectKnowledge, which needs the table to leave the parameters of measures
    // out.
    published_ = PublishedByMeasures(doc_);
    knowledge_ = CollectKnowledge(doc_, published_);
    for (ZORMoxParmObject* p : knowledge_.parms)
      Number(p);
    // Runs once, after the last call of Number: it deals out ids to what is in order_, and an
    // object added later would keep 0.
    AssignIds();

    out_ << "ZORHOSTDOC " << kVersion << "\n";
    out_ << "document " << Escape(doc_->IsA()) << " " << Escape(doc_->Name()) << "\n";
    out_ << "nextid " << nextFree_ << "\n";
    // These lines count from 1 and stand before the objects, because the reader tests instanceof
    // against the references it has read so far.
    for (std::size_t k = 0; k < refs_.size(); ++k)
      out_ << "docref " << k + 1 << " " << Escape(refs_[k]->IsA()) << " " << Escape(refNames_[k])
           << "\n";
    if (root) {
      Object(root, nullptr, "product");
      WriteInstances(root);
    }
    if (part) {
      // A father is written before its children here and below, as the reader refuses an object
      // whose parent it has not met yet.
      Object(part, nullptr, "part");
      for (ZORModelObject* body : part->Children()) {
        Object(body, part, "body");
        for (ZORModelObject* f : body->Children()) Object(f, body, "feature");
      }
    }
    for (ZORSpecFeatureObject* r : results) Object(r, nullptr, "result");
    if (measures) {
      Object(measures, nullptr, "measures");
      for (ZORBaseUnknown* m : measures->Members())
        if (auto* f = dynamic_cast<ZORSpecFeatureObject*>(m)) Object(f, measures, "measure");
    }
    Knowledge();
    // Ref and Knowledge can refuse while the text is being written. They only note the reason, and
    // the text is thrown away here.
    if (!message_.empty()) {
      message = message_;
      return E_FAIL;
    }
    std::string body = out_.str();
    // The checksum covers the word eof, the count and the space after it, but not itself. With 12
    // objects the last line is "eof 12 " followed by the 16 digits.
    body += "eof " + std::to_string(objects_) + " ";
    text = body + Hex(Fnv1a(body)) + "\n";
    return S_OK;
  }

  // Once the file is in place: the objects saved for the first time keep the
  // ids they were given, and the document its next free id.
  void Commit() {
    for (auto& [object, pid] : pids_)
      if (int* kept = PersistentIdOf(object)) *kept = pid;
    doc_->SetNextPersistentId(nextFree_);
  }

 private:
  void Number(ZORBaseUnknown* o) {
    ZORBaseUnknown* id = ZORIdentityOf(o);
    // 0 means that no id is assigned yet. An object met twice enters order_ once. The separate
    // list is needed because pids_ is sorted by address, which would deal out new ids in a
    // different order from run to run.
    if (pids_.emplace(id, 0).second) order_.push_back(id);
  }
  // Objects keep the id they have in the file; the others get new ones above
  // every id the document has used.
  void AssignIds() {
    std::set<int> used;
    int next = std::max(doc_->NextPersistentId(), 1);
    // First pass: kept ids are claimed before a new one is given. With kept ids 3 and 5, one new
    // object and nothing higher used before, next rises to 6 and the new object gets 6. If two
    // objects carry the same id, the first keeps it and the other counts as new.
    for (ZORBaseUnknown* o : order_) {
      int* kept = PersistentIdOf(o);
      if (kept && *kept > 0 && used.insert(*kept).second) {
        pids_[o] = *kept;
        next = std::max(next, *kept + 1);
      }
    }
    for (ZORBaseUnknown* o : order_)
      if (pids_[o] == 0) pids_[o] = next++;
    // Never lower than the document's earlier value, so the id of a deleted object is not given to
    // another one.
    nextFree_ = next;
  }
  int Pid(ZORBaseUnknown* o) {
    // 0 is the answer for an object that this file does not number; callers write "-" or drop the
    // record.
    auto it = pids_.find(ZORIdentityOf(o));
    return it == pids_.end() ? 0 : it->second;
  }

  // Instances below `father`, at nesting `depth` of the father; each instance
  // of another document's product names that document's file.
  void NumberInstances(ZORProductObject* father, int depth) {
    for (ZORModelObject* c : father->Children()) {
      auto* inst = dynamic_cast<ZORProductObject*>(c);
      // After a refusal the rest of the tree is passed over, here and in the calls further up.
      if (!inst || !message_.empty()) continue;
      if (depth + 1 > kMaxDepth) {
        Refuse("instances nested deeper than 64");
        return;
      }
      // An instance that is its own reference belongs to this document and needs no other file.
      if (inst->Reference() != inst && !Reference(inst)) return;
      Number(inst);
      NumberInstances(inst, depth + 1);
    }
  }

  // Adds the document of the instance's reference to the referenced ones.
  bool Reference(ZORProductObject* inst) {
    ZORDocument* ref = inst->Reference()->GetDocument();
    // OpenReference takes only part documents, so another kind of reference would give a file that
    // cannot be loaded.
    if (!ref || !ref->IsOpen() || !ref->Part()) {
      std::string why = "instance " + inst->AliasText();
      why += " refers to a product that is not in an open part document";
      Refuse(why);
      return false;
    }
    // Many instances may share one document; its checks run once and it gets one docref line.
    if (refIndex_.count(ref)) return true;
    if (ref->FilePath().empty()) {
      std::string why = "document " + ref->Name();
      why += " is not saved: save it before " + doc_->Name();
      Refuse(why);
      return false;
    }
    std::error_code ec;
    // The document may have a path while its file has been removed since. The check reports that
    // now, not at the next load.
    if (!std::filesystem::is_regular_file(ref->FilePath(), ec)) {
      std::string why = "the file of document " + ref->Name();
      why += " is missing: " + ref->FilePath();
      Refuse(why);
      return false;
    }
    // Saving here would overwrite the very file that the instances are to be read from.
    if (ref->FilePath() == file_) {
      Refuse("the file is the file of document " + ref->Name());
      return false;
    }
    const std::string folder = std::filesystem::path(file_).parent_path().string();
    // The name is kept relative, so the folder can be moved as a whole. Saving /p/a with a
    // reference in /p/parts/b stores parts/b.
    std::string name = RelativeBelow(ref->FilePath(), folder);
    if (name.empty()) {
      std::string why = "the file of document " + ref->Name();
      why += " is not in the folder of " + file_;
      why += " or below it: " + ref->FilePath();
      Refuse(why);
      return false;
    }
    // The three tables grow together: number k in the file belongs to refs_[k - 1] and refNames_[k
    // - 1].
    refIndex_[ref] = static_cast<int>(refs_.size()) + 1;
    refs_.push_back(ref);
    refNames_.push_back(name);
    return true;
  }

  void Refuse(const std::string& why) {
    // The first reason is kept, since later ones may only follow from it.
    if (message_.empty()) message_ = why;
  }

  void WriteInstances(ZORProductObject* father) {
    for (ZORModelObject* c : father->Children())
      if (auto* inst = dynamic_cast<ZORProductObject*>(c)) {
        Object(inst, father, "instance");
        WriteInstances(inst);
      }
  }

  std::string Ref(ZORBaseUnknown* o) {
    if (!o) return "-";
    ZORBaseUnknown* target = ZORIdentityOf(o);
    std::string sub;
    // A sub-element has no id of its own, so it is named through its owner: @7/2/4 is the element
    // of dimension 2 with index 4 of object 7.
    if (auto* e = dynamic_cast<ZORBRepElement*>(target)) {
      target = e->Owner();
      sub += '/';
      sub += std::to_string(e->Dimension());
      sub += '/';
      sub += std::to_string(e->Index());
    }
    if (!target) return "-";
    std::string ref(1, '@');
    // Objects of this file are tried first and need no document number.
    if (int pid = Pid(target)) {
      ref += std::to_string(pid);
      ref += sub;
      return ref;
    }
    // An object of a referenced document: its id in that document's file.
    auto* m = dynamic_cast<ZORModelObject*>(target);
    auto it = m ? refIndex_.find(m->GetDocument()) : refIndex_.end();
    // A target that is neither in this file nor in a referenced document is written as absent.
    if (it == refIndex_.end()) return "-";
    // The reference uses the id from the other document's file. An object added since that
    // document was last saved has none, so the save is refused.
    if (m->persistentId <= 0) {
      std::string why = "document " + it->first->Name();
      why += " holds objects that are not in its file: save it before " + doc_->Name();
      Refuse(why);
      return "-";
    }
    // Object 15 of the second referenced document becomes @2:15, with the sub-element part behind
    // it if there is one.
    ref += std::to_string(it->second);
    ref += ':';
    ref += std::to_string(m->persistentId);
    ref += sub;
    return ref;
  }

  // The knowledge parameters a measure publishes (its direct parameters).
  void Parameters(ZORBaseUnknown* o) {
    ZORIParmPublisher_var publisher(o);
    if (!publisher) return;
    ZORListValZORBaseUnknown_var* list = nullptr;
    if (publisher->GetDirectChildren("ZORIMoxParm", list) != S_OK || !list) return;
    for (int i = 1; i <= list->Size(); ++i) {
      auto* p = dynamic_cast<ZORMoxParmObject*>(ZORIdentityOf((*list)[i]));
      if (!p) continue;
      const ZORMoxType* type = p->GetType();
      // Seven fields follow the keyword. The last one is 1 when the measure itself is the
      // valuator; Republish then sets the measure as valuator again.
      out_ << "parm " << Escape(p->GetName().ConvertToChar()) << " "
           << (type ? Escape(type->Name()) : std::string("-")) << " " << p->HasValue() << " "
           << Real(p->StoredValue()) << " " << static_cast<int>(p->BooleanMarking(0)) << " "
           << p->IntMarking(0) << " " << (ZORIsSameObject(p->GetValuator(), o) ? 1 : 0) << "\n";
    }
    delete list;
  }

  void Object(ZORBaseUnknown* o, ZORBaseUnknown* parent, const char* role) {
    // Counted for the last line of the file, where the reader compares it with the records it
    // found.
    ++objects_;
    out_ << "obj " << Pid(o) << " " << Escape(o->IsA()) << " "
         << (parent ? std::to_string(Pid(parent)) : std::string("-")) << " " << role << "\n";
    // Each block from here on writes the lines of one class the object may belong to, so one
    // object can take several of them.
    if (auto* m = dynamic_cast<ZORModelObject*>(o)) {
      out_ << "alias " << Escape(m->AliasText()) << "\n";
      if (ZORMaterialObject* mat = m->Material()) out_ << "material " << Real(mat->Density()) << "\n";
    }
    if (auto* s = dynamic_cast<ZORSpecModelObject*>(o))
      out_ << "stamp " << s->GetUpdateStamp() << " " << s->IsUpToDate() << "\n";
    if (auto* f = dynamic_cast<ZORSpecFeatureObject*>(o))
      out_ << "startup " << Escape(f->StartUpName()) << " " << f->StartUpVersion() << "\n";
    if (auto* g = dynamic_cast<ZORGenericMeasureObject*>(o)) out_ << "kind " << g->measureKind << "\n";
    if (auto* p = dynamic_cast<ZORProductObject*>(o); p && std::string(role) == "instance") {
      // Without an instanceof line the reader makes an instance that has no product of another
      // document behind it.
      if (p->Reference() != p)
        out_ << "instanceof " << refIndex_[p->Reference()->GetDocument()] << "\n";
      double c[12];
      p->LocalPosition().GetCoef(c);
      out_ << "position";
      for (double v : c) out_ << " " << Real(v);
      out_ << "\n";
    }
    if (auto* f = dynamic_cast<ZORFeatureObject*>(o)) {
      if (f->HasAxis()) {
        const ZORMathAxis& a = f->AxisValue();
        out_ << "axis";
        const ZORMathPoint& p = a.GetOrigin();
        out_ << " " << Real(p.GetX()) << " " << Real(p.GetY()) << " " << Real(p.GetZ());
        for (const ZORMathVector* v : {&a.GetFirstDirection(), &a.GetSecondDirection(),
                                       &a.GetThirdDirection()})
          out_ << " " << Real(v->GetX()) << " " << Real(v->GetY()) << " " << Real(v->GetZ());
        out_ << "\n";
      }
      if (auto g = f->Geometry()) Geometry(*g);
      // An input with another father is not written, because Make accepts only an earlier feature
      // of the same body.
      if (ZORFeatureObject* input = f->Input(); input && input->Father() == f->Father())
        out_ << "input " << Pid(input) << "\n";
    }
    if (auto* s = dynamic_cast<ZORSpecModelObject*>(o))
      for (const ZORSpecAttribute& a : s->Attributes().All()) Attribute(a);
    // Parameters go out for measures only; the parser refuses a parm line in another role.
    if (std::string(role) == "measure") Parameters(o);
    out_ << DriveRecord(o, [this](ZORBaseUnknown* x) { return Pid(x); });
    out_ << "end\n";
  }

  // The part's knowledge, then the imported parameters of the referenced
  // part documents that follow this document's measures.
  void Knowledge() {
    const auto pid = [this](ZORBaseUnknown* x) { return Pid(x); };
    WriteKnowledge(out_, knowledge_, published_, pid);
    // The imported parameter is in the part's file and its source in this one. The link is kept
    // here, with the part's number, the parameter's id there, and the id and name of the measure's
    // parameter here.
    for (std::size_t k = 0; k < refs_.size(); ++k)
      for (ZORMoxParmObject* p : CollectKnowledge(refs_[k], {}).parms) {
        auto* imported = dynamic_cast<ZORMoxImportedParmObject*>(p);
        auto it = imported ? published_.find(imported->Source()) : published_.end();
        if (it == published_.end()) continue;
        // The line names the parameter by its id in the part's file, so the part must have been
        // saved since the parameter was made.
        if (p->persistentId <= 0) {
          std::string why = "document " + refs_[k]->Name();
          why += " holds objects that are not in its file: save it before " + doc_->Name();
          Refuse(why);
          return;
        }
        out_ << "klink " << k + 1 << " " << p->persistentId << " " << Pid(it->second.measure) << " "
             << Escape(it->second.name) << "\n";
      }
  }

  void Geometry(const ZORPolyGeometry& g) {
    auto edges = g.FreeEdges();
    // The counts tell the reader how many lines follow, as no closing line ends them. Vertices go
    // first, because faces and edges name them by index from 0 and each index is tested against
    // the vertex count.
    out_ << "geometry " << g.VertexCount() << " " << g.FaceCount() << " " << edges.size() << "\n";
    for (const auto& v : g.Vertices())
      out_ << "v " << Real(v.x) << " " << Real(v.y) << " " << Real(v.z) << "\n";
    for (std::uint32_t f = 0; f < g.FaceCount(); ++f) {
      auto loop = g.FaceLoop(f);
      out_ << "f " << loop.size();
      for (std::uint32_t i : loop) out_ << " " << i;
      out_ << "\n";
    }
    for (const auto& e : edges) out_ << "e " << e[0] << " " << e[1] << "\n";
  }

  void Attribute(const ZORSpecAttribute& a) {
    // The last field is the number of val lines that follow, one for each value.
    out_ << "attr " << Escape(a.name) << " " << TypeName(a.type) << " " << (a.list ? 1 : 0) << " "
         << a.kindCode << " " << a.quality << " " << (a.valuated ? 1 : 0) << " " << a.values.size()
         << "\n";
    for (const ZORSpecAttrValue& v : a.values) {
      out_ << "val ";
      switch (a.type) {
        case ZORSpecAttrType::Integer: out_ << v.i; break;
        case ZORSpecAttrType::Real: out_ << Real(v.r); break;
        case ZORSpecAttrType::String: out_ << Escape(v.s); break;
        // Both object types are written as references. A null becomes "-" and so keeps its place
        // in a list.
        default: out_ << Ref(v.object); break;
      }
      out_ << "\n";
    }
  }

  ZORDocument* doc_;
  std::string file_;
  std::ostringstream out_;
  std::map<ZORBaseUnknown*, int> pids_;
  std::vector<ZORBaseUnknown*> order_;  // numbering order
  int nextFree_ = 1;
  std::vector<ZORDocument*> refs_;  // referenced documents, in file order
  std::vector<std::string> refNames_;
  std::map<ZORDocument*, int> refIndex_;  // from 1
  int objects_ = 0;
  std::string message_;
  std::map<ZORMoxParmObject*, PublishedParm> published_;
  PartKnowledge knowledge_;
};

// ---------------------------------------------------------------- reader
struct AttrRecord {
  ZORSpecAttribute def;  // values unused
  // Tokens whose form was checked. Fill turns them into values once the objects they may name
  // exist.
  std::vector<std::string> values;
};

struct GeometryRecord {
  std::vector<ZORPolyGeometry::Vec3> vertices;
  std::vector<std::vector<std::uint32_t>> faces;
  std::vector<std::array<std::uint32_t, 2>> edges;
};

// A document that the instances of the file refer to.
struct DocRefRecord {
  std::string type;
  std::string file;  // relative to the folder of the referencing file
  int line = 0;
};

// A published knowledge parameter of a measure.
struct ParmRecord {
  std::string name;
  std::string type;  // "-": a real
  int valuated = 0;
  double value = 0.0;
  int boolMarking = 0;
  int intMarking = 0;
  int valuatedByOwner = 0;
};

// One obj block as it was read, before an object is made from it. The initial values stand for
// lines that are absent: parent, input and instanceOf are 0 for none, and stamp and version start
// at 1.
struct ObjRecord {
  int pid = 0;
  std::string lateType;
  int parent = 0;
  std::string role;
  std::string alias;
  bool hasMaterial = false;
  double material = 0.0;
  int stamp = 1;
  int upToDate = 1;
  std::string startUp;
  int version = 1;
  int kind = 0;
  bool hasAxis = false;
  double axis[12] = {};
  int instanceOf = 0;  // an instance of the product of referenced document k (from 1)
  int input = 0;       // a feature: the earlier feature whose shape it took in
  bool hasPosition = false;
  double position[12] = {};
  std::unique_ptr<GeometryRecord> geometry;
  std::vector<AttrRecord> attrs;
  std::vector<ParmRecord> parms;
  std::string driveKind; // "point", "line", "axis": what drives a feature
  std::vector<int> driveRefs;
  int line = 0;
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> t;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    // Spaces at the end of a line leave j equal to i, so they add no empty field.
    if (j > i) t.push_back(line.substr(i, j - i));
    i = j;
  }
  return t;
}

// Checks the text of a file and turns it into records, without making objects. Parse reads line by
// line; cur is the open obj block, or null at the top level, and decides which keywords are known.
// Unknown ones are logged and skipped. After success the public members hold what Builder needs;
// after a failure they may be half filled and must not be used.
class Reader {
 public:
  ZORResult Parse(const std::string& text, std::string& message) {
    // Whole-file checks first: the last line carries the object count and
    // the checksum of everything before its checksum field.
    if (text.empty() || text.back() != '\n') return Fail(0, "truncated file (no final line end)", message);
    // The search starts before the final line end. For a text of just one line end the subtraction
    // wraps, rfind answers 0 and the last line comes out empty, which the next test refuses.
    std::size_t lastStart = text.rfind('\n', text.size() - 2);
    lastStart = lastStart == std::string::npos ? 0 : lastStart + 1;
    std::vector<std::string> last = Split(text.substr(lastStart, text.size() - 1 - lastStart));
    if (last.size() != 3 || last[0] != "eof") return Fail(0, "truncated file (no end-of-file line)", message);
    // Cuts off the final line end and the checksum, which leaves exactly the text that the writer
    // summed up.
    std::string summed = text.substr(0, text.size() - 1 - last[2].size());
    if (Hex(Fnv1a(summed)) != last[2]) return Fail(0, "corrupt file (checksum mismatch)", message);
    long expected = 0;
    if (!ReadLong(last[1], expected, 0, kMaxCount)) return Fail(0, "malformed end-of-file line", message);

    // The last line is left out, so the loop never meets the word eof.
    std::istringstream in(text.substr(0, lastStart));
    std::string line;
    int n = 0;
    ObjRecord* cur = nullptr;
    while (std::getline(in, line)) {
      ++n;
      if (line.size() > kMaxLine) return Fail(n, "line too long", message);
      std::vector<std::string> t = Split(line);
      if (n == 1) {
        if (t.size() != 2 || t[0] != "ZORHOSTDOC") return Fail(n, "not a host document", message);
        int v = 0;
        if (!ReadInt(t[1], v) || v < 1) return Fail(n, "malformed version", message);
        // A later version may give records another meaning, so the file is refused as a whole and
        // not read in part.
        if (v > kVersion) return Fail(n, "document of a later version " + t[1], message);
        version = v;
        continue;
      }
      if (t.empty()) continue;
      const std::string& k = t[0];
      if (!cur) {
        if (k == "document") {
          if (t.size() != 3 || !Unescape(t[1], docType) || !Unescape(t[2], docName))
            return Fail(n, "malformed document line", message);
        } else if (k == "nextid") {
          long next = 0;
          if (t.size() != 2 || !ReadLong(t[1], next, 1, kMaxCount + 1))
            return Fail(n, "malformed next id", message);
          nextId = static_cast<int>(next);
        } else if (k == "docref") {
          DocRefRecord r;
          long index = 0;
          // The numbers must run 1, 2, 3 without a gap, because instanceof, klink and references
          // such as @2:15 use them as positions in refs.
          if (t.size() != 4 || !ReadLong(t[1], index, 1, kMaxCount) ||
              index != static_cast<long>(refs.size()) + 1 || !Unescape(t[2], r.type) ||
              !Unescape(t[3], r.file))
            return Fail(n, "malformed document reference", message);
          // Tests the text before a path is built from it. OpenReference later tests the resolved
          // path, which also shows where linked folders lead.
          if (!AcceptableReferenceName(r.file))
            return Fail(n, "referenced file name refused (absolute, \"..\" or control bytes)",
                        message);
          r.line = n;
          refs.push_back(std::move(r));
        } else if (k == "obj") {
          if (t.size() != 5) return Fail(n, "malformed object line", message);
          auto rec = std::make_unique<ObjRecord>();
          long pid = 0, parent = 0;
          if (!ReadLong(t[1], pid, 1, kMaxCount)) return Fail(n, "malformed object id", message);
          // A parent of "-" leaves the value at 0, which means none.
          if (t[3] != "-" && !ReadLong(t[3], parent, 1, kMaxCount))
            return Fail(n, "malformed parent id", message);
          rec->pid = static_cast<int>(pid);
          rec->parent = static_cast<int>(parent);
          if (!Unescape(t[2], rec->lateType)) return Fail(n, "malformed type", message);
          rec->role = t[4];
          rec->line = n;
          if (byPid.count(rec->pid)) return Fail(n, "duplicate object id", message);
          // A parent is thus always an earlier record, which also makes sure that the walk below
          // ends.
          if (rec->parent && !byPid.count(rec->parent))
            return Fail(n, "parent object not defined before its child", message);
          int depth = 1;
          // Counts the object and its ancestors: with 63 ancestors depth reaches 64 and passes,
          // one more is refused.
          for (int p = rec->parent; p; p = byPid[p]->parent)
            if (++depth > kMaxDepth) return Fail(n, "nesting deeper than 64", message);
          // cur and byPid borrow the record. Moving the owning pointer into records, or growing
          // that list, does not move the record itself.
          cur = rec.get();
          byPid[rec->pid] = rec.get();
          records.push_back(std::move(rec));
        } else if (version >= kFirstKnowledgeVersion && IsKnowledgeRecord(k)) {
          // In a file of version 1 these keywords are unknown records and are skipped.
          std::string why;
          if (!ParseKnowledge(t, n, refs.size(), knowledge, why)) return Fail(n, why, message);
        } else {
          Warn(n, k);
        }
        continue;
      }
      if (k == "end") {
        if (t.size() != 1) return Fail(n, "malformed end line", message);
        // Back at the top level, where the next obj line may start a block.
        cur = nullptr;
      } else if (k == "alias") {
        if (t.size() != 2 || !Unescape(t[1], cur->alias)) return Fail(n, "malformed alias", message);
      } else if (k == "material") {
        if (t.size() != 2 || !ReadReal(t[1], cur->material)) return Fail(n, "malformed material", message);
        if (!ValidDensity(cur->material))
          return Fail(n, "material density " + t[1] + " is not a finite number above 0", message);
        cur->hasMaterial = true;
      } else if (k == "stamp") {
        if (t.size() != 3 || !ReadInt(t[1], cur->stamp) || !ReadInt(t[2], cur->upToDate) ||
            cur->stamp < 1)
          return Fail(n, "malformed stamp", message);
      } else if (k == "startup") {
        if (t.size() != 3 || !Unescape(t[1], cur->startUp) || !ReadInt(t[2], cur->version))
          return Fail(n, "malformed start-up", message);
      } else if (k == "kind") {
        if (t.size() != 2 || !ReadInt(t[1], cur->kind)) return Fail(n, "malformed kind", message);
      } else if (k == "axis") {
        // The keyword, three numbers for the origin and nine for the three directions.
        if (t.size() != 13) return Fail(n, "malformed axis", message);
        for (int i = 0; i < 12; ++i)
          if (!ReadReal(t[i + 1], cur->axis[i])) return Fail(n, "malformed axis", message);
        cur->hasAxis = true;
      } else if (k == "input") {
        long input = 0;
        if (t.size() != 2 || cur->role != "feature" || !ReadLong(t[1], input, 1, kMaxCount))
          return Fail(n, "malformed input feature", message);
        // Whether this id names an earlier feature of the same body is tested in Make.
        cur->input = static_cast<int>(input);
      } else if (k == "instanceof") {
        long index = 0;
        if (t.size() != 2 || cur->role != "instance" ||
            !ReadLong(t[1], index, 1, static_cast<long>(refs.size())))
          return Fail(n, "malformed instance reference", message);
        cur->instanceOf = static_cast<int>(index);
      } else if (k == "position") {
        if (t.size() != 13 || cur->role != "instance")
          return Fail(n, "malformed position", message);
        for (int i = 0; i < 12; ++i)
          if (!ReadReal(t[i + 1], cur->position[i]) || !std::isfinite(cur->position[i]))
            return Fail(n, "malformed position", message);
        // An instance may be moved and turned, but not deformed. The test comes after the finite
        // check on all twelve numbers.
        if (!ZORIsRigidPlacement(ZORMathTransformation(cur->position)))
          return Fail(n, "a position that is not rigid", message);
        cur->hasPosition = true;
      } else if (k == "geometry") {
        long nv = 0, nf = 0, ne = 0;
        if (t.size() != 4 || !ReadLong(t[1], nv, 0, kMaxCount) || !ReadLong(t[2], nf, 0, kMaxCount) ||
            !ReadLong(t[3], ne, 0, kMaxCount))
          return Fail(n, "malformed geometry", message);
        auto g = std::make_unique<GeometryRecord>();
        // The lines of the geometry are taken from the same stream here, and n moves along so that
        // messages name the right line. i tells the kind of line: with 8 vertices and 6 faces, 0
        // to 7 are vertices, 8 to 13 faces, and edges follow.
        for (long i = 0; i < nv + nf + ne; ++i) {
          if (!std::getline(in, line)) return Fail(n, "truncated geometry", message);
          ++n;
          std::vector<std::string> u = Split(line);
          if (i < nv) {
            ZORPolyGeometry::Vec3 p;
            if (u.size() != 4 || u[0] != "v" || !ReadReal(u[1], p.x) || !ReadReal(u[2], p.y) ||
                !ReadReal(u[3], p.z))
              return Fail(n, "malformed vertex", message);
            g->vertices.push_back(p);
          } else if (i < nv + nf) {
            long count = 0;
            // A face needs at least three vertices, and its length must agree with the count: a
            // triangle has five fields, the letter, 3 and three indices.
            if (u.size() < 2 || u[0] != "f" || !ReadLong(u[1], count, 3, kMaxCount) ||
                static_cast<long>(u.size()) != count + 2)
              return Fail(n, "malformed face", message);
            std::vector<std::uint32_t> loop;
            for (long j = 0; j < count; ++j) {
              long idx = 0;
              // Indices are tested here against the announced vertex count. Without vertices the
              // range is 0 to -1, which no index meets.
              if (!ReadLong(u[j + 2], idx, 0, nv - 1)) return Fail(n, "malformed face", message);
              loop.push_back(static_cast<std::uint32_t>(idx));
            }
            g->faces.push_back(std::move(loop));
          } else {
            long a = 0, b = 0;
            if (u.size() != 3 || u[0] != "e" || !ReadLong(u[1], a, 0, nv - 1) ||
                !ReadLong(u[2], b, 0, nv - 1))
              return Fail(n, "malformed edge", message);
            g->edges.push_back({static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)});
          }
        }
        cur->geometry = std::move(g);
      } else if (k == "attr") {
        AttrRecord a;
        int list = 0, valuated = 0;
        long count = 0;
        // An attribute that is no list has at most one value; none is allowed as well.
        if (t.size() != 8 || !Unescape(t[1], a.def.name) || a.def.name.empty() ||
            !ParseType(t[2], a.def.type) || !ReadInt(t[3], list) || !ReadInt(t[4], a.def.kindCode) ||
            !ReadInt(t[5], a.def.quality) || !ReadInt(t[6], valuated) ||
            !ReadLong(t[7], count, 0, kMaxCount) || (list != 0 && list != 1) ||
            (!list && count > 1))
          return Fail(n, "malformed attribute", message);
        a.def.list = list == 1;
        a.def.valuated = valuated != 0;
        // A name must be unique within its object, because Fill finds or makes the attribute by
        // name.
        if (HasAttribute(*cur, a.def.name))
          return Fail(n, "attribute " + a.def.name + " given twice", message);
        for (long i = 0; i < count; ++i) {
          if (!std::getline(in, line)) return Fail(n, "truncated attribute", message);
          ++n;
          std::vector<std::string> u = Split(line);
          if (u.size() != 2 || u[0] != "val") return Fail(n, "malformed attribute value", message);
          // Tests the form only. Whether a reference leads to an object shows when Resolve looks
          // it up.
          if (!CheckValue(a.def.type, u[1])) return Fail(n, "malformed attribute value", message);
          a.values.push_back(u[1]);
        }
        cur->attrs.push_back(std::move(a));
      } else if (k == "parm") {
        ParmRecord p;
        if (t.size() != 8 || !Unescape(t[1], p.name) || !Unescape(t[2], p.type) ||
            !ReadInt(t[3], p.valuated) || !ReadReal(t[4], p.value) ||
            !ReadInt(t[5], p.boolMarking) || !ReadInt(t[6], p.intMarking) ||
            !ReadInt(t[7], p.valuatedByOwner) || cur->role != "measure" ||
            (p.type != "-" && p.type != "Boolean" &&
             !ZORParmDictionary::FindMagnitude(p.type.c_str())))
          return Fail(n, "malformed parameter", message);
        cur->parms.push_back(std::move(p));
      } else if (k == "drive" && version >= kFirstKnowledgeVersion) {
        const std::string kind = t.size() < 2 ? "" : t[1];
        // "drive point" alone stands for a fixed point without references; with references a point
        // needs three, so its line has five fields.
        const std::size_t wanted = kind == "point"  ? (t.size() == 2 ? 0 : 3)
                                   : kind == "line" ? 2
                                   : kind == "axis" ? 12
                                                    : 99;
        // Only a feature may be driven, and by one record.
        if (t.size() != wanted + 2 || cur->role != "feature" || !cur->driveKind.empty())
          return Fail(n, "malformed drive", message);
        for (std::size_t i = 2; i < t.size(); ++i) {
          long pid = 0;
          if (t[i].size() < 2 || t[i][0] != '@' || !ReadLong(t[i].substr(1), pid, 1, kMaxCount))
            return Fail(n, "malformed drive", message);
          cur->driveRefs.push_back(static_cast<int>(pid));
        }
        cur->driveKind = t[1];
      } else {
        Warn(n, k);
      }
    }
    if (cur) return Fail(n, "truncated file (object without end)", message);
    if (docType.empty()) return Fail(n, "no document line", message);
    // Compares the obj blocks read with the number in the last line.
    if (static_cast<long>(records.size()) != expected)
      return Fail(n, "truncated file (object count differs)", message);
    return S_OK;
  }

  std::string docType, docName;
  int nextId = 1;  // the first id that no object of the document had
  std::vector<DocRefRecord> refs;
  std::vector<std::unique_ptr<ObjRecord>> records;
  std::map<int, ObjRecord*> byPid;
  int version = 1;
  KnowledgeRecords knowledge;

private:
  // A density a material may hold: finite and above 0.
  static bool ValidDensity(double density) { return std::isfinite(density) && density > 0.0; }
  static bool HasAttribute(const ObjRecord& rec, const std::string& name) {
    for (const AttrRecord& a : rec.attrs)
      if (a.def.name == name) return true;
    return false;
   }
  // The values read here are thrown away. Fill reads the same tokens again without looking at the
  // results, so this test must be at least as strict as the reading there.
  bool CheckValue(ZORSpecAttrType type, const std::string& v) {
    switch (type) {
      case ZORSpecAttrType::Integer: { int x; return ReadInt(v, x); }
      case ZORSpecAttrType::Real: { double x; return ReadReal(v, x); }
      case ZORSpecAttrType::String: {
        std::string s;
        return Unescape(v, s, true);
      }
      default: return v == "-" || (v.size() > 1 && v[0] == '@');
    }
  }
  ZORResult Fail(int line, const std::string& what, std::string& message) {
    message = line ? "line " + std::to_string(line) + ": " + what : what;
    return E_FAIL;
  }
  void Warn(int line, const std::string& keyword) {
    zhost::detail::AppendLog("feature", "LoadDocument", nullptr,
                             "warning: line " + std::to_string(line) + ": unknown record " + keyword +
                                 " skipped");
  }
};

// ---------------------------------------------------------------- building
// A document that a loaded file refers to.
struct LoadedRef {
  ZORDocument* doc = nullptr;  // one reference when owned, else borrowed
  bool owned = false;          // made by this load (else already open in the session)
  std::map<int, ZORBaseUnknown*> byPid;  // its saved objects by id (borrowed)
};

// The saved objects of a document by their id in its file.
std::map<int, ZORBaseUnknown*> IndexById(ZORDocument* doc) {
  std::map<int, ZORBaseUnknown*> out;
  auto add = [&](ZORBaseUnknown* o) {
    // Objects without an id have not been saved, so no file can refer to them and they are left
    // out.
    int* id = o ? PersistentIdOf(o) : nullptr;
    if (id && *id > 0) out.emplace(*id, ZORIdentityOf(o));
  };
  // Both trees are walked with a stack, down to the lowest children.
  std::vector<ZORModelObject*> stack;
  if (doc->RootProduct()) stack.push_back(doc->RootProduct());
  if (doc->Part()) stack.push_back(doc->Part());
  while (!stack.empty()) {
    ZORModelObject* m = stack.back();
    stack.pop_back();
    add(m);
    for (ZORModelObject* c : m->Children()) stack.push_back(c);
  }
  if (doc->RootContainer())
    for (ZORBaseUnknown* m : doc->RootContainer()->Members()) add(m);
  if (ZORMeasureContainerObject* measures = doc->MeasureContainer()) {
    add(measures);
    for (ZORBaseUnknown* m : measures->Members()) add(m);
  }
  // The empty table means that parameters of measures are collected as well; add then leaves out
  // those that have no id of their own.
  for (ZORMoxParmObject* p : CollectKnowledge(doc, {}).parms)
    add(p);
  return out;
}

// Makes a document from a Reader's records in fixed stages. Parameters come first, since driven
// features are built on them; attribute values follow when all objects exist, since a reference
// may point forward; relations and links come last, since they may use parameters that Fill
// publishes under the measures. The reader and the reference list are borrowed and must outlive
// the builder.
class Builder {
 public:
  explicit Builder(Reader& r, const std::vector<LoadedRef>* refs = nullptr) : r_(r), refs_(refs) {}

  // A new document, not yet open in the session (one reference, the caller's).
  ZORResult Build(ZORDocument*& out, std::string& message) {
    ZORDeclareLateType(r_.docType.c_str(), "ZORDocument");
    // The holder closes and releases the document on each early return. Clearing its pointer at
    // the end passes the reference to the caller.
    ZORDocument_holder doc(new ZORDocument(r_.docType.c_str()));
    doc.p->SetUp(r_.docName);
    if (!MakeParms(doc.p, message)) return E_FAIL;
    for (auto& rec : r_.records)
      if (!Make(*rec, doc.p, message)) return E_FAIL;
    for (auto& rec : r_.records)
      if (!Fill(*rec, message)) return E_FAIL;
    if (!MakeRelations(doc.p, message) || !MakeLinks()) return E_FAIL;
    heldParms_.clear(); // what uses them holds them now
    // Takes the larger value: with ids up to 9 in the file and a saved next id of 15, the ids 10
    // to 14 belonged to deleted objects and stay unused.
    doc.p->SetNextPersistentId(std::max(maxPid_ + 1, r_.nextId));
    out = doc.p;
    doc.p = nullptr;
    return S_OK;
  }

 private:
  struct ZORDocument_holder {
    explicit ZORDocument_holder(ZORDocument* d) : p(d) {}
    ~ZORDocument_holder() {
      if (p) {
        p->Close();
        p->Release();
      }
    }
    ZORDocument* p;
  };

  bool Fail(const ObjRecord& rec, const std::string& what, std::string& message) {
    message = "line " + std::to_string(rec.line) + ": " + what;
    return false;
  }

  bool Make(ObjRecord& rec, ZORDocument* doc, std::string& message) {
    // The parser made sure that a parent comes earlier, and records are built in file order, so
    // the parent has already been made.
    ZORBaseUnknown* parent = rec.parent ? made_[rec.parent] : nullptr;
    ZORBaseUnknown* obj = nullptr;
    if (rec.role == "product") {
      // The product and the part are not created here but taken from the document. If it has none,
      // the null test further down reports the role.
      obj = doc->RootProduct();
    } else if (rec.role == "part") {
      obj = doc->Part();
    } else if (rec.role == "body") {
      auto* part = dynamic_cast<ZORPartObject*>(parent);
      if (!part) return Fail(rec, "a body outside a part", message);
      auto* body = new ZORBodyObject(rec.lateType.c_str(), doc);
      ZORDeclareLateType(rec.lateType.c_str(), "ZORFeature");
      part->AdoptChild(body);
      doc->RootContainer()->AddMember(body);
      obj = body;
    } else if (rec.role == "feature") {
      auto* body = dynamic_cast<ZORBodyObject*>(parent);
      if (!body) return Fail(rec, "a feature outside a body", message);
      std::shared_ptr<const ZORPolyGeometry> g;
      // Done before the feature is created, so bad geometry leaves no half-made feature behind.
      if (rec.geometry && !MakeGeometry(*rec.geometry, g)) return Fail(rec, "invalid geometry", message);
      ZORDeclareLateType(rec.lateType.c_str(), rec.lateType == "Pad" || rec.lateType == "ZORSolidImport"
                                                   ? "ZORShapeFeature" : "ZORFeature");
      ZORFeatureObject* driven = nullptr;
      // driven stays null without a drive record, and for a line whose points coincide. A plain
      // feature with the saved geometry is made in both cases.
      if (!rec.driveKind.empty() && !MakeDriven(rec, doc, driven, message)) return false;
      auto* f = driven ? driven : new ZORFeatureObject(rec.lateType.c_str(), doc, g);
      // A driven feature is not given the saved axis, as its position follows from what drives it.
      if (rec.hasAxis && !driven) {
        const double* a = rec.axis;
        f->SetAxis(ZORMathAxis(ZORMathPoint(a[0], a[1], a[2]), ZORMathVector(a[3], a[4], a[5]),
                               ZORMathVector(a[6], a[7], a[8]), ZORMathVector(a[9], a[10], a[11])));
      }
      body->AdoptChild(f);
      doc->RootContainer()->AddMember(f);
      if (rec.input) {
        auto* input =
            made_.count(rec.input) ? dynamic_cast<ZORFeatureObject*>(made_[rec.input]) : nullptr;
        // The feature itself enters made_ only after this, so it cannot be its own input.
        if (!input || input->Father() != body || !f->TakeShapeIn(input))
          return Fail(rec, "an input feature that is not an earlier feature of its body", message);
      }
      obj = f;
    } else if (rec.role == "result") {
      ZORSpecFeatureObject* f = nullptr;
      // An analysis result is recognised by a start-up that has the same name as its type.
      if (rec.startUp == rec.lateType) {
        f = ZORNewAnalysisResult(rec.lateType.c_str(), doc, rec.version);
      } else {  // a feature made in the root container from a start-up (a result's measure)
        ZORDeclareLateType(rec.lateType.c_str(), "ZORFeature");
        f = new ZORSpecFeatureObject(rec.lateType.c_str(), doc, rec.startUp, rec.version);
      }
      f->SetContainer(doc->RootContainer());
      doc->RootContainer()->AddMember(f);
      // The container holds the feature by now. This gives back the reference from its creation,
      // and obj stays a borrowed pointer.
      f->Release();
      obj = f;
    } else if (rec.role == "instance") {
      auto* father = dynamic_cast<ZORProductObject*>(parent);
      if (!father || doc->Part()) return Fail(rec, "an instance outside a product", message);
      ZORProductObject* reference = nullptr;
      ZORPartObject* part = nullptr;
      if (rec.instanceOf) {
        // A referenced document is built without a reference list, so an instance with a reference
        // is refused there.
        if (!refs_ || rec.instanceOf > static_cast<int>(refs_->size()))
          return Fail(rec, "an instance of a document that is not referenced", message);
        // instanceOf counts from 1. Its product and part must both be there; without a reference
        // both pointers stay null.
        ZORDocument* of = (*refs_)[rec.instanceOf - 1].doc;
        reference = of->RootProduct();
        part = of->Part();
        if (!reference || !part)
          return Fail(rec, "an instance of a document without a part", message);
      }
      auto* inst = new ZORProductObject(doc, reference, part);
      if (rec.hasPosition) inst->SetLocalPosition(ZORMathTransformation(rec.position));
      father->AdoptChild(inst);
      obj = inst;
    } else if (rec.role == "measures") {
      obj = doc->CreateMeasureContainer();
    } else if (rec.role == "measure") {
      auto* cont = dynamic_cast<ZORMeasureContainerObject*>(parent);
      if (!cont) return Fail(rec, "a measure outside a measure container", message);
      ZORDeclareLateType(rec.lateType.c_str(), "ZORFeature");
      ZORSpecFeatureObject* f = nullptr;
      // Only this type keeps a measure kind, so it needs its own class.
      if (rec.lateType == "MEASURE") {
        auto* g = new ZORGenericMeasureObject(doc, rec.version);
        g->measureKind = rec.kind;
        f = g;
      } else {
        f = new ZORSpecFeatureObject(rec.lateType.c_str(), doc, rec.startUp, rec.version);
      }
      f->SetContainer(cont);
      cont->AddMember(f);
      f->Release();
      obj = f;
    } else {
      return Fail(rec, "unknown object role " + rec.role, message);
    }
    if (!obj) return Fail(rec, "object of role " + rec.role + " not in a " + r_.docType, message);
    if (made_.count(rec.pid) == 0) made_[rec.pid] = obj;
    // The object keeps the id from the file, and the next save writes it under the same id.
    if (int* id = PersistentIdOf(obj)) *id = rec.pid;
    maxPid_ = std::max(maxPid_, rec.pid);
    if (auto* m = dynamic_cast<ZORModelObject*>(obj)) {
      m->SetAliasText(rec.alias);
      if (rec.hasMaterial) m->SetMaterial(rec.material);
      // The session id is the path of aliases from the top, such as Part/Body/Pad. It needs the
      // alias and the father, so it is made after both are set.
      std::string id = m->AliasText();
      for (ZORModelObject* f = m->Father(); f; f = f->Father()) id = f->AliasText() + "/" + id;
      zhost::detail::SetSessionId(m, id);
    }
    return true;
  }

  // ------------------------------------------------------------ knowledge
  bool FailLine(int line, const std::string& what, std::string& message) {
    message = "line " + std::to_string(line) + ": " + what;
    return false;
  }

  // The part's parameters, before the features that they drive.
  bool MakeParms(ZORDocument* doc, std::string& message) {
    for (const KParmRecord& p : r_.knowledge.parms) {
      ZORIParmPublisher_var part(PartPublisher(doc));
      if (!part) return FailLine(p.line, "knowledge parameters outside a part document", message);
      // Parameters and objects share one range of ids but are kept in two maps, so both are
      // searched.
      if (parmsByPid_.count(p.pid) || r_.byPid.count(p.pid))
        return FailLine(p.line, "duplicate object id", message);
      const ZORMoxType* type = ParmType(p.type);
      // An import is made without a source; MakeLinks connects it when the sources exist.
      ZORMoxParmObject* parm = p.imported ? new ZORMoxImportedParmObject(p.name, nullptr, type)
                                          : new ZORMoxParmObject(p.name, type);
      // Takes a reference before the one from the creation is given back. Until a set, a feature
      // or a relation uses the parameter, this list alone keeps it alive.
      heldParms_.emplace_back(static_cast<ZORBaseUnknown*>(parm));
      parm->Release();
      // A parameter saved without a value is left without one.
      if (p.valuated) parm->SetStoredValue(p.value);
      if (p.boolMarking) parm->SetBooleanMarking(0, ZORMox::True);
      if (p.intMarking) parm->SetIntMarking(0, p.intMarking);
      parm->SetOwnerContainer(static_cast<ZORBaseUnknown*>(doc->RootContainer()));
      parm->persistentId = p.pid;
      parmsByPid_[p.pid] = parm;
      maxPid_ = std::max(maxPid_, p.pid);
      if (p.external && ZOREditorContext(part).AddToCurrentExternalParamSet(
                            static_cast<ZORBaseUnknown*>(parm)) != S_OK)
        return FailLine(p.line, "external parameter refused", message);
    }
    return true;
  }

  // A point on three parameters, a line on two points made before it, or an
  // axis system on twelve parameters (one reference, the caller's).
  bool MakeDriven(const ObjRecord& rec, ZORDocument* doc, ZORFeatureObject*& out,
                  std::string& message) {
    ZORPartObject* part = doc->Part();
    if (!part) return Fail(rec, "a driven feature outside a part document", message);
    ZORDrivenFeatureObject* made = nullptr;
    if (rec.driveKind == "line") {
      ZORDrivenFeatureObject* ends[2] = {nullptr, nullptr};
      for (int i = 0; i < 2; ++i) {
        // Points must come earlier in the file than the line, since features are made in file
        // order.
        auto it = made_.find(rec.driveRefs[static_cast<std::size_t>(i)]);
        ends[i] = it == made_.end() ? nullptr : dynamic_cast<ZORDrivenFeatureObject*>(it->second);
        if (!ends[i] || !ends[i]->IsPointFeature())
          return Fail(rec, "a line on points that are not defined before it", message);
      }
      made = ZORDrivenFeatureObject::NewLine(part, ends[0], ends[1]);
      if (!made) return true; // its points coincide: the line keeps its saved geometry
    } else {
      std::vector<ZORMoxParmObject*> parms;
      for (int pid : rec.driveRefs) {
        auto it = parmsByPid_.find(pid);
        if (it == parmsByPid_.end())
          return Fail(rec, "a feature on parameters that are not in the file", message);
        parms.push_back(it->second);
      }
      // Without parameters the point stays where the file has it: its position is the first saved
      // vertex.
      if (rec.driveKind == "point" && parms.empty()) {
        if (!rec.geometry || rec.geometry->vertices.empty())
          return Fail(rec, "a fixed point without geometry", message);
        const ZORPolyGeometry::Vec3& v = rec.geometry->vertices[0];
        made = ZORDrivenFeatureObject::NewPoint(part, ZORMathPoint(v.x, v.y, v.z));
      } else if (rec.driveKind == "point") {
        made = ZORDrivenFeatureObject::NewPoint(part, ZORMathPoint(), parms[0], parms[1], parms[2]);
      } else {
        // The parser has checked that there are twelve references, and each one was found above.
        made = ZORDrivenFeatureObject::NewAxisSystem(part, parms.data());
      }
      if (!made) return Fail(rec, "invalid driven feature", message);
    }
    // The type follows from the kind of drive, not from the record, so a mismatch is caught here.
    // Nothing else holds the feature yet, hence the Release by hand.
    if (made->IsA() != rec.lateType) {
      made->Release();
      return Fail(rec, "a drive that does not fit a " + rec.lateType, message);
    }
    out = made;
    return true;
  }

  // A parameter of the file ("@pid") or published by one of its measures
  // ("^pid/name"), or null.
  ZORMoxParmObject* ResolveParm(const std::string& ref) {
    long pid = 0;
    if (ref[0] == '@') {
      // The results of the reads can be ignored, because WellFormedParmRef has already accepted
      // each text that comes here.
      ReadLong(ref.substr(1), pid, 1, kMaxCount);
      auto it = parmsByPid_.find(static_cast<int>(pid));
      return it == parmsByPid_.end() ? nullptr : it->second;
    }
    const std::size_t slash = ref.find('/');
    std::string name;
    ReadLong(ref.substr(1, slash - 1), pid, 1, kMaxCount);
    Unescape(ref.substr(slash + 1), name);
    // The measure must have been filled before this, as its parameters are published in that step.
    auto it = made_.find(static_cast<int>(pid));
    return it == made_.end() ? nullptr : PublishedNamed(it->second, name);
  }

  // The relations of the part's relation set, active as they were saved.
  bool MakeRelations(ZORDocument* doc, std::string& message) {
    for (const KRelRecord& r : r_.knowledge.relations) {
      ZORBaseUnknown* part = PartPublisher(doc);
      if (!part) return FailLine(r.line, "relations outside a part document", message);
      ZORMoxParmObject* output = ResolveParm(r.output);
      std::vector<ZORMoxParmObject*> inputs;
      for (const std::string& ref : r.inputs)
        inputs.push_back(ResolveParm(ref));
      // A missing input is turned into a missing output, so the single test below covers both.
      for (ZORMoxParmObject* p : inputs)
        if (!p) output = nullptr;
      if (!output)
        return FailLine(r.line, "a relation on parameters that are not in the file", message);
      std::string why;
      ZORMoxRelationObject* made = ZORMoxRelationObject::Make(r.name, output, inputs, r.body, &why);
      if (!made) return FailLine(r.line, "malformed relation body: " + why, message);
      // The handle takes its reference before the creation reference is given back; the other
      // order could end the relation at once.
      ZORIMoxRelation_var relation(static_cast<ZORIMoxRelation*>(made));
      made->Release();
      if (ZORMoxParmServices::AddToCurrentRelationSet(relation, part) != S_OK)
        return FailLine(r.line, "relation refused by the part", message);
      // A relation saved as inactive is still part of the set, but is not switched on.
      if (!r.active) continue;
      // Activation can raise an error, while loading reports by return value and message. The
      // error is therefore caught here and becomes a refusal with the line of the relation.
      try {
        relation->Activate(ZORMox::True);
      } catch (ZORError& error) {
        error.Flush();
        return FailLine(r.line, "a relation that closes an update cycle", message);
      }
    }
    return true;
  }

  // Imported parameters follow their sources again: those of this file's
  // measures, and for a product those of the referenced part documents that
  // this document's measures published; a link whose ends are gone is left
  // out.
  bool MakeLinks() {
    for (const KParmRecord& p : r_.knowledge.parms) {
      // The text is empty for plain parameters and for imports with a source in another document.
      // The latter are connected by the klink lines of the document that has the measure.
      if (p.source.empty()) continue;
      auto* imported = dynamic_cast<ZORMoxImportedParmObject*>(parmsByPid_[p.pid]);
      if (ZORMoxParmObject* source = ResolveParm(p.source); imported && source)
        imported->Relink(source);
    }
    for (const KLinkRecord& l : r_.knowledge.links) {
      // A referenced part is built without a reference list, so its links are passed over.
      if (!refs_ || l.doc > static_cast<int>(refs_->size())) continue;
      const auto& byPid = (*refs_)[static_cast<std::size_t>(l.doc - 1)].byPid;
      auto in = byPid.find(l.pid);
      auto* imported =
          in == byPid.end() ? nullptr : dynamic_cast<ZORMoxImportedParmObject*>(in->second);
      auto m = made_.find(l.measure);
      ZORMoxParmObject* source = m == made_.end() ? nullptr : PublishedNamed(m->second, l.name);
      if (imported && source) imported->Relink(source);
    }
    return true;
  }

  static bool MakeGeometry(const GeometryRecord& g, std::shared_ptr<const ZORPolyGeometry>& out) {
    ZORPolyGeometry::Builder b;
    for (const auto& v : g.vertices) {
      std::uint32_t i = 0;
      if (ZOR_FAILED(b.AddVertex(v, i))) return false;
    }
    for (const auto& loop : g.faces) {
      // The parser lets no loop with fewer than three vertices through, so AddFace gets loops of
      // four or more.
      ZORResult rc = loop.size() == 3 ? b.AddTriangle(loop[0], loop[1], loop[2]) : b.AddFace(loop);
      if (ZOR_FAILED(rc)) return false;
    }
    for (const auto& e : g.edges)
      if (ZOR_FAILED(b.AddEdge(e[0], e[1]))) return false;
    // out is set only after Finish has accepted the whole, so the caller never sees a partial
    // geometry.
    ZORPolyGeometry geometry;
    if (ZOR_FAILED(b.Finish(geometry))) return false;
    out = std::make_shared<const ZORPolyGeometry>(std::move(geometry));
    return true;
  }

  // The object of a reference, or null for "-" and references to objects
  // that are not in the file.
  // "@k:pid" designates an object of referenced document k.
  ZORBaseUnknown* Resolve(const std::string& ref, ZORBaseUnknown_var& hold) {
    if (ref == "-" || ref.size() < 2) return nullptr;
    std::string local = ref.substr(1);
    // Objects of this file are the default, and a colon selects a referenced document: @2:15/1/4
    // takes object 15 of the second one, then its element of dimension 1 with index 4.
    const std::map<int, ZORBaseUnknown*>* table = &made_;
    if (std::size_t colon = local.find(':'); colon != std::string::npos) {
      long k = 0;
      const long count = refs_ ? static_cast<long>(refs_->size()) : 0;
      // Without references count is 0, and the range from 1 to 0 refuses each number.
      if (!ReadLong(local.substr(0, colon), k, 1, count)) return nullptr;
      table = &(*refs_)[k - 1].byPid;
      local = local.substr(colon + 1);
    }
    std::vector<std::string> parts;
    std::stringstream ss(local);
    std::string item;
    while (std::getline(ss, item, '/')) parts.push_back(item);
    long pid = 0;
    if (parts.empty() || !ReadLong(parts[0], pid, 1, kMaxCount)) return nullptr;
    auto it = table->find(static_cast<int>(pid));
    if (it == table->end()) return nullptr;
    // A plain object is kept by its document, so hold stays empty.
    if (parts.size() == 1) return it->second;
    long dim = 0, index = 0;
    auto* f = dynamic_cast<ZORFeatureObject*>(it->second);
    if (parts.size() != 3 || !f || !ReadLong(parts[1], dim, 0, 2) || !ReadLong(parts[2], index, 0, kMaxCount))
      return nullptr;
    ZORBRepElement* sub = f->SubElement(static_cast<int>(dim), static_cast<std::uint32_t>(index));
    if (!sub) return nullptr;
    // hold takes a reference before the one from SubElement is given back. It keeps the element
    // alive until the caller has stored it.
    hold = ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(sub));
    sub->Release();
    return sub;
  }

  bool Fill(ObjRecord& rec, std::string& message) {
    auto* spec = dynamic_cast<ZORSpecModelObject*>(made_[rec.pid]);
    if (!spec) return true;
    for (AttrRecord& a : rec.attrs) {
      ZORSpecAttribute& attr =
          spec->Attributes().Define(a.def.name, a.def.type, a.def.list, a.def.kindCode, a.def.quality);
      // Define can answer with an attribute that the object already has. Values go in only when
      // its type and list flag agree with the file.
      if (attr.type != a.def.type || attr.list != a.def.list)
        return Fail(rec, "attribute " + a.def.name + " defined twice", message);
      attr.valuated = a.def.valuated;
      for (const std::string& v : a.values) {
        ZORSpecAttrValue value;
        switch (attr.type) {
          case ZORSpecAttrType::Integer: ReadInt(v, value.i); break;
          case ZORSpecAttrType::Real: ReadReal(v, value.r); break;
          case ZORSpecAttrType::String:
            Unescape(v, value.s, true);
            break;
          default: {
            // Declared before the call, so that a sub-element lives until Hold has put it into
            // value.
            ZORBaseUnknown_var hold;
            ZORSpecAttributes::Hold(value, Resolve(v, hold));
          }
        }
        attr.values.push_back(std::move(value));
      }
    }
    // Set after the attributes, so the saved stamp stands whatever the steps above did to it.
    spec->RestoreStamp(rec.stamp, rec.upToDate != 0);
    return Republish(rec, spec, message);
  }

  // The measure's parameters, published again under it.
  bool Republish(ObjRecord& rec, ZORSpecModelObject* owner, std::string& message) {
    if (rec.parms.empty()) return true;
    ZORIParmPublisher_var publisher(static_cast<ZORBaseUnknown*>(owner));
    if (!publisher) return Fail(rec, "parameters of an object that publishes none", message);
    ZORIParmValuator_var valuator(static_cast<ZORBaseUnknown*>(owner));
    for (const ParmRecord& p : rec.parms) {
      const ZORMoxType* type = p.type == "-"         ? nullptr
                               : p.type == "Boolean" ? ZORParmDictionary::BooleanType()
                                                     : ZORParmDictionary::FindMagnitude(p.type.c_str());
      auto* parm = new ZORMoxParmObject(p.name, type);
      if (p.valuated) parm->SetStoredValue(p.value);
      if (p.boolMarking) parm->SetBooleanMarking(0, ZORMox::True);
      if (p.intMarking) parm->SetIntMarking(0, p.intMarking);
      // An object without a valuator interface still gets its parameter, just without a valuator.
      if (p.valuatedByOwner && !!valuator) parm->SetValuator(valuator, ZORMox::True);
      const ZORResult rc = publisher->Append(static_cast<ZORIMoxParm*>(parm));
      // The result is kept across the Release, so the creation reference is given back on failure
      // too.
      parm->Release();
      if (rc != S_OK) return Fail(rec, "parameter " + p.name + " published twice", message);
    }
    return true;
  }

  Reader& r_;
  const std::vector<LoadedRef>* refs_;
  std::map<int, ZORBaseUnknown*> made_;  // borrowed: the document holds them
  // Highest id seen among objects and parameters, the base for the document's next id.
  int maxPid_ = 0;
  std::map<int, ZORMoxParmObject*> parmsByPid_; // borrowed from heldParms_ while building
  std::vector<ZORBaseUnknown_var> heldParms_;
};

// Reads a whole document file; false (message set) when it is no regular
// file, is larger than a document may be, or cannot be read.
bool ReadFile(const std::string& path, std::string& text, std::string& message) {
  return zorhost::ReadRegularFile(path, kMaxFileBytes, text, message);
}

// Closes and releases the documents a failed load made, newest first.
void DropOwned(std::vector<LoadedRef>& refs) {
  // Borrowed entries, whether open before this load or shared with an earlier entry, are left
  // alone.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it)
    if (it->owned && it->doc) {
      it->doc->Close();
      it->doc->Release();
      it->doc = nullptr;
    }
  refs.clear();
}

// The document of a reference of the file `from` (in folder `folder`): one
// already open in the session from that file, one this load made already, or
// a new one read from the file. Referenced documents are part documents and
// refer to no other document.
bool OpenReference(const DocRefRecord& rec, const std::string& folder,
                   std::vector<LoadedRef>& refs, std::map<std::string, std::size_t>& byFile,
                   std::string& message) {
  if (rec.type != "ZORPart") {
    message = "referenced document " + rec.file + " is not a part document";
    return false;
  }
  const std::string file = FileKey((std::filesystem::path(folder) / rec.file).string());
  // Linked folders are resolved by now, so a name that leads out of the folder through a link is
  // refused here.
  if (file.empty() || RelativeBelow(file, folder).empty()) {
    message = "referenced file " + rec.file + " leaves the folder of the document";
    return false;
  }
  // Two docref lines may name one file. The second entry borrows the document of the first, so it
  // is opened, closed and released once.
  if (auto it = byFile.find(file); it != byFile.end()) {
    LoadedRef shared = refs[it->second];
    shared.owned = false;
    refs.push_back(std::move(shared));
    return true;
  }
  LoadedRef ref;
  // A document that is already open from this file is used in its present state and not read
  // again.
  for (ZORDocument* open : ZORModel().documents)
    if (open->IsOpen() && open->FilePath() == file) {
      ref.doc = open;
      break;
    }
  if (!ref.doc) {
    std::string text, why;
    if (!ReadFile(file, text, why)) {
      message = "referenced document " + rec.file + ": " + why;
      return false;
    }
    Reader reader;
    if (ZOR_FAILED(reader.Parse(text, why))) {
      message = "referenced document " + rec.file + ": " + why;
      return false;
    }
    // A referenced document may have no references itself. This keeps loading to one level and
    // rules out files that refer to each other in a circle.
    if (!reader.refs.empty() || reader.docType != "ZORPart") {
      message = "referenced document " + rec.file + " is not a part document";
      return false;
    }
    if (ZOR_FAILED(Builder(reader).Build(ref.doc, why))) {
      message = "referenced document " + rec.file + ": " + why;
      return false;
    }
    ref.doc->SetFilePath(file);
    ref.owned = true;
  }
  // The document is not in refs yet, so DropOwned would miss it; one made here is closed by hand.
  if (ref.doc->IsA() != rec.type) {
    if (ref.owned) {
      ref.doc->Close();
      ref.doc->Release();
    }
    message = "referenced document " + rec.file + " is not a " + rec.type;
    return false;
  }
  ref.byPid = IndexById(ref.doc);
  // Taken before push_back, when the size is the place that the new entry is about to get.
  byFile[file] = refs.size();
  refs.push_back(std::move(ref));
  return true;
}

}  // namespace

namespace zhost {

ZORResult SaveDocument(ZORDocument* document, const std::string& path, std::string* message) {
  std::string text, why;
  auto say = [&](const std::string& m) {
    if (message) *message = m;
  };
  if (!document || !document->IsOpen()) {
    say("no open document");
    return E_FAIL;
  }
  // The resolved path serves for comparisons and is remembered by the document; the file is
  // written under the path as given.
  const std::string file = FileKey(path);
  if (path.empty() || file.empty()) {
    say("cannot write " + path);
    return E_FAIL;
  }
  Writer writer(document, file);
  // The whole text is built before the file is touched, so a refused save leaves an existing file
  // as it was.
  ZORResult rc = writer.Write(text, why);
  if (ZOR_FAILED(rc)) {
    say(why);
    return rc;
  }
  if (ZORWriteFileAtomically(path.c_str(), text, &why) != S_OK) {
    say(why);
    return E_FAIL;
  }
  // Only now do the new ids count. Stored before a failed write, they would name objects that no
  // file holds.
  writer.Commit();
  document->SetFilePath(file);
  detail::AppendLog("feature", "SaveDocument", document, path);
  // Clears a text the caller may have left from an earlier call.
  say("");
  return S_OK;
}

ZORResult LoadDocument(const std::string& path, ZORDocument*& out, std::string* message) {
  // Set first, so the caller gets null on each failure below.
  out = nullptr;
  std::string why;
  auto say = [&](const std::string& m) {
    if (message) *message = m;
  };
  ZORModelState& model = ZORModel();  // a session is required
  std::string text;
  if (!ReadFile(path, text, why)) {
    say(why);
    return E_FAIL;
  }
  Reader reader;
  if (ZOR_FAILED(reader.Parse(text, why))) {
    say(path + ": " + why);
    return E_FAIL;
  }
  const std::string file = FileKey(path);
  const std::string folder = std::filesystem::path(file).parent_path().string();
  std::vector<LoadedRef> refs;
  // Maps a resolved file to its place in refs for the length of this load.
  std::map<std::string, std::size_t> byFile;
  for (const DocRefRecord& rec : reader.refs)
    if (file.empty() || !OpenReference(rec, folder, refs, byFile, why)) {
      // refs holds the documents opened for earlier lines, which must not stay behind after a
      // failure.
      DropOwned(refs);
      std::string m = path + ": line " + std::to_string(rec.line);
      say(m + ": " + why);
      return E_FAIL;
    }
  ZORDocument* doc = nullptr;
  // Nothing has been entered into the session so far, so a failure here has only the documents
  // made by this load to drop.
  if (ZOR_FAILED(Builder(reader, &refs).Build(doc, why))) {
    DropOwned(refs);
    say(path + ": " + why);
    return E_FAIL;
  }
  // The referenced documents open first, so that the session closes the
  // referencing one before them.
  for (LoadedRef& r : refs)
    if (r.owned) {
      model.documents.push_back(r.doc);
      detail::AppendLog("feature", "LoadDocument", r.doc, r.doc->FilePath());
    }
  doc->SetFilePath(file);
  model.documents.push_back(doc);
  out = doc;
  detail::AppendLog("feature", "LoadDocument", out, path);
  // The loaded documents' containers are initialised, the referenced ones first.
  for (LoadedRef& r : refs)
    if (r.owned) zorhost::InitLoadedContainers(r.doc);
  // Runs after the documents are entered and linked, so the initialisation finds them in the
  // session.
  zorhost::InitLoadedContainers(out);
  say("");
  return S_OK;
}

}  // namespace zhost
