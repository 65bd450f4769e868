// Graphical-representation files: what the reader refuses, and the limits
// that the writer and the reader share.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "plx/ZORIPLXDocument.h"
#include "plx/ZORPLXContainer.h"
#include "plx/ZORPlxFile.h"
#include "zhost/Documents.h"
#include "zhost/LiveObjects.h"
#include "zhost/Plx.h"
#include "zhost/Session.h"

namespace {

// The file form, written out by hand: u32 count, then per container u32 name
// length, name, i32 state, u32 data length, data, u32 child count, children.
void U32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
std::string Head(const std::string& name, std::uint32_t children) {
  std::string out;
  U32(out, static_cast<std::uint32_t>(name.size()));
  out += name;
  U32(out, 0); // state
  U32(out, 0); // no data
  U32(out, children);
  return out;
}
std::string Name(char prefix, std::uint32_t i) {
  std::string name(1, prefix);
  name.append(std::to_string(i));
  return name;
}
// One chain of `depth` nested containers.
std::string Chain(int depth) {
  std::string out;
  U32(out, 1);
  for (int d = 1; d <= depth; ++d)
    out += Head(Name('C', static_cast<std::uint32_t>(d)), d < depth ? 1 : 0);
  return out;
}

class PlxFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    live_ = zhost::LiveObjects();
    path_ = (std::filesystem::temp_directory_path() /
             ("zor_plx_" + std::to_string(::getpid()) + ".plx"))
                .string();
  }
  void TearDown() override {
    std::filesystem::remove(path_);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  // Loads `bytes` from a file: the depth of the first chain of containers,
  // or -1 when the file is refused (message in message_).
  int Load(const std::string& bytes) {
    EXPECT_TRUE(zhost::WriteFileBytes(path_, bytes));
    ZORDocument* doc = zhost::LoadPlx(path_, &message_);
    if (!doc) return -1;
    int depth = 0;
    {
      ZORIPLXDocument_var plx(static_cast<ZORBaseUnknown*>(doc));
      ZORPLXContainer* top = plx->GetContainer("C1", 0);
      for (ZORPLXContainer* c = top; c; c = c->Children().empty() ? nullptr : c->Children()[0])
        ++depth;
      if (top) top->Release();
    }
    zhost::CloseDocument(doc);
    return depth;
  }
  zhost::Session session_;
  long live_ = 0;
  std::string path_;
  std::string message_;
};

TEST_F(PlxFileTest, NamesHoldingNulAreRefused) {
  for (const std::string& name :
       {std::string("\0Q7", 3), std::string("Q7\0QEL", 6), std::string(1, '\0')}) {
    std::string bytes;
    U32(bytes, 1);
    bytes += Head(name, 0);
    EXPECT_EQ(Load(bytes), -1) << name.size();
    EXPECT_NE(message_.find("corrupt file"), std::string::npos) << message_;
  }
  std::string good;
  U32(good, 1);
  good += Head("C1", 0);
  EXPECT_EQ(Load(good), 1) << message_;
}

// The writer writes what the reader reads: 16 levels, not 17.
TEST_F(PlxFileTest, WriterAndReaderAgreeOnTheDepthLimit) {
  EXPECT_EQ(Load(Chain(16)), 16) << message_;
  EXPECT_EQ(Load(Chain(17)), -1);
  for (int depth : {16, 17}) {
    SCOPED_TRACE(depth);
    ZORDocument* doc = zhost::NewDocument("plx");
    {
      ZORIPLXDocument_var plx(static_cast<ZORBaseUnknown*>(doc));
      ZORPLXContainer* c = plx->AddContainer("C1");
      for (int d = 2; d <= depth; ++d)
        c = c->CreateChildContainer(Name('C', static_cast<std::uint32_t>(d)).c_str());
    }
    std::string message;
    const ZORResult rc = ZORWritePlxFile(doc, path_, &message);
    zhost::CloseDocument(doc);
    if (depth == 16) {
      ASSERT_EQ(rc, S_OK) << message;
      EXPECT_EQ(Load(zhost::ReadFileBytes(path_)), 16) << message_;
    } else {
      EXPECT_EQ(rc, E_FAIL);
      EXPECT_NE(message.find("deeper than 16"), std::string::npos) << message;
    }
  }
}

// Many siblings load in linear time: 200,000 of them (5 MB) in well under the
// time a quadratic name check would take (hours).
TEST_F(PlxFileTest, ManySiblingsLoadQuickly) {
  constexpr std::uint32_t kSiblings = 200000;
  std::string bytes;
  U32(bytes, 1);
  bytes += Head("C1", kSiblings);
  for (std::uint32_t i = 0; i < kSiblings; ++i)
    bytes += Head(Name('S', i), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Load(bytes), 2) << message_;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 20.0);
  // A repeated sibling name is still refused.
  std::string twice;
  U32(twice, 1);
  twice += Head("C1", 2) + Head("S", 0) + Head("S", 0);
  EXPECT_EQ(Load(twice), -1);
}

TEST_F(PlxFileTest, OnlyRegularFilesAreRead) {
  const std::string pipe = path_ + ".pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  for (const std::string& path : {pipe, std::string("/dev/zero")}) {
    ZORDocument* doc = zhost::LoadPlx(path, &message_);
    EXPECT_EQ(doc, nullptr);
    EXPECT_NE(message_.find("not a regular file: " + path), std::string::npos) << message_;
  }
  std::filesystem::remove(pipe);
}

} // namespace
