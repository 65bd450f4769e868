// Loading libraries that register at load: the module itself and a test
// library written with the module's registration macros.
#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "ObjTestInterfaces.h"
#include "ObjectTestSupport.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "zhost/Environment.h"
#include "zhost/Objects.h"
#include "zhost/Traces.h"

namespace {

// Loads shared libraries with dlopen and checks what their load-time registrations add to the
// dictionary, the commands and the trace objects, and that unloading takes it away again. The
// module is loaded once for the suite and stays loaded, while each test that needs the test
// library opens and closes it itself. The helpers below search the current rows and traces, so the
// same question can be put before and after a load. Objects served by the library must be gone
// before dlclose, because their code is unmapped with it.
const std::string kTestLib = std::string(ZOR_TEST_BINARY_DIR) + "/libZorObjTestExt.so";

// Each comparison adds 1 or 0, so the result is the number of rows with both this class and this
// interface; 0 after unloading means the row went.
int CountRows(const std::string& className, const std::string& iface) {
  int n = 0;
  for (const zhost::DictionaryRow& row : zhost::DictionaryRows())
    n += row.className == className && row.interface == iface;
  return n;
}

// Compares only the first late type of a row, so a conditional row listing several is found by its
// first one alone.
bool HasConditional(const std::string& lateType, const std::string& iface) {
  for (const zhost::DictionaryRow& row : zhost::DictionaryRows())
    if (row.type == zhost::DictionaryRow::Type::Conditional && row.lateTypes.front() == lateType &&
        row.interface == iface)
      return true;
  return false;
}

// A count and not a yes or no: another loaded library may own a trace of the same name, so the
// tests compare with the count taken before loading.
int CountTraces(const std::string& name) {
  int n = 0;
  for (const zhost::TraceObject& t : zhost::TraceObjects()) n += t.name == name;
  return n;
}

// The module is loaded once, before any session, as the host does.
class ModuleLoad : public ObjectTest {
 protected:
  // RTLD_NOW makes an unresolved symbol fail the load here and not at a later call; RTLD_GLOBAL
  // offers the module's symbols to libraries loaded after it. A failed load leaves module_ null,
  // which each test asserts first.
  static void SetUpTestSuite() { module_ = dlopen(ZOR_MODULE_PATH, RTLD_NOW | RTLD_GLOBAL); }
  static inline void* module_ = nullptr;
};

TEST_F(ModuleLoad, ModuleRegistersTheSurfaceGateAndReadsItsFlagsAtLoad) {
  ASSERT_NE(module_, nullptr) << dlerror();
  EXPECT_TRUE(HasConditional("ZORRSurImpl", "ZORIInertia2D"));
  // The flags the module reads at load; this program runs once with them set
  // and once without (ZOR_EXPECT_LOAD_FLAGS says which).
  const bool expectSet = std::getenv("ZOR_EXPECT_LOAD_FLAGS") != nullptr;
  // Without this count the loop would pass even if neither flag had been read.
  int seen = 0;
  for (const zhost::EnvRead& read : zhost::LoadTimeEnvReads())
    if (read.name == "Automatic_update_options_MI" || read.name == "MEASURE_WITH_GEOMETRY_TYPE") {
      ++seen;
      EXPECT_EQ(read.set, expectSet) << read.name;
    }
  EXPECT_EQ(seen, 2);
}

TEST_F(ModuleLoad, LibraryRowsServeAtLoadAndGoAtUnload) {
  ASSERT_NE(module_, nullptr);
  const int tracesBefore = CountTraces("QELNTrace");
  void* lib = dlopen(kTestLib.c_str(), RTLD_NOW);
  ASSERT_NE(lib, nullptr) << dlerror();
  EXPECT_EQ(CountTraces("QELNTrace"), tracesBefore + 1);
  EXPECT_NE(ZORFindCommand("ObjTestCommand"), nullptr);

  // Guards the checks inside the loop, which would not run at all if the row were missing.
  bool found = false;
  for (const zhost::DictionaryRow& row : zhost::DictionaryRows())
    if (row.className == "ObjTestGreeter") {
      found = true;
      EXPECT_EQ(row.interface, "ZORIObjTestGreeting");
      EXPECT_EQ(row.lateTypes, (std::vector<std::string>{"ObjTestLate", "ObjTestLate2"}));
      EXPECT_EQ(row.kind, ZORDataExtension);
      // The factory is the library's export of the conventional name.
      EXPECT_EQ(row.factory, dlsym(lib, "CreateTIEZORIObjTestGreetingObjTestGreeter"));
    }
  EXPECT_TRUE(found);

  for (const char* lateType : {"ObjTestLate", "ObjTestLate2"}) {
    auto* object = new TestNative(lateType);
    ZORVar<ZORIObjTestGreeting> greeting(object);
    ASSERT_FALSE(!greeting) << lateType;
    EXPECT_STREQ(greeting->Greet(), "hello from the library");
    // The implementation reports the late type of the object it extends, not its own class name
    // "ObjTestGreeter".
    EXPECT_STREQ(greeting->GetImpl(0)->IsA(), lateType);
    greeting = nullptr;
    object->Release();
  }
  auto* unrelated = new TestNative("ObjTestOther");
  EXPECT_TRUE(!ZORVar<ZORIObjTestGreeting>(unrelated));
  unrelated->Release();

  zhost::ActivateTrace("QELNTrace");
  // dlsym finds the function by its plain name because the library exports it as extern "C"; the
  // result is a void pointer and has to be cast to the function's type.
  reinterpret_cast<void (*)()>(dlsym(lib, "ObjTestWriteTrace"))();
  EXPECT_EQ(zhost::TraceLines(), std::vector<std::string>{"In ObjTest::Write"});

  // The checks that follow hold only if the library is really unloaded, so a failed close stops
  // the test.
  ASSERT_EQ(dlclose(lib), 0);
  EXPECT_EQ(CountRows("ObjTestGreeter", "ZORIObjTestGreeting"), 0);
  EXPECT_EQ(ZORFindCommand("ObjTestCommand"), nullptr);
  EXPECT_EQ(CountTraces("QELNTrace"), tracesBefore);  // the file static went at unload
}

TEST_F(ModuleLoad, AConditionalRowGatesItsInterfaceAtEveryQuery) {
  ASSERT_NE(module_, nullptr);
  void* lib = dlopen(kTestLib.c_str(), RTLD_NOW);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto* surface = new TestNative("ObjTestSurface");
  // Starts from a known state, since the variable could be set in the environment the program was
  // started with.
  zhost::Session::UnsetEnv("ZOR_OBJTEST_GATE");
  EXPECT_TRUE(!ZORVar<ZORIObjTestGated>(surface));
  // The gate asks only whether ZORGetEnv returns a non-null pointer, so an empty value opens it as
  // well.
  zhost::Session::SetEnv("ZOR_OBJTEST_GATE", "");  // set, whatever the value
  ZORVar<ZORIObjTestGated> served(surface);
  ASSERT_FALSE(!served);
  EXPECT_STREQ(served->Greet(), "surface");
  zhost::Session::UnsetEnv("ZOR_OBJTEST_GATE");
  EXPECT_TRUE(!ZORVar<ZORIObjTestGated>(surface));  // even with a tie held
  // The tie must go before dlclose, since its code and that of its implementation belong to the
  // library.
  served = nullptr;
  surface->Release();
  ASSERT_EQ(dlclose(lib), 0);
}

}  // namespace
