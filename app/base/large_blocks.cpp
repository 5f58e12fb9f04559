#include "large_blocks.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void MapLargeBlocksApart() {
#if defined(__GLIBC__)
  // A threshold set by hand stays where it is set.
  static const int set = mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
  (void)set;
#endif
}

void KeepLargeBlocksInHeap() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 20);
#endif
}
