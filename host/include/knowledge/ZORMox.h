#pragma once

// The knowledge services' own Boolean.
namespace ZORMox {
enum Boolean { False = 0, True = 1 };
} // namespace ZORMox
