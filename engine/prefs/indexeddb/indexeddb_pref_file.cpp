// The browser build's store: one IndexedDB transaction per committing frame. IndexedDB keeps a
// transaction whole or not at all, so a closed tab, a crashed or killed browser loses at most the
// frames whose transactions had not completed, and never leaves half a frame. A transaction that
// fails (the quota, say) keeps its writes queued in the page; they go out with the next commit,
// which reports the failure until one gets through.
#include "engine/prefs/indexeddb/indexeddb_pref_file.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine::detail {
namespace {

// 1 when the page read the store (prefs_preload.js), 0 when there is no page, -1 when storage
// was refused; `why` gets the reason (freed by the caller).
EM_JS(int, prankpose_idb_state, (char** why), {
  const prefs = Module.prankposePrefs;
  const text = !prefs ? "no page (the store's preloader did not run)" : prefs.error;
  if (text) {
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    HEAP32[why >> 2] = out;
  }
  return !prefs ? 0 : prefs.db ? 1 : -1;
});

// Every row read, as one buffer the caller frees: per row u32 key length, the key's bytes, u8 kind,
// then an int32, a float32, or a u32 length and the string's bytes. Its length goes to `size`.
EM_JS(void*, prankpose_idb_rows, (int* size), {
  const rows = Module.prankposePrefs.rows;
  let total = 0;
  // No destructuring in these loops: emscripten 3.1.6's JS optimiser breaks it.
  for (const row of rows) total += 4 + row[0].length + 1 + (row[1] === 2 ? 4 + row[2].length : 4);
  const out = _malloc(Math.max(total, 1));
  let at = out;
  const u32 = (v) => {
    HEAPU8[at] = v & 255;
    HEAPU8[at + 1] = (v >>> 8) & 255;
    HEAPU8[at + 2] = (v >>> 16) & 255;
    HEAPU8[at + 3] = (v >>> 24) & 255;
    at += 4;
  };
  const view = new DataView(new ArrayBuffer(4));
  for (const row of rows) {
    const key = row[0], kind = row[1], value = row[2];
    u32(key.length);
    for (let i = 0; i < key.length; ++i) HEAPU8[at++] = key.charCodeAt(i) & 255;
    HEAPU8[at++] = kind;
    if (kind === 2) {
      u32(value.length);
      HEAPU8.set(value, at);
      at += value.length;
    } else {
      if (kind === 0) view.setInt32(0, value, true);
      else view.setFloat32(0, value, true);
      for (let i = 0; i < 4; ++i) HEAPU8[at++] = view.getUint8(i);
    }
  }
  Module.prankposePrefs.rows = [];
  HEAP32[size >> 2] = total;
  return out;
});

EM_JS(void, prankpose_idb_begin, (int eraseAll), {
  Module.prankposePrefs.batch = {clear: eraseAll !== 0, ops: []};
});

// Kind 0 int, 1 float, 2 string of `length` bytes at `bytes`, 3 erase.
EM_JS(void, prankpose_idb_op, (const char* key, int keyLength, int kind, double number, const void* bytes, int length), {
  let name = "";
  for (let i = 0; i < keyLength; ++i) name += String.fromCharCode(HEAPU8[key + i]);
  const value = kind === 2 ? HEAPU8.slice(bytes, bytes + length) : number;
  Module.prankposePrefs.batch.ops.push([name, kind, value]);
});

// Queues the batch and starts a transaction when none runs; 0 when an earlier one failed (its
// reason in `why`, freed by the caller), the writes staying queued for the next try.
EM_JS(int, prankpose_idb_commit, (char** why), {
  const prefs = Module.prankposePrefs;
  prefs.queue = prefs.queue || [];
  prefs.queue.push(prefs.batch);
  prefs.batch = null;
  const start = () => {
    if (prefs.running || !prefs.queue.length) return;
    const batches = prefs.queue.slice();
    prefs.running = true;
    let tx;
    const failed = (what) => {
      prefs.running = false;
      prefs.failure = "the browser refused the write (" + what + ")";
    };
    try {
      tx = prefs.db.transaction("prefs", "readwrite");
    } catch (e) {
      return failed(e.name);
    }
    const store = tx.objectStore("prefs");
    for (const batch of batches) {
      if (batch.clear) store.clear();
      for (const op of batch.ops) {
        if (op[1] === 3) store.delete(op[0]);
        else store.put([op[1], op[2]], op[0]);
      }
    }
    tx.oncomplete = () => {
      prefs.running = false;
      prefs.failure = "";
      prefs.queue.splice(0, batches.length);
      start();
    };
    tx.onabort = () => failed(tx.error ? tx.error.name : "aborted");
  };
  start();
  if (!prefs.failure) return 1;
  const size = lengthBytesUTF8(prefs.failure) + 1;
  const out = _malloc(size);
  stringToUTF8(prefs.failure, out, size);
  HEAP32[why >> 2] = out;
  return 0;
});

// Takes back the batch just queued: the store keeps those writes and sends them again.
EM_JS(void, prankpose_idb_abort, (), {
  const prefs = Module.prankposePrefs;
  prefs.batch = null;
  if (prefs.queue && prefs.queue.length && !prefs.running) prefs.queue.pop();
});

std::string TakeText(char* text) {
  std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

}  // namespace

bool IndexedDbPrefFile::InPage() {
  char* why = nullptr;
  const int state = prankpose_idb_state(&why);
  std::free(why);
  return state != 0;
}

PrefFileOpened IndexedDbPrefFile::Open() {
  PrefFileOpened r;
  char* why = nullptr;
  const int state = prankpose_idb_state(&why);
  if (state != 1) {
    r.error = {.kind = PrefFileError::Kind::Unavailable, .message = TakeText(why)};
    return r;
  }
  int size = 0;
  std::unique_ptr<uint8_t, decltype(&std::free)> rows(static_cast<uint8_t*>(prankpose_idb_rows(&size)), &std::free);
  const uint8_t* p = rows.get();
  const uint8_t* end = p + size;
  while (p + 5 <= end) {
    const uint32_t keyLength = U32(p);
    p += 4;
    if (size_t(end - p) < size_t(keyLength) + 5) break;
    std::string key(reinterpret_cast<const char*>(p), keyLength);
    p += keyLength;
    const uint8_t kind = *p++;
    if (kind == 2) {
      const uint32_t length = U32(p);
      p += 4;
      if (size_t(end - p) < length) break;
      r.rows.emplace_back(std::move(key), std::string(reinterpret_cast<const char*>(p), length));
      p += length;
    } else {
      const uint32_t bits = U32(p);
      p += 4;
      int i;
      float f;
      std::memcpy(kind == 0 ? static_cast<void*>(&i) : static_cast<void*>(&f), &bits, 4);
      if (kind == 0)
        r.rows.emplace_back(std::move(key), i);
      else
        r.rows.emplace_back(std::move(key), f);
    }
  }
  r.file.reset(new IndexedDbPrefFile());
  return r;
}

bool IndexedDbPrefFile::Begin(bool eraseAll) {
  prankpose_idb_begin(eraseAll ? 1 : 0);
  return true;
}

bool IndexedDbPrefFile::Put(std::string_view key, const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value))
    prankpose_idb_op(key.data(), int(key.size()), 0, *i, nullptr, 0);
  else if (const float* f = std::get_if<float>(&value))
    prankpose_idb_op(key.data(), int(key.size()), 1, *f, nullptr, 0);
  else {
    const std::string& s = std::get<std::string>(value);
    prankpose_idb_op(key.data(), int(key.size()), 2, 0, s.data(), int(s.size()));
  }
  return true;
}

bool IndexedDbPrefFile::Erase(std::string_view key) {
  prankpose_idb_op(key.data(), int(key.size()), 3, 0, nullptr, 0);
  return true;
}

bool IndexedDbPrefFile::Commit() {
  char* why = nullptr;
  if (prankpose_idb_commit(&why)) return true;
  lastError_ = TakeText(why);
  return false;
}

void IndexedDbPrefFile::Abort() { prankpose_idb_abort(); }

}  // namespace engine::detail
