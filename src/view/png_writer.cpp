#include "view/png_writer.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

#include "runtime/errors.h"

namespace robotsim {
namespace {

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (unsigned char b : bytes)
        crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>(value >> shift));
}

void WriteChunk(std::ostream& out, std::string_view type, const std::string& data) {
    std::string chunk;
    PutBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.append(type);
    chunk.append(data);
    const std::uint32_t crc = Crc32(std::string_view(chunk).substr(4)) ^ 0xFFFFFFFFu;
    PutBigEndian(chunk, crc);
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

// A zlib stream of stored (uncompressed) deflate blocks: simple, exact and fast enough for
// pictures of at most 751 x 751 pixels.
std::string StoredZlib(const std::string& raw) {
    std::string out{'\x78', '\x01'};
    constexpr std::size_t kBlock = 65535;
    std::size_t pos = 0;
    do {
        const std::size_t length = std::min(kBlock, raw.size() - pos);
        const bool last = pos + length == raw.size();
        out.push_back(last ? '\x01' : '\x00');
        out.push_back(static_cast<char>(length & 0xFFu));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFFu));
        out.push_back(static_cast<char>((~length >> 8) & 0xFFu));
        out.append(raw, pos, length);
        pos += length;
    } while (pos < raw.size());

    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521u;
        b = (b + a) % 65521u;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

}  // namespace

void WritePng(const Canvas& canvas, std::ostream& out) {
    out.write("\x89PNG\r\n\x1a\n", 8);

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(canvas.Width()));
    PutBigEndian(header, static_cast<std::uint32_t>(canvas.Height()));
    header.append({'\x08', '\x02', '\x00', '\x00', '\x00'});  // 8-bit RGB, no interlace
    WriteChunk(out, "IHDR", header);

    std::string raw;
    raw.reserve(static_cast<std::size_t>(canvas.Height()) * (1 + 3 * canvas.Width()));
    for (int y = 0; y < canvas.Height(); ++y) {
        raw.push_back('\0');  // no filter
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color c = canvas.Pixel(x, y);
            raw.push_back(static_cast<char>(c & 0xFFu));
            raw.push_back(static_cast<char>((c >> 8) & 0xFFu));
            raw.push_back(static_cast<char>((c >> 16) & 0xFFu));
        }
    }
    WriteChunk(out, "IDAT", StoredZlib(raw));
    WriteChunk(out, "IEND", "");
}

void SavePng(const Canvas& canvas, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw FileError("Cannot write file " + path);
    WritePng(canvas, file);
    file.close();
    if (!file) {
        std::remove(path.c_str());  // a half-written picture is worse than none
        throw FileError("Cannot write file " + path);
    }
}

}  // namespace robotsim
