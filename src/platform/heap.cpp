/*
 * Raises glibc malloc thresholds so buffers below 64 MiB come from the reused heap, not fresh
 * mappings.
 */
#include "platform/heap.h"

#include <malloc.h>

namespace plat {

void keepFileBuffersOnTheHeap() {
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  mallopt(M_TOP_PAD, 16 << 20);
}

}  // namespace plat
