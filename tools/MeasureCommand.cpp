// zorhost measure [--density KG_PER_M3] FILE...: each triangle-mesh file (STL,
// millimetres) becomes a part of a new product (a closed mesh a solid, an
// open one a surface); the product is measured with
// its sub-components through the engine's computation driver and printed as
// zorhost demo prints. Every file is read (several at a time) before
// anything is measured, and the parts keep the order of the command line: one
// bad file (or a bad argument) gives a message and a non-zero exit, and no
// result is printed.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "InertiaPrinter.h"
#include "ZorhostArguments.h"
#include "ZorhostSubcommand.h"
#include "modeler/ZORStlImport.h"
#include "path/ZORPathElement.h"
#include "zhost/Documents.h"

namespace {

void Usage() {
  std::fprintf(stderr, "usage: zorhost measure [--density KG_PER_M3] [--report FILE|-] FILE...\n");
}

// A density given on the command line: a plain decimal number, finite and
// above 0.
bool ParseDensity(const char* text, double& density) {
  double value = 0.0;
  if (!ParsePlainDecimal(text, value) || !std::isfinite(value) || value <= 0.0) return false;
  density = value;
  return true;
}

// The name of a part: the file name without its directories and extension.
std::string PartName(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name.empty() ? std::string("Part") : name;
}

// The parts, their documents and their results are many small objects that
// live until the end: the heap of the measuring thread only grows. A fresh
// page costs its clearing at first touch, and on small pages that is a large
// share of the run. The heap is made to grow at once by about what the run
// needs, and that span is offered to large pages (a hint: the kernel may
// decline it, and nothing else changes). Answers the span grown (empty when
// the heap did not grow).
struct HeapSpan {
  char* begin = nullptr;
  char* end = nullptr;
};

HeapSpan GrowHeapForParts(std::size_t files) {
  constexpr std::size_t kPerFile = 24 << 10; // about twice what a part takes
  constexpr std::size_t kLargePage = 2 << 20;
  const std::size_t want = std::max<std::size_t>(files * kPerFile, 8 * kLargePage);
  char* before = static_cast<char*>(sbrk(0));
  if (before == reinterpret_cast<char*>(-1)) return {};
  // Setting a malloc parameter stops the allocator from raising its mmap
  // threshold by itself: it is set to the highest value it would reach.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TOP_PAD, static_cast<int>(std::min<std::size_t>(want, 1u << 30)));
  // More than the heap holds: it grows by the pad (volatile, so that the
  // pair is not left out).
  void* volatile probe = std::malloc(1 << 20);
  std::free(probe);
  char* after = static_cast<char*>(sbrk(0));
  // The readers' heaps grow by this step too. Each growth of a reader's heap
  // changes the mapping of the whole process, which stalls every thread
  // faulting a page meanwhile: with the usual 128 KB step, 2,000 files made
  // about 2,400 such changes, with 4 MB about 25.
  mallopt(M_TOP_PAD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<std::size_t>(want, 1u << 30)));
  if (after == reinterpret_cast<char*>(-1) || after <= before) return {};
  const auto aligned =
      (reinterpret_cast<std::uintptr_t>(before) + kLargePage - 1) & ~(kLargePage - 1);
  if (aligned < reinterpret_cast<std::uintptr_t>(after))
    madvise(reinterpret_cast<void*>(aligned), reinterpret_cast<std::uintptr_t>(after) - aligned,
            MADV_HUGEPAGE);
  return {before, after};
}

// Makes the pages of the grown heap present ahead of the measuring thread,
// on a thread of its own, from the low end up (the order in which the heap
// is used), about as far as the parts need: the measuring thread then finds
// them cleared. Populating leaves what the pages hold as it is (the
// measuring thread may already use them); a kernel without it changes
// nothing. The thread ends when it is done or at Stop().
class HeapPrefault {
public:
  HeapPrefault(HeapSpan span, std::size_t files) {
    constexpr std::size_t kPerFile = 12 << 10; // about what a part takes
    if (!span.begin) return;
    const std::size_t pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto begin = reinterpret_cast<std::uintptr_t>(span.begin) & ~(pageSize - 1);
    const auto end = std::min(reinterpret_cast<std::uintptr_t>(span.end),
                              reinterpret_cast<std::uintptr_t>(span.begin) + files * kPerFile);
    if (begin >= end) return;
    thread_ = std::thread([this, begin, end] {
      constexpr std::uintptr_t kStep = 2 << 20;
      for (std::uintptr_t at = begin; at < end && !stop_.load(std::memory_order_relaxed);
           at += kStep)
        if (madvise(reinterpret_cast<void*>(at), std::min<std::uintptr_t>(kStep, end - at),
                    MADV_POPULATE_WRITE) != 0)
          break;
    });
  }
  ~HeapPrefault() { Stop(); }
  HeapPrefault(const HeapPrefault&) = delete;
  HeapPrefault& operator=(const HeapPrefault&) = delete;

  void Stop() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
  }

private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct MeshPart {
  const std::string* file = nullptr; // in the command line's list
  ZORDocument* document = nullptr;
  std::shared_ptr<const ZORPolyGeometry> geometry;
};

// What the reader made of one file.
struct ReadMesh {
  ZORResult result = E_FAIL;
  ZORPolyGeometry mesh;
  std::string message;
};

// Reads the files on threads of their own (the reader touches no host
// object; it also computes each mesh's kept measures), in the order of `files`, while the caller
// takes the answers one by one in that order: Take(i) waits until file i is read. Reading stops at
// Stop() or when the reader is destroyed.
class MeshReader {
public:
  explicit MeshReader(const std::vector<std::string>& files)
      : files_(files), read_(files.size()), done_(files.size()) {
    const std::size_t threads =
        std::min<std::size_t>({files.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
    for (std::size_t t = 0; t < threads; ++t)
      pool_.emplace_back([this] { Work(); });
  }
  ~MeshReader() { Stop(); }
  MeshReader(const MeshReader&) = delete;
  MeshReader& operator=(const MeshReader&) = delete;

  ReadMesh& Take(std::size_t i) {
    done_[i].wait(false, std::memory_order_acquire);
    return read_[i];
  }

  void Stop() {
    stop_.store(true);
    for (std::thread& t : pool_)
      t.join();
    pool_.clear();
  }

private:
  void Work() {
    for (std::size_t i;
         !stop_.load(std::memory_order_relaxed) && (i = next_.fetch_add(1)) < files_.size();) {
      read_[i].result = zhost::geom::ImportStl(files_[i], read_[i].mesh, read_[i].message);
      // The part's volume and areas, kept with its mesh: the measuring
      // thread finds them made.
      if (ZOR_SUCCEEDED(read_[i].result)) read_[i].mesh.WarmCache();
      done_[i].store(true, std::memory_order_release);
      done_[i].notify_all();
    }
  }

  const std::vector<std::string>& files_;
  std::vector<ReadMesh> read_;
  std::vector<std::atomic<bool>> done_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::vector<std::thread> pool_;
};

// Makes the part of `file` from what the reader made of it, named after the
// file: a mesh holding a closed surface is a solid of the main body, an open
// mesh a surface of a geometrical set. A notice of the reader (repeated
// triangles) goes to standard error; a refusal too, naming the file and the
// reason (false).
bool ImportMeshPart(const std::string& file, ReadMesh& read, double density, MeshPart& part) {
  ZORPolyGeometry& mesh = read.mesh;
  const std::string& message = read.message;
  if (ZOR_FAILED(read.result)) {
    std::fprintf(stderr, "zorhost measure: %s: %s\n", file.c_str(),
                 message.empty() ? "the file cannot be read" : message.c_str());
    return false;
  }
  if (!message.empty())
    std::fprintf(stderr, "zorhost measure: %s: %s\n", file.c_str(), message.c_str());
  ZORDocument* doc = zhost::NewDocument("ZORPart");
  const bool solid = mesh.ClosedShellCount() > 0;
  ZORBodyObject* body =
      solid ? zhost::MainBody(doc) : zhost::AddBody(zhost::PartOf(doc), "HybridBody");
  ZORFeatureObject* feature =
      zhost::AddFeature(body, solid ? "ZORSolidImport" : "ZORSurfaceImport", std::move(mesh));
  const std::string name = PartName(file);
  zhost::SetAlias(zhost::PartOf(doc), name);
  zhost::SetAlias(zhost::RootProduct(doc), name);
  if (density > 0.0) zhost::SetMaterial(zhost::PartOf(doc), density);
  part = {&file, doc, feature ? feature->Geometry() : nullptr};
  return true;
}

// After a failed measurement: why the part of one file holds nothing to
// measure, on standard error.
void SayWhyNotMeasurable(const MeshPart& part) {
  if (!part.geometry) return;
  const char* why = nullptr;
  if (part.geometry->ClosedShellCount() > 0) {
    zhost::geom::VolumeProperties volume;
    if (ZOR_FAILED(part.geometry->SolidVolume(volume)))
      why = "its closed surfaces enclose no volume";
  } else {
    zhost::geom::AreaProperties area;
    if (ZOR_FAILED(part.geometry->SkinArea(area))) why = "its open surface has no area";
  }
  if (why) std::fprintf(stderr, "zorhost measure: %s: %s\n", part.file->c_str(), why);
}

int Run(const ZorhostContext&, int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  double density = 0.0; // 0: the default density of the engine
  std::vector<std::string> files;
  const char* report = nullptr;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--density") == 0) {
      if (i + 1 >= argc || !ParseDensity(argv[i + 1], density)) {
        std::fprintf(stderr, "zorhost measure: --density needs a positive number (kg/m3)\n");
        return 2;
      }
      ++i;
    } else if (std::strcmp(arg, "--report") == 0) {
      // --report FILE, or "-" (or nothing more) for standard output.
      report = i + 1 < argc ? argv[++i] : "";
    } else if (std::strcmp(arg, "--") == 0) {
      for (++i; i < argc; ++i)
        files.emplace_back(argv[i]);
    } else if (arg[0] == '-' && arg[1] != '\0') {
      std::fprintf(stderr, "zorhost measure: unknown option '%s'\n", arg);
      Usage();
      return 2;
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.empty()) {
    Usage();
    return 2;
  }
  if (report) {
    const std::string problem = ReportTargetProblem(report, files);
    if (!problem.empty()) {
      std::fprintf(stderr, "zorhost measure: %s\n", problem.c_str());
      return 2;
    }
  }

  // Every file becomes a part first, as soon as it is read; the first
  // refusal ends the run.
  HeapPrefault prefault(GrowHeapForParts(files.size()), files.size());
  std::vector<MeshPart> parts;
  parts.reserve(files.size());
  {
    MeshReader reader(files);
    for (std::size_t i = 0; i < files.size(); ++i) {
      MeshPart part;
      ReadMesh& read = reader.Take(i);
      const bool made = ImportMeshPart(files[i], read, density, part);
      read = {};
      if (!made) return 1;
      parts.push_back(std::move(part));
    }
  }
  ZORDocument* product = zhost::NewDocument("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  zhost::SetAlias(root, "Measure");
  for (const MeshPart& part : parts)
    zhost::AddInstance(root, part.document);

  ZORPathElement* path = zhost::PathTo(root);
  const int rc = MeasureAndPrint("zorhost measure", path, "Measure",
                                 "nothing measurable in the given files", report);
  if (path) path->Release();
  if (rc != 0)
    for (const MeshPart& part : parts)
      SayWhyNotMeasurable(part);
  return rc;
}

const ZorhostSubcommand kMeasure("measure",
                                 "measures triangle-mesh files (mm) as parts of one product", &Run);

} // namespace
