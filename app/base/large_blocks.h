// Where the heap puts the boxes' large blocks: in mappings of their own, so
// that each one's memory goes back to the system as soon as it is freed.
//
// A command frees megabytes at a time: the text it replaced in a box, that
// text's layout (the kept shaping of the lower box's one long paragraph is
// about 35 bytes a letter) and, when a box's undo history begins afresh, the
// texts that it held; and it allocates blocks of other sizes for the new
// ones, sizes that change from one command to the next as a history fills.
// The C library's allocator maps a block of its own only above a threshold
// that it raises to the size of each mapped block freed, up to 32 MB, so
// after the first command such blocks come from its heap; freed, they leave
// holes between the blocks still in use, which stay resident and which the
// next sizes do not fill. Over a long session the resident size so creeps
// up, more slowly with time, while what is in use stays the same.
#pragma once

// Maps every block of at least kMappedBlockBytes on its own, from now on, for
// the whole program; idempotent. A block mapped so costs a system call, and
// its pages are zeroed when first touched, as the heap's fresh pages are.
void MapLargeBlocksApart();

// The opposite choice, for the filter, which allocates blocks of a few sizes
// (a few hundred kilobytes) again and again on several threads: every block
// below 4 MB comes from the heap, where a freed block serves the next one of
// its size, so that a block costs no system call and no fresh pages, and the
// threads are not interrupted by the unmapping of another's. The heap gives
// back what lies free at its end beyond 1 MB, so what stays resident is what
// the blocks in use took at their most. Replaces MapLargeBlocksApart for the
// rest of the run.
void KeepLargeBlocksInHeap();

// The C library's own starting threshold, which it then raises.
inline constexpr int kMappedBlockBytes = 128 << 10;
