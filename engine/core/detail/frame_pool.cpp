/*
 * Hands out coroutine frame memory in size classes 64 bytes apart. A request first reuses a freed
 * block of its class, then cuts the next piece from the current slab, and takes a new slab when
 * too little is left. Freed blocks return to their class's list, while the slabs themselves are
 * kept until the pool is destroyed.
 */
#include "engine/core/detail/frame_pool.h"

#include <memory>
#include <new>
#include <vector>

namespace engine::detail {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kGranule = 64;
constexpr size_t kClasses = 16;  // frames up to 1 KiB are pooled
constexpr size_t kSlabBytes = 64 * 1024;

// The link is stored inside the freed block itself, so the lists need no memory of their own.
struct FreeNode {
  FreeNode* next;
};

// Slabs start on a cache line, so a 64-byte frame is one line, not parts of two.
struct SlabFree {
  void operator()(std::byte* slab) const { ::operator delete[](slab, std::align_val_t{kGranule}); }
};

struct Pool {
  FreeNode* freeLists[kClasses] = {};
  std::vector<std::unique_ptr<std::byte[], SlabFree>> slabs;
  std::byte* cursor = nullptr;
  size_t left = 0;

  void* Take(size_t cls) {
    if (FreeNode* n = freeLists[cls]) {
      freeLists[cls] = n->next;
      return n;
    }
    size_t bytes = (cls + 1) * kGranule;
    if (left < bytes) {
      std::unique_ptr<std::byte[], SlabFree> slab(
          static_cast<std::byte*>(::operator new[](kSlabBytes, std::align_val_t{kGranule})));
      slabs.push_back(std::move(slab));
      cursor = slabs.back().get();
      left = kSlabBytes;
    }
    void* p = cursor;
    cursor += bytes;
    left -= bytes;
    return p;
  }
};

Pool& ThePool() {
  static Pool pool;  // process-wide: an allocator of coroutine frames
  return pool;
}

}  // namespace

void* AllocateSequenceFrame(size_t size) {
  // Rounds up to a class index: 1 to 64 bytes give 0, 65 gives 1, 1024 gives 15. A size of 0 wraps
  // to a huge index and so takes plain operator new.
  size_t cls = (size + kGranule - 1) / kGranule - 1;
  if (!kPooled || cls >= kClasses) return ::operator new(size);
  return ThePool().Take(cls);
}

void FreeSequenceFrame(void* frame, size_t size) noexcept {
  // `size` must equal the size allocated, or the block would join the wrong list.
  size_t cls = (size + kGranule - 1) / kGranule - 1;
  if (!kPooled || cls >= kClasses) {
    ::operator delete(frame, size);
    return;
  }
  auto* n = static_cast<FreeNode*>(frame);
  n->next = ThePool().freeLists[cls];
  ThePool().freeLists[cls] = n;
}

}  // namespace engine::detail
