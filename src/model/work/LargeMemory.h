#pragma once

// Large parse buffers (a 200 MB file, a million entries) are touched once from
// start to end. Asking the kernel for huge pages there halves the cost of the
// first touch on Linux; elsewhere this is a no-op.

#include <cstddef>
#include <memory>
#include <vector>

namespace quorvane {

// Advises huge pages for the 2 MB-aligned part of [data, data + bytes).
void adviseHugePages(void* data, std::size_t bytes);

// Backs [data, data + bytes) with memory now, in slices on whatever threads
// are idle, so that the first writes to it do not each stop for the kernel.
// Only for room no object lives in yet (reserved capacity, a buffer about to
// be filled); a no-op where the system cannot do it.
void prefaultForWrite(void* data, std::size_t bytes);

// Hands memory freed inside the allocator back to the system at once. Large
// buffers freed one after another while others grow would otherwise stay
// counted against the process (the C library keeps them for reuse).
void releaseFreedMemory();

// The same on a worker, after dropping `held` there: the caller's last
// references to large data (entries, the text of their files), whose freeing,
// like the trim of a large heap, would otherwise stop the caller's thread for
// a noticeable time. Returns at once.
void releaseFreedMemoryInBackground(std::shared_ptr<const void> held = nullptr);

// Gives the whole pages inside [data, data + bytes) back to the system while
// the buffer stays allocated: for a large buffer whose bytes are no longer
// read. Those bytes read as zero (or, elsewhere, as before) afterwards.
void releasePagesOf(const void* data, std::size_t bytes);

// Makes every buffer of a megabyte or more come straight from the system and
// go straight back to it when freed. The C library otherwise raises that
// bound each time such a buffer is freed and from then on keeps the memory of
// later ones for reuse, so every screen that filters or sorts a large log
// would leave its temporary buffers counted against the process, a little
// more at each visit. Called once at start-up by the application.
void returnLargeBuffersToSystem();

// Reserves room for `count` elements and advises huge pages for it. Reserved
// but untouched room costs address space only, not memory.
template <typename T> void reserveLarge(std::vector<T>& v, std::size_t count) {
    v.reserve(count);
    adviseHugePages(v.data(), v.capacity() * sizeof(T));
}

} // namespace quorvane
