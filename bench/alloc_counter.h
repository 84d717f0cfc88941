#pragma once
// Heap allocations made by the calling thread so far. The benchmark program replaces the global
// operator new to count them, per thread: one counter shared by every thread made the
// multi-threaded benchmarks measure the counter's cache line instead of the code.
long ThreadAllocations();
