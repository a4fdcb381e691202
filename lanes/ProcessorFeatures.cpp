// Whether the processor has AVX2, read where it costs least.
#include "lanes/ProcessorFeatures.h"

// The C library has asked the processor already as the program loaded, and its answer is read
// from it. The compiler's own test would ask again as the program starts, a dozen questions
// that each stop a virtual machine for over a microsecond: a hundredth of a short command.
// (The C library's header is C that GCC takes as C++ and Clang does not.)
#if defined(__x86_64__) && !defined(__clang__) && __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#define ZELKA_FEATURES_FROM_C_LIBRARY 1
#else
#define ZELKA_FEATURES_FROM_C_LIBRARY 0
#endif

namespace zelka {

bool ProcessorHasAvx2()
{
#if ZELKA_FEATURES_FROM_C_LIBRARY
    return CPU_FEATURE_ACTIVE(AVX2);
#elif defined(__x86_64__) && defined(__GNUC__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

}  // namespace zelka
