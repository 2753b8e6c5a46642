/*
 * Builds a whole PNG in memory: the signature, a header chunk, one chunk with all rows compressed
 * together, and an empty end chunk. EncodePng lays out the bytes, Deflate packs the rows and
 * AppendChunk frames each part. SavePng encodes before it calls the file writer, so a failed
 * compression throws before that call.
 */
#include "view/png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>

#include "runtime/atomic_file.h"
#include "runtime/errors.h"

namespace robotsim {
namespace {

// The highest byte goes first: 640, which is 0x280, is appended as 00 00 02 80.
void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

// One chunk: length, type, data, and the CRC of type and data.
void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // An offset, not a pointer, since the appends below may move the string's buffer. It also
    // leaves the length field out of the CRC.
    const std::size_t typeAt = png.size();
    png.append(type);
    png.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(png.data() + typeAt);
    const uLong crc = crc32(0L, checked, static_cast<uInt>(type.size() + data.size()));
    PutBigEndian(png, static_cast<std::uint32_t>(crc));
}

std::string Deflate(const std::string& raw) {
    // size goes in as the room available, the worst case for this input, and comes back from
    // compress2 as the bytes used; hence the resize at the end.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw FileError("Cannot compress the picture");
    }
    out.resize(size);
    return out;
}

}  // namespace

std::string EncodePng(const Canvas& canvas) {
    std::string png("\x89PNG\r\n\x1a\n", 8);

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(canvas.Width()));
    PutBigEndian(header, static_cast<std::uint32_t>(canvas.Height()));
    header.append({'\x08', '\x02', '\x00', '\x00', '\x00'});  // 8-bit RGB, no interlace
    AppendChunk(png, "IHDR", header);

    std::string raw;
    // A row takes one filter byte and three bytes a pixel: 100 by 50 pixels need 50 * 301 = 15050
    // bytes.
    raw.reserve(static_cast<std::size_t>(canvas.Height()) *
                (1 + 3 * static_cast<std::size_t>(canvas.Width())));
    for (int y = 0; y < canvas.Height(); ++y) {
        raw.push_back('\0');  // no filter
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color c = canvas.Pixel(x, y);
            raw.push_back(static_cast<char>(c.Red()));
            raw.push_back(static_cast<char>(c.Green()));
            raw.push_back(static_cast<char>(c.Blue()));
        }
    }
    AppendChunk(png, "IDAT", Deflate(raw));
    AppendChunk(png, "IEND", "");
    return png;
}

void SavePng(const Canvas& canvas, const std::string& path) {
    WriteFileAtomically(path, EncodePng(canvas));
}

}  // namespace robotsim
