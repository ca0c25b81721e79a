#pragma once
// Coroutine frames of timed sequences come from size-class slabs: started together, they sit
// together, so resuming thousands of them walks memory in order. Main thread only. Sanitizer
// builds use plain new/delete so a frame used after it ended is caught.
#include <cstddef>

namespace engine::detail {

void* AllocateSequenceFrame(size_t size);
void FreeSequenceFrame(void* frame, size_t size) noexcept;

}  // namespace engine::detail
