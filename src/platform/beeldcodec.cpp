/*
 * Turns PNG or JPEG bytes into 32-bit pixels, and pixels back into PNG bytes. The decoder is
 * chosen by the detected format, and each one checks the dimensions before it makes room for
 * pixels. libpng reports a failure by its return value, but libjpeg leaves through a longjmp, so
 * the JPEG path is split: a raw function with plain data, and a wrapper that owns the pixels and
 * the error text.
 */
#include "platform/beeldcodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "platform/picture.h"

namespace wexa {

namespace {

bool DecodeerPng(std::string_view b, TBeeldPixels& uit, std::string& fout, std::size_t maxPixels) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, b.data(), b.size())) {
    fout = std::string("PNG: ") + img.message;
    return false;
  }
  // Widened before multiplying: in 32 bits 65536 x 65536 would wrap to 0 and pass the limit.
  if (img.width == 0 || img.height == 0 || std::size_t(img.width) * img.height > maxPixels) {
    png_image_free(&img);
    fout = "PNG: too large";
    return false;
  }
  // BGRA in memory is 0xAARRGGBB in a little-endian word.
  img.format = PNG_FORMAT_BGRA;
  std::vector<uint32_t> px(std::size_t(img.width) * img.height);
  // The row stride counts components, here bytes: 256 pixels make 1024. The format keeps alpha, so
  // no background colour is needed.
  if (!png_image_finish_read(&img, nullptr, px.data(), static_cast<png_int_32>(img.width * 4), nullptr)) {
    fout = std::string("PNG: ") + img.message;
    png_image_free(&img);
    return false;
  }
  uit.Breedte = static_cast<int32_t>(img.width);
  uit.Hoogte = static_cast<int32_t>(img.height);
  uit.Argb = std::move(px);
  return true;
}

// mgr must stay the first member: JpegStop casts libjpeg's pointer to it back to the whole struct.
struct TJpegFout {
  jpeg_error_mgr mgr;
  std::jmp_buf terug;
  char tekst[JMSG_LENGTH_MAX];
};

// libjpeg expects its error handler not to return, and the default one ends the program. The text
// is formatted before the jump, while the error's details are at hand.
[[noreturn]] void JpegStop(j_common_ptr c) {
  auto* f = reinterpret_cast<TJpegFout*>(c->err);
  f->mgr.format_message(c, f->tekst);
  std::longjmp(f->terug, 1);
}

// Warnings (a truncated or corrupt stream that libjpeg would fill with grey) are kept in the
// count; the caller refuses such an image.
void JpegMelding(j_common_ptr c, int niveau) {
  if (niveau < 0) ++c->err->num_warnings;
}

// Kept apart from the longjmp target so that no object with a destructor lives in its frame.
bool DecodeerJpegRuw(std::string_view b, uint32_t* (*ruimte)(void*, uint32_t, uint32_t, std::size_t), void* ctx,
                     std::size_t maxPixels, char* melding) {
  jpeg_decompress_struct d{};
  TJpegFout f{};
  d.err = jpeg_std_error(&f.mgr);
  f.mgr.error_exit = JpegStop;
  f.mgr.emit_message = JpegMelding;
  // Set before the decompressor is created, so that an error there lands here too; the zeroed d
  // can be destroyed even then.
  if (setjmp(f.terug)) {
    jpeg_destroy_decompress(&d);
    std::snprintf(melding, JMSG_LENGTH_MAX, "%s", f.tekst);
    return false;
  }
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(b.data()), static_cast<unsigned long>(b.size()));
  jpeg_read_header(&d, TRUE);
  // Must come after the header, which sets the default colour space, and before the start, which
  // fixes the conversion. Alpha is filled in as opaque.
  d.out_color_space = JCS_EXT_BGRA;
  uint32_t* px = ruimte(ctx, d.image_width, d.image_height, maxPixels);
  if (!px) {
    jpeg_destroy_decompress(&d);
    std::snprintf(melding, JMSG_LENGTH_MAX, "too large");
    return false;
  }
  jpeg_start_decompress(&d);
  while (d.output_scanline < d.output_height) {
    // libjpeg advances output_scanline itself; in an image 256 wide, row 2 starts at pixel 512.
    JSAMPROW rij = reinterpret_cast<JSAMPROW>(px + std::size_t(d.output_scanline) * d.output_width);
    jpeg_read_scanlines(&d, &rij, 1);
  }
  jpeg_finish_decompress(&d);
  // Read after finishing, so that warnings from the end of the stream count too.
  const bool heel = d.err->num_warnings == 0;
  jpeg_destroy_decompress(&d);
  if (!heel) std::snprintf(melding, JMSG_LENGTH_MAX, "corrupt or truncated data");
  return heel;
}

bool DecodeerJpeg(std::string_view b, TBeeldPixels& uit, std::string& fout, std::size_t maxPixels) {
  // Captures nothing, so it converts to the plain function pointer; the pixels travel through ctx.
  auto ruimte = [](void* ctx, uint32_t w, uint32_t h, std::size_t max) -> uint32_t* {
    auto* u = static_cast<TBeeldPixels*>(ctx);
    if (w == 0 || h == 0 || std::size_t(w) * h > max) return nullptr;
    u->Breedte = static_cast<int32_t>(w);
    u->Hoogte = static_cast<int32_t>(h);
    u->Argb.assign(std::size_t(w) * h, 0);
    return u->Argb.data();
  };
  char melding[JMSG_LENGTH_MAX] = {};
  if (DecodeerJpegRuw(b, ruimte, &uit, maxPixels, melding)) return true;
  // A failure halfway leaves dimensions and partly filled rows behind; the caller gets an empty
  // image instead.
  uit = TBeeldPixels{};
  fout = std::string("JPEG: ") + melding;
  return false;
}

}  // namespace

bool DecodeerBeeld(std::string_view bytes, TBeeldPixels& uit, std::string& fout, std::size_t maxPixels) {
  uit = TBeeldPixels{};
  switch (DetectPictureFormat(bytes)) {
    case TPictureFormat::Png: return DecodeerPng(bytes, uit, fout, maxPixels);
    case TPictureFormat::Jpeg: return DecodeerJpeg(bytes, uit, fout, maxPixels);
    default: fout = "no PNG or JPEG image"; return false;
  }
}

std::string CodeerPng(const TBeeldPixels& beeld) {
  // libpng reads width x height pixels from a bare pointer, so the vector must hold exactly that
  // many.
  if (beeld.Breedte <= 0 || beeld.Hoogte <= 0 ||
      beeld.Argb.size() != std::size_t(beeld.Breedte) * std::size_t(beeld.Hoogte))
    return {};
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(beeld.Breedte);
  img.height = static_cast<png_uint_32>(beeld.Hoogte);
  img.format = PNG_FORMAT_BGRA;
  png_alloc_size_t n = 0;
  // With no buffer this call only works out the size in n; the second call writes the bytes.
  // Stride 0 means rows without padding.
  if (!png_image_write_to_memory(&img, nullptr, &n, 0, beeld.Argb.data(), 0, nullptr)) return {};
  std::string uit(n, '\0');
  if (!png_image_write_to_memory(&img, uit.data(), &n, 0, beeld.Argb.data(), 0, nullptr)) return {};
  uit.resize(n);
  return uit;
}

}  // namespace wexa
