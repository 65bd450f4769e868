// Graphical-representation documents, containers and streamers, and their
// file form: each container as u32 name length, name, i32 state, u32 data
// length, data, u32 child count, children; all little-endian. The loader
// checks every length against the bytes that remain and limits the depth.
#include <cstring>
#include <string>
#include <unordered_set>

#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "plx/ZORIPLXDocument.h"
#include "plx/ZORPlxFile.h"
#include "product/ZORDocument.h"
#include "system/ZORAtomicFile.h"
#include "system/ZORRegularFile.h"
#include "zhost/Inject.h"

// ------------------------------------------------------------------ streamer
ZORResult ZORStreamer::WriteDouble(double value) {
  // An injected fault ends the write before any byte is appended, so the stream never holds part
  // of a double; a Code fault returns its own code, other kinds E_FAIL.
  zhost::Fault f = zhost::detail::Injected("plx.write");
  if (f) return f.kind == zhost::Fault::Kind::Code ? f.code : E_FAIL;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // The least significant byte goes first whatever the host's byte order: 1.0 has the bits
  // 0x3FF0000000000000 and is stored as six zero bytes, then F0, then 3F.
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  return S_OK;
}

ZORResult ZORStreamer::ReadDouble(double& value) {
  // The first test keeps the unsigned subtraction from wrapping. With 12 bytes and the cursor at 8
  // only 4 remain, so the read fails and leaves both cursor and value as they were.
  if (cursor_ > bytes_.size() || bytes_.size() - cursor_ < 8) return E_FAIL;
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes_[cursor_ + i]) << (8 * i);
  cursor_ += 8;
  std::memcpy(&value, &bits, sizeof value);
  return S_OK;
}

void ZORStreamer::Reset() {
  bytes_.clear();
  cursor_ = 0;
}

void ZORStreamer::SetBytes(std::vector<std::uint8_t> bytes) {
  bytes_ = std::move(bytes);
  // Reading starts again at the first byte, since the old position has no meaning in the new data.
  cursor_ = 0;
}

// ----------------------------------------------------------------- container
ZORPLXContainer::ZORPLXContainer(const std::string& name) : ZORNativeObject(name), name_(name) {}

ZORPLXContainer::~ZORPLXContainer() {
  // The container owns one reference on each child, so a child that is also held elsewhere
  // outlives its parent.
  for (ZORPLXContainer* child : children_) child->Release();
}

ZORPLXContainer* ZORPLXContainer::CreateChildContainer(const char* name) {
  if (!name || !*name) return nullptr;
  // Returning the existing child keeps sibling names unique, which ReadChildren demands of a file.
  // The result is borrowed: the reference from new stays with this container.
  if (ZORPLXContainer* existing = GetChildContainer(name)) return existing;
  children_.push_back(new ZORPLXContainer(name));
  return children_.back();
}

ZORPLXContainer* ZORPLXContainer::GetChildContainer(const char* name) {
  if (!name) return nullptr;
  for (ZORPLXContainer* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

// ------------------------------------------------------------------ document
namespace {

// Holds a document's top-level containers as an extension of "plx" objects; callers reach it
// through the tie below, the file functions through DataOf.
class ZORPlxDocumentData : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta =
        fct_RetrieveMetaObject("ZORPlxDocumentData", ZORDataExtension, ZORBaseUnknown::MetaObject(),
                               "plx", "ZORHost", sizeof(ZORPlxDocumentData));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  ~ZORPlxDocumentData() override {
    for (ZORPLXContainer* c : containers_) c->Release();
  }
  ZORPLXContainer* Find(const char* name) {
    if (!name) return nullptr;
    for (ZORPLXContainer* c : containers_)
      if (c->GetName() == name) return c;
    return nullptr;
  }
  ZORPLXContainer* GetContainer(const char* name, int) {
    ZORPLXContainer* c = Find(name);
    // The caller receives a reference of its own here and must release it, whereas AddContainer
    // returns a borrowed pointer.
    if (c) c->AddRef();
    return c;
  }
  ZORPLXContainer* AddContainer(const char* name) {
    if (!name || !*name) return nullptr;
    if (ZORPLXContainer* c = Find(name)) return c;
    containers_.push_back(new ZORPLXContainer(name));
    return containers_.back();
  }
  const std::vector<ZORPLXContainer*>& Containers() const { return containers_; }
  // Appends `c` (its reference passes to the document); no container has its name.
  void Adopt(ZORPLXContainer* c) { containers_.push_back(c); }

private:
  std::vector<ZORPLXContainer*> containers_;  // one reference each
};

template <class T>
class TIE_ZORIPLXDocument : public ZORTie<ZORIPLXDocument, T> {
 public:
  using ZORTie<ZORIPLXDocument, T>::ZORTie;
  ZORPLXContainer* GetContainer(const char* name, int mode) override {
    return this->Impl()->GetContainer(name, mode);
  }
  ZORPLXContainer* AddContainer(const char* name) override { return this->Impl()->AddContainer(name); }
};

ZORBaseUnknown* CreatePlxDocumentTie(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIPLXDocument<ZORPlxDocumentData>, ZORPlxDocumentData>(
      extended, ZORPlxDocumentData::MetaObject(), ZORIPLXDocument::ClassName());
}

// Constructing this object at program start ties the extension, the interface and the tie-making
// function together; nothing refers to it by name.
ZORFillDictionary plxDocumentRow(ZORPlxDocumentData::MetaObject(), ZORIPLXDocument::MetaObject(),
                                 CreatePlxDocumentTie, nullptr, ZORDefaultRowLevel);

// Containers nest at most this deep: the document's own containers are at
// depth 1. The writer refuses what the reader would refuse.
constexpr int kMaxDepth = 16;
// The largest graphical-representation file read.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The order of fields must match ReadHead and ReadChildren. On a false return, out already holds
// part of the tree, so the caller must discard it.
bool PutContainer(std::string& out, ZORPLXContainer* c, int depth) {
  if (depth > kMaxDepth) return false;
  PutU32(out, static_cast<std::uint32_t>(c->GetName().size()));
  out += c->GetName();
  PutU32(out, static_cast<std::uint32_t>(c->GetState()));
  const auto& bytes = c->GetStreamer()->Bytes();
  PutU32(out, static_cast<std::uint32_t>(bytes.size()));
  out.append(bytes.begin(), bytes.end());
  PutU32(out, static_cast<std::uint32_t>(c->Children().size()));
  for (ZORPLXContainer* child : c->Children())
    if (!PutContainer(out, child, depth + 1)) return false;
  return true;
}

// Keeps at no greater than data.size(), which is why the subtractions below cannot wrap. A read
// that fails leaves the position unmoved. The string is held by reference and must outlive the
// reader.
struct Reader {
  const std::string& data;
  std::size_t at = 0;
  bool U32(std::uint32_t& v) {
    if (data.size() - at < 4) return false;
    v = 0;
    // Going through unsigned char stops bytes from 0x80 upwards from being sign-extended and
    // setting the higher bits. The bytes 02 01 00 00 give 258.
    for (int i = 0; i < 4; ++i)
      v |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + i])) << (8 * i);
    at += 4;
    return true;
  }
  bool Bytes(std::uint32_t n, std::string& out) {
    // The length is checked before the copy, so a short file that claims gigabytes fails without a
    // large allocation.
    if (data.size() - at < n) return false;
    out.assign(data, at, n);
    at += n;
    return true;
  }
};

// Reads one container's name, state and data; its children follow. A name is
// never empty and holds no NUL (names travel as C strings).
bool ReadHead(Reader& r, std::string& name, std::int32_t& state, std::string& bytes,
              std::uint32_t& children) {
  std::uint32_t n = 0, s = 0, len = 0;
  if (!r.U32(n) || n == 0 || !r.Bytes(n, name)) return false;
  if (name.find('\0') != std::string::npos) return false;
  if (!r.U32(s)) return false;
  state = static_cast<std::int32_t>(s);
  if (!r.U32(len) || !r.Bytes(len, bytes)) return false;
  return r.U32(children);
}

// Reads `count` containers at `depth` below `parent`. Sibling names are kept
// in a set, so that a long list of siblings reads in linear time.
bool ReadChildren(Reader& r, ZORPLXContainer* parent, std::uint32_t count, int depth) {
  // A container at depth 16 may be read as long as it has no children: the call for depth 17
  // passes with count 0 and fails with count 1. PutContainer draws the same line, as it reaches
  // depth 17 only for a real child.
  if (count > 0 && depth > kMaxDepth) return false;
  std::unordered_set<std::string> names;
  // The count comes from the file and is not used to reserve memory; one that is too large fails
  // in ReadHead when the bytes run out.
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string name, bytes;
    std::int32_t state = 0;
    std::uint32_t children = 0;
    if (!ReadHead(r, name, state, bytes, children)) return false;
    if (!names.insert(name).second) return false; // names are unique
    auto* c = new ZORPLXContainer(name);
    // The parent takes over the reference at once, so a failure further down needs no cleanup
    // here: releasing the scratch root frees the partly read tree.
    parent->AdoptChild(c);
    c->SetState(state);
    c->GetStreamer()->SetBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (!ReadChildren(r, c, children, depth + 1)) return false;
  }
  return true;
}

// Goes from the document to its interface, from there to the tie behind it, and then to the
// implementation. Any step that fails gives null, which both file functions report as a document
// of the wrong sort.
ZORPlxDocumentData* DataOf(ZORDocument* document) {
  ZORIPLXDocument_var plx(static_cast<ZORBaseUnknown*>(document));
  if (!plx) return nullptr;
  auto* tie = dynamic_cast<ZORTieBase*>(static_cast<ZORIPLXDocument*>(plx));
  return tie ? dynamic_cast<ZORPlxDocumentData*>(tie->GetImpl(0)) : nullptr;
}

}  // namespace

ZORResult ZORWritePlxFile(ZORDocument* document, const std::string& path, std::string* message) {
  ZORPlxDocumentData* data = document ? DataOf(document) : nullptr;
  if (!data) {
    if (message) *message = "not a graphical-representation document";
    return E_FAIL;
  }
  // The whole image is built in memory first, so nesting that is too deep is reported before the
  // target file is touched.
  std::string bytes;
  PutU32(bytes, static_cast<std::uint32_t>(data->Containers().size()));
  for (ZORPLXContainer* c : data->Containers())
    if (!PutContainer(bytes, c, 1)) {
      if (message) *message = "containers nested deeper than " + std::to_string(kMaxDepth);
      return E_FAIL;
    }
  std::string why;
  if (ZORWriteFileAtomically(path.c_str(), bytes, &why) != S_OK) {
    if (message) *message = why;
    return E_FAIL;
  }
  return S_OK;
}

ZORResult ZORReadPlxFile(const std::string& path, ZORDocument* document, std::string* message) {
  ZORPlxDocumentData* data = document ? DataOf(document) : nullptr;
  auto fail = [&](const std::string& why) {
    if (message) *message = why;
    return E_FAIL;
  };
  if (!data) return fail("not a graphical-representation document");
  // Adopt does not look for duplicate names, so reading into an empty document is what keeps its
  // container names unique.
  if (!data->Containers().empty()) return fail("the document already has containers");
  std::string bytes, why;
  if (!zorhost::ReadRegularFile(path, kMaxFileBytes, bytes, why)) return fail(why);
  Reader r{bytes};
  std::uint32_t count = 0;
  if (!r.U32(count)) return fail("truncated file");
  // Read into a scratch root, so that a broken file leaves the document empty.
  ZORPLXContainer* scratch = new ZORPLXContainer("#root");
  // Bytes left over after the last container also count as corruption. The smallest valid file is
  // four zero bytes: count is 0 and the position 4 equals the size.
  const bool ok = ReadChildren(r, scratch, count, 1) && r.at == bytes.size();
  if (ok)
    for (ZORPLXContainer* c : scratch->Children()) {
      // The document's reference is added before the scratch root gives up its own, so each
      // container ends with one reference held by the document.
      c->AddRef();
      data->Adopt(c);
    }
  // On success this frees just the root itself; on failure it frees the containers read so far as
  // well.
  scratch->Release();
  return ok ? S_OK : fail("corrupt file: " + path);
}
