/*
 * Demangles a type's name and keeps what follows the last "::"; if demangling fails, the raw name
 * is used.
 */
#include "framework/core/c_singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string SingletonObjectName(const std::type_info& a_oType) {
  int status = 0;
  // __cxa_demangle allocates with malloc, so the deleter must be free.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(a_oType.name(), nullptr, nullptr, &status),
                                                   &std::free);
  std::string out = status == 0 && name ? name.get() : a_oType.name();
  if (const size_t colon = out.rfind("::"); colon != std::string::npos) out = out.substr(colon + 2);
  return out;
}
