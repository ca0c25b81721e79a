// Any bytes through the one JSON reader: it must answer a tree or one error, never throw or crash,
// and every typed read of every value must be safe.
#include <cstdint>
#include <string>

#include "engine/core/data_document.h"
#include "engine/core/data_reader.h"
#include "harness.h"

namespace {

void Walk(const engine::DataValue& v, engine::DataReader& reader, int depth) {
  if (depth > engine::DataDocument::kMaxDepth + 1) __builtin_trap();  // the depth cap failed
  double d = 0;
  float f = 0;
  long long i = 0;
  bool b = false;
  std::string s;
  reader.ReadNumber(v, d);
  reader.ReadFloat(v, f);
  reader.ReadInteger(v, i, -1000, 1000);
  reader.ReadBool(v, b);
  reader.ReadString(v, s);
  float xyz[3];
  reader.ReadFloats(v, xyz, 2, 3, "a vector");
  (void)engine::DescribeValue(v);
  (void)v.AsInteger();
  for (size_t k = 0; k < v.Size() && v.IsArray(); ++k) {
    reader.PushIndex(k);
    Walk(v.At(k), reader, depth + 1);
    reader.Pop();
  }
  v.ForEachMember([&](std::string_view key, engine::DataValue member) {
    reader.PushKey(key);
    Walk(member, reader, depth + 1);
    reader.Pop();
  });
  reader.OnlyKeys(v, {"a", "b"}, "an object of a and b");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::DataDocument doc;
  if (const engine::Result<void> parsed = doc.Parse(fuzz::Text(data, size)); parsed.HasError()) {
    if (parsed.GetError().empty()) __builtin_trap();  // a failure must say why
    return 0;
  }
  engine::DataReader reader;
  Walk(doc.Root(), reader, 0);
  (void)reader.ErrorText();
  (void)engine::JsonString(fuzz::Text(data, size));
  return 0;
}
