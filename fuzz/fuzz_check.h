#pragma once
// Shared by the fuzz targets: an invariant that must hold for every input. A broken one is
// printed and aborts, which libFuzzer reports as a finding and keeps the input that caused it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#define FUZZ_CHECK(cond)                                                                      \
  do {                                                                                        \
    if (!(cond)) {                                                                            \
      std::fprintf(stderr, "fuzz invariant broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                           \
    }                                                                                         \
  } while (0)

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

inline std::span<const uint8_t> Bytes(const uint8_t* data, size_t size) { return {data, size}; }

}  // namespace fuzz
