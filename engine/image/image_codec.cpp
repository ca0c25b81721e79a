/*
 * Converts between encoded bytes and PixelImages. DecodeImage picks a decoder by the leading
 * bytes; the decoder reads the header, passes the size through SizeFits, and only then sizes rgba
 * and fills it. Library errors end as Failure values: libpng reports them by return value and
 * png.message, libjpeg by a longjmp back into DecodeJpeg. ReadImageFile and WritePng add file
 * access around the in-memory functions.
 */
#include "engine/image/image_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

#include "engine/core/files.h"
#include "engine/core/quoted.h"

namespace engine {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A progressive JPEG may hold any number of scans, each a pass over the whole image: a few
// hundred bytes of them can keep a decoder busy for minutes. Real files have about ten.
constexpr int kMaxJpegScans = 100;

// The length test comes first so that memcmp does not read past the end of a short input.
bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> head) {
  return bytes.size() >= head.size() && std::memcmp(bytes.data(), head.data(), head.size()) == 0;
}

// The size read from the header, against the decode's limits: a picture of no size fails, one too
// large fails as TooLarge (asking again gets the same answer).
Result<void> SizeFits(unsigned long long w, unsigned long long h, const ImageDecodeDef& def) {
  if (w == 0 || h == 0) return Fail("image of {}x{} pixels has no area", w, h);
  const auto side = static_cast<unsigned long long>(def.maxDimension);
  if (w > side || h > side)
    return Failure{fmt::format("image of {}x{} pixels is larger than {} on a side", w, h, side), FailureKind::TooLarge};
  // Both decoders pass 32-bit header values, so w * h cannot overflow 64 bits. With maxPixels at
  // 1000000, a 2000x1000 picture is refused although both sides fit within 8192.
  if (def.maxPixels > 0 && w * h > static_cast<unsigned long long>(def.maxPixels))
    return Failure{fmt::format("image of {}x{} pixels has more than the {} pixels a picture may have", w, h, def.maxPixels),
                   FailureKind::TooLarge};
  return {};
}

Result<void> DecodePng(std::span<const std::uint8_t> bytes, const ImageDecodeDef& def, PixelImage& out) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return Fail("broken PNG ({})", png.message);
  if (Result<void> fits = SizeFits(png.width, png.height, def); fits.HasError()) {
    // A begun read that is not finished still holds libpng's own state, so this exit has to free
    // it.
    png_image_free(&png);
    return fits;
  }
  // Makes libpng convert whatever the file holds, such as palette or grey pixels, to four 8-bit
  // channels; the stride and the buffer size below rely on that.
  png.format = PNG_FORMAT_RGBA;
  const auto stride = static_cast<png_int_32>(png.width * 4);
  out.width = static_cast<int>(png.width);
  out.height = static_cast<int>(png.height);
  // Widening to size_t before multiplying matters once the limits are raised: 40000x40000 pixels
  // take 6400000000 bytes, more than 32 bits can hold.
  out.rgba.assign(size_t(png.width) * png.height * 4, 0);
  // A negative stride stores the rows bottom-first, as PixelImage wants.
  if (!png_image_finish_read(&png, nullptr, out.rgba.data(), -stride, nullptr)) {
    png_image_free(&png);
    return Fail("broken PNG ({})", png.message);
  }
  return {};
}

// manager has to stay the first member: libjpeg hands the callbacks info->err, which points at
// manager, and they cast that pointer to JpegErrors to reach message and jump.
struct JpegErrors {
  jpeg_error_mgr manager;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg does not expect error_exit to return, so the text is saved first and control then jumps
// to the setjmp in DecodeJpeg, which cleans up.
[[noreturn]] void OnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings (a damaged but readable file) are not errors; libjpeg would print them to stderr.
void OnJpegMessage(j_common_ptr, int) {}

// libjpeg calls this while it works through the input, so a long file can be stopped midway. Scan
// 100 still passes; scan 101 writes its own message and leaves by the same jump as OnJpegError.
void OnJpegProgress(j_common_ptr info) {
  const auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
  if (decoder->input_scan_number > kMaxJpegScans) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxJpegScans);
    std::longjmp(errors->jump, 1);
  }
}

// libjpeg reports errors by longjmp: everything with a destructor lives outside this function or
// exists before setjmp, so the jump skips no destructor.
Result<void> DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageDecodeDef& def, PixelImage& out) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  // Zeroed so that an error raised while the decoder is being created can still go through
  // jpeg_destroy_decompress, which skips a null memory manager.
  std::memset(&info, 0, sizeof info);
  std::memset(&errors, 0, sizeof errors);
  // Fills in all the default handlers, so the overrides must come after it.
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnJpegError;
  errors.manager.emit_message = OnJpegMessage;
  errors.progress.progress_monitor = OnJpegProgress;
  // Set before the first libjpeg call that can fail. It yields 0 now and 1 when a callback jumps
  // back.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return Fail("broken JPEG ({})", errors.message);
  }
  jpeg_create_decompress(&info);
  // Creating the decoder clears info apart from a few fields such as err, so a progress pointer
  // set earlier would be lost.
  info.progress = &errors.progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (Result<void> fits = SizeFits(info.image_width, info.image_height, def); fits.HasError()) {
    jpeg_destroy_decompress(&info);
    return fits;
  }
  // jpeg_read_header chooses a default output colour space, so this must come after it and before
  // jpeg_start_decompress.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  const size_t stride = size_t(info.output_width) * 4;
  out.rgba.assign(stride * info.output_height, 0);
  // jpeg_read_scanlines advances output_scanline itself. In a picture 3 rows high, scanlines 0, 1
  // and 2 land in rows 2, 1 and 0.
  while (info.output_scanline < info.output_height) {
    // The file's top row first; ours is the bottom row.
    JSAMPROW row = out.rgba.data() + stride * (info.output_height - 1 - info.output_scanline);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return {};
}

}  // namespace

Result<PixelImage> DecodeImage(std::span<const std::uint8_t> bytes, const ImageDecodeDef& def) {
  static constexpr std::uint8_t kJpegStart[3] = {0xFF, 0xD8, 0xFF};
  if (bytes.empty()) return Fail("no image data");
  PixelImage image;
  const Result<void> decoded = StartsWith(bytes, kPngSignature) ? DecodePng(bytes, def, image)
                               : StartsWith(bytes, kJpegStart)  ? DecodeJpeg(bytes, def, image)
                                                                : Fail("not a PNG or JPEG image");
  // A decoder that failed midway may have left a size and some rows in image; they are dropped
  // here.
  if (decoded.HasError()) return decoded.GetFailure();
  return image;
}

Result<PixelImage> ReadImageFile(const std::filesystem::path& path, const ImageDecodeDef& def) {
  FileResult<std::vector<std::uint8_t>> bytes = Files::ReadBytes(path);
  if (!bytes.Ok()) return Failure{bytes.message};
  Result<PixelImage> image = DecodeImage(bytes.value, def);
  // DecodeImage knows no file name, so the path is added to its error here.
  if (image.HasError()) return image.ErrorIn(Escaped(path.string()));
  return image;
}

Result<std::vector<std::uint8_t>> EncodePng(const PixelImage& image) {
  // libpng is not told how long the buffer is, so the byte count must match exactly: a 2x2 image
  // needs 16.
  if (image.IsEmpty() || image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
    return Fail("image {}x{} with {} bytes is not a valid RGBA image", image.width, image.height, image.rgba.size());
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  const auto stride = -static_cast<png_int_32>(image.width * 4);  // rows bottom-first
  png_alloc_size_t size = 0;
  // With a null buffer libpng only stores the needed size; the second call writes the bytes.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), stride, nullptr))
    return Fail("cannot encode PNG ({})", png.message);
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), stride, nullptr))
    return Fail("cannot encode PNG ({})", png.message);
  out.resize(size);
  return out;
}

Result<void> WritePng(const PixelImage& image, const std::filesystem::path& path) {
  const Result<std::vector<std::uint8_t>> png = EncodePng(image);
  // Returning before the write means an invalid image leaves an existing file at path as it was.
  if (png.HasError()) return png.ErrorIn(Escaped(path.string()));
  const FileStatus written = Files::WriteBytes(path, png.Get());
  if (!written.Ok()) return Failure{written.message};
  return {};
}

}  // namespace engine
