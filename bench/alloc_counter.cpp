#include "alloc_counter.h"

#include <cstdlib>
#include <new>

namespace {
// Plain, not atomic: only its own thread touches it. Constant-initialised, so reading it from
// operator new needs no initialisation guard.
thread_local long t_allocations = 0;
}  // namespace

long ThreadAllocations() { return t_allocations; }

void* operator new(std::size_t size) {
  ++t_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
