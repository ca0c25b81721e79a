// The driver of a harness built without libFuzzer (the everyday and sanitizer builds): every file
// named, or found in a folder named, goes through the harness once; with -seconds=N it then feeds
// random mutations of those files for N seconds. scripts/test runs each harness so for a short
// smoke, so no harness rots; scripts/fuzz builds the same harness with libFuzzer for real runs.
//
//   fuzz_NAME [-seconds=N] [-seed=S] FILE_OR_FOLDER...
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);  // every harness has one

namespace {

using Bytes = std::vector<std::uint8_t>;

void Collect(const std::filesystem::path& path, std::vector<Bytes>& inputs) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) Collect(file, inputs);
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "fuzz replay: cannot read %s\n", path.c_str());
    std::exit(2);
  }
  inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Run(const Bytes& input) {
  // A copy of exactly the input's size, so reading one byte past it is caught.
  std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[input.size() ? input.size() : 1]);
  if (!input.empty()) std::memcpy(copy.get(), input.data(), input.size());
  LLVMFuzzerTestOneInput(copy.get(), input.size());
}

Bytes Mutate(const std::vector<Bytes>& inputs, std::mt19937& random) {
  Bytes b = inputs[random() % inputs.size()];
  const int edits = 1 + int(random() % 8);
  for (int i = 0; i < edits; ++i) {
    const size_t at = b.empty() ? 0 : random() % b.size();
    switch (random() % 6) {
      case 0:
        if (!b.empty()) b[at] ^= std::uint8_t(1u << (random() % 8));
        break;
      case 1:
        if (!b.empty()) b[at] = std::uint8_t(random());
        break;
      case 2:
        b.insert(b.begin() + long(at), std::uint8_t(random()));
        break;
      case 3:
        if (!b.empty()) b.erase(b.begin() + long(at), b.begin() + long(std::min(b.size(), at + 1 + random() % 16)));
        break;
      case 4: {  // a piece of another input
        const Bytes& other = inputs[random() % inputs.size()];
        if (other.empty()) break;
        const size_t from = random() % other.size();
        const size_t n = std::min<size_t>(other.size() - from, 1 + random() % 64);
        b.insert(b.begin() + long(at), other.begin() + long(from), other.begin() + long(from + n));
        break;
      }
      default:
        b.resize(at);
        break;
    }
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  double seconds = 0;
  unsigned seed = 1;
  std::vector<Bytes> inputs;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "-seconds=", 9) == 0)
      seconds = std::atof(argv[i] + 9);
    else if (std::strncmp(argv[i], "-seed=", 6) == 0)
      seed = unsigned(std::strtoul(argv[i] + 6, nullptr, 10));
    else
      Collect(argv[i], inputs);
  }
  for (const Bytes& input : inputs) Run(input);
  long mutations = 0;
  if (seconds > 0 && !inputs.empty()) {
    std::mt19937 random(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Run(Mutate(inputs, random));
      ++mutations;
    }
  }
  std::printf("fuzz replay: %zu inputs, %ld mutations, no crash\n", inputs.size(), mutations);
  return 0;
}
