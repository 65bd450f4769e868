#pragma once
#include <cstdint>

// The host's 32-bit result code. Success is any value >= 0; S_OK is 0 and an
// operation that answers 1 (or another positive value) says so in its comment.
using ZORResult = std::int32_t;

inline constexpr ZORResult S_OK = 0;
inline constexpr ZORResult S_FALSE = 1;
inline constexpr ZORResult E_FAIL = static_cast<ZORResult>(0x80004005u);
inline constexpr ZORResult E_NOTIMPL = static_cast<ZORResult>(0x80004001u);
inline constexpr ZORResult E_NOINTERFACE = static_cast<ZORResult>(0x80004002u);

constexpr bool ZOR_SUCCEEDED(ZORResult rc) { return rc >= 0; }
constexpr bool ZOR_FAILED(ZORResult rc) { return rc < 0; }
