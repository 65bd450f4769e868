// `zorhost measure` end to end, as a user runs it: the program is started on
// mesh files written by the benchmark, and the time is the wall time of the
// whole run (start, module load, reading, merging, measuring, printing).
//
//  - BM_MeasureLargeBinary: one binary STL of a closed torus of 2,000,000
//    triangles (1,000,000 shared vertices, about 100 MB): triangles per
//    second, and the program's peak resident memory against the file size.
//  - BM_MeasureManyFiles/N: a product of N small binary STL files (closed
//    tori of 200 triangles each, every file different): time per file, for
//    N = 2,000, 6,000 and 20,000, to show the cost stays linear.
//
// The output of the program goes to /dev/null. Each benchmark also reports
// its first, untimed run (first_run_ms, first_run_us_per_file).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

void PutWord(std::string& s, std::uint32_t u) {
  for (int k = 0; k < 4; ++k)
    s += static_cast<char>((u >> (8 * k)) & 0xFF);
}
void PutFloat(std::string& s, float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  PutWord(s, u);
}

// A closed torus of u × v quadrilaterals, two triangles each (2 u v
// triangles, u v vertices), radii R > r, centred at `at` (mm), written as a
// binary STL. Each vertex is computed once, so its copies are equal bits.
void WriteTorus(const fs::path& file, int u, int v, double R, double r, double at) {
  std::vector<float> xyz(3 * static_cast<std::size_t>(u) * v);
  for (int i = 0; i < u; ++i)
    for (int j = 0; j < v; ++j) {
      const double a = 2 * M_PI * i / u, b = 2 * M_PI * j / v;
      float* p = &xyz[3 * (static_cast<std::size_t>(i) * v + j)];
      p[0] = static_cast<float>(at + (R + r * std::cos(b)) * std::cos(a));
      p[1] = static_cast<float>((R + r * std::cos(b)) * std::sin(a));
      p[2] = static_cast<float>(r * std::sin(b));
    }
  auto corner = [&](int i, int j) {
    return &xyz[3 * ((i % u) * static_cast<std::size_t>(v) + j % v)];
  };
  std::ofstream out(file, std::ios::binary);
  std::string head(80, ' ');
  PutWord(head, static_cast<std::uint32_t>(2 * u * v));
  out << head;
  std::string block;
  for (int i = 0; i < u; ++i) {
    block.clear();
    for (int j = 0; j < v; ++j) {
      const float* q[2][3] = {{corner(i, j), corner(i + 1, j), corner(i + 1, j + 1)},
                              {corner(i, j), corner(i + 1, j + 1), corner(i, j + 1)}};
      for (const auto& t : q) {
        for (int k = 0; k < 3; ++k)
          PutFloat(block, 0.0f);
        for (const float* p : t)
          for (int k = 0; k < 3; ++k)
            PutFloat(block, p[k]);
        block += std::string(2, '\0');
      }
    }
    out << block;
  }
}

struct ChildRun {
  int status = -1;
  double seconds = 0;
  long peakKiB = 0;      // the child's peak resident memory
  double cpuSeconds = 0;  // the child's user and system time, on all its threads
};

// Runs zorhost with the arguments, output to /dev/null.
ChildRun RunZorhost(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = ZORHOST_PATH;
  argv.push_back(program.data());
  std::vector<std::string> copy = args;
  for (std::string& a : copy)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) == pid) {
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      run.peakKiB = usage.ru_maxrss;
      run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    }
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// The first run after the files are written, apart from the timed ones. On
// a virtual machine that hands freed memory back to its host, a run started
// after a pause touches memory the host must back again, which costs about
// a millisecond per MB here; the timed runs follow each other, as the runs of
// a user measuring file after file do. The first run is reported on its own.
// The files just written are first flushed, so that no write-back of them
// runs beside the timed runs.
double FirstRunSeconds(const std::vector<std::string>& args) {
  ::sync();
  return RunZorhost(args).seconds;
}

fs::path Folder(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

void BM_MeasureLargeBinary(benchmark::State& state) {
  const fs::path dir = Folder("measure_large_bench");
  const fs::path file = dir / "torus.stl";
  WriteTorus(file, 1000, 1000, 100, 30, 0);
  const double bytes = static_cast<double>(fs::file_size(file));
  long peak = 0;
  double cpu = 0;
  const double first = FirstRunSeconds({"measure", file.string()});
  for (auto _ : state) {
    const ChildRun run = RunZorhost({"measure", file.string()});
    if (run.status != 0) {
      state.SkipWithError("zorhost measure failed");
      break;
    }
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKiB);
    cpu += run.cpuSeconds;
  }
  state.SetItemsProcessed(state.iterations() * 2000000);
  // On a loaded machine the wall time also holds the time the program waited
  // for a core; its own processor time does not.
  state.counters["Mtri_per_cpu_s"] =
      2.0 * static_cast<double>(state.iterations()) / std::max(cpu, 1e-9);
  state.counters["first_run_ms"] = 1e3 * first;
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
  state.counters["peak_per_file_size"] = static_cast<double>(peak) * 1024.0 / bytes;
  fs::remove_all(dir);
}
BENCHMARK(BM_MeasureLargeBinary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MeasureManyFiles(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const fs::path dir = Folder("measure_many_bench");
  std::vector<std::string> args = {"measure"};
  double cpu = 0;
  for (int k = 0; k < n; ++k) {
    const fs::path file = dir / ("part" + std::to_string(k) + ".stl");
    WriteTorus(file, 10, 10, 10 + k % 7, 3 + k % 3, 50.0 * (k % 100));
    args.push_back(file.string());
  }
  const double first = FirstRunSeconds(args);
  for (auto _ : state) {
    const ChildRun run = RunZorhost(args);
    if (run.status != 0) {
      state.SkipWithError("zorhost measure failed");
      break;
    }
    state.SetIterationTime(run.seconds);
    cpu += run.cpuSeconds;
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["first_run_us_per_file"] = 1e6 * first / static_cast<double>(n);
  state.counters["cpu_us_per_file"] =
      1e6 * cpu / (static_cast<double>(state.iterations()) * static_cast<double>(n));
  state.counters["us_per_file"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
  fs::remove_all(dir);
}
BENCHMARK(BM_MeasureManyFiles)
    ->Arg(2000)
    ->Arg(6000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
