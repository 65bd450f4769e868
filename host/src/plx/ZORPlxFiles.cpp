// Graphical-representation documents, containers and streamers, and their
// file form: each container as u32 name length, name, i32 state, u32 data
// length, data, u32 child count, children; all little-endian. The loader
// checks every length against the bytes that remain and limits the depth.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "plx/ZORIPLXDocument.h"
#include "plx/ZORPlxFile.h"
#include "product/ZORDocument.h"
#include "zhost/Inject.h"

// ------------------------------------------------------------------ streamer
ZORResult ZORStreamer::WriteDouble(double value) {
  zhost::Fault f = zhost::detail::Injected("plx.write");
  if (f) return f.kind == zhost::Fault::Kind::Code ? f.code : E_FAIL;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  return S_OK;
}

ZORResult ZORStreamer::ReadDouble(double& value) {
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
  cursor_ = 0;
}

// ----------------------------------------------------------------- container
ZORPLXContainer::ZORPLXContainer(const std::string& name) : ZORNativeObject(name), name_(name) {}

ZORPLXContainer::~ZORPLXContainer() {
  for (ZORPLXContainer* child : children_) child->Release();
}

ZORPLXContainer* ZORPLXContainer::CreateChildContainer(const char* name) {
  if (!name || !*name) return nullptr;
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

ZORFillDictionary plxDocumentRow(ZORPlxDocumentData::MetaObject(), ZORIPLXDocument::MetaObject(),
                                 CreatePlxDocumentTie, nullptr, ZORDefaultRowLevel);

constexpr int kMaxDepth = 16;

void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutContainer(std::string& out, ZORPLXContainer* c) {
  PutU32(out, static_cast<std::uint32_t>(c->GetName().size()));
  out += c->GetName();
  PutU32(out, static_cast<std::uint32_t>(c->GetState()));
  const auto& bytes = c->GetStreamer()->Bytes();
  PutU32(out, static_cast<std::uint32_t>(bytes.size()));
  out.append(bytes.begin(), bytes.end());
  PutU32(out, static_cast<std::uint32_t>(c->Children().size()));
  for (ZORPLXContainer* child : c->Children()) PutContainer(out, child);
}

struct Reader {
  const std::string& data;
  std::size_t at = 0;
  bool U32(std::uint32_t& v) {
    if (data.size() - at < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i)
      v |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + i])) << (8 * i);
    at += 4;
    return true;
  }
  bool Bytes(std::uint32_t n, std::string& out) {
    if (data.size() - at < n) return false;
    out.assign(data, at, n);
    at += n;
    return true;
  }
};

// Reads one container's name, state and data; its children follow.
bool ReadHead(Reader& r, std::string& name, std::int32_t& state, std::string& bytes,
              std::uint32_t& children) {
  std::uint32_t n = 0, s = 0, len = 0;
  if (!r.U32(n) || n == 0 || !r.Bytes(n, name)) return false;
  if (!r.U32(s)) return false;
  state = static_cast<std::int32_t>(s);
  if (!r.U32(len) || !r.Bytes(len, bytes)) return false;
  return r.U32(children);
}

bool ReadChildren(Reader& r, ZORPLXContainer* parent, std::uint32_t count, int depth) {
  if (depth > kMaxDepth) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string name, bytes;
    std::int32_t state = 0;
    std::uint32_t children = 0;
    if (!ReadHead(r, name, state, bytes, children)) return false;
    if (parent->GetChildContainer(name.c_str())) return false;  // names are unique
    ZORPLXContainer* c = parent->CreateChildContainer(name.c_str());
    c->SetState(state);
    c->GetStreamer()->SetBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (!ReadChildren(r, c, children, depth + 1)) return false;
  }
  return true;
}

ZORResult WriteAtomically(const std::string& path, const std::string& bytes) {
  if (path.empty()) return E_FAIL;
  const std::string temporary = path + ".tmp" + std::to_string(::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) {
    ::unlink(temporary.c_str());
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  if (fd < 0) return E_FAIL;
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return E_FAIL;
  }
  return S_OK;
}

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
  std::string bytes;
  PutU32(bytes, static_cast<std::uint32_t>(data->Containers().size()));
  for (ZORPLXContainer* c : data->Containers()) PutContainer(bytes, c);
  if (!ZOR_SUCCEEDED(WriteAtomically(path, bytes))) {
    if (message) *message = "cannot write " + path;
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
  if (!data->Containers().empty()) return fail("the document already has containers");
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return fail("not a regular file: " + path);
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot read " + path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Reader r{bytes};
  std::uint32_t count = 0;
  if (!r.U32(count)) return fail("truncated file");
  // Read into a scratch root, so that a broken file leaves the document empty.
  ZORPLXContainer* scratch = new ZORPLXContainer("#root");
  bool ok = ReadChildren(r, scratch, count, 1) && r.at == bytes.size();
  if (ok) {
    for (ZORPLXContainer* c : scratch->Children()) {
      ZORPLXContainer* copy = data->AddContainer(c->GetName().c_str());
      copy->SetState(c->GetState());
      copy->GetStreamer()->SetBytes(c->GetStreamer()->Bytes());
      // Children move by re-reading them from the scratch tree.
      std::vector<std::pair<ZORPLXContainer*, ZORPLXContainer*>> todo{{c, copy}};
      while (!todo.empty()) {
        auto [from, to] = todo.back();
        todo.pop_back();
        for (ZORPLXContainer* child : from->Children()) {
          ZORPLXContainer* made = to->CreateChildContainer(child->GetName().c_str());
          made->SetState(child->GetState());
          made->GetStreamer()->SetBytes(child->GetStreamer()->Bytes());
          todo.emplace_back(child, made);
        }
      }
    }
  }
  scratch->Release();
  return ok ? S_OK : fail("corrupt file: " + path);
}
