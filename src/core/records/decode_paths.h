#pragma once

#include <bit>

// Which ways the record readers decode on this machine. The fast ways copy the 16-bit fields
// of a record as one block where the machine is little-endian, as the files are, and load a
// name field with SSE2. A build with HOOPSY_PORTABLE_DECODE (the CMake option of that name)
// takes the field-by-field ways every other machine takes, so the suite tests those too.
#if defined(__SSE2__) && !defined(HOOPSY_PORTABLE_DECODE)
#define HOOPSY_SSE2_DECODE 1
#endif

namespace decode_paths {
#if defined(HOOPSY_PORTABLE_DECODE)
constexpr bool kBlockCopy = false;
#else
constexpr bool kBlockCopy = std::endian::native == std::endian::little;
#endif
}  // namespace decode_paths
