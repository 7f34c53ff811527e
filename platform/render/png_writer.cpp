/*
 * Encodes RGBA pixels as a PNG by hand, using zlib for the compression and checksums. The rows are
 * laid out with a filter byte each, deflated as one block, and wrapped into header, data and end
 * chunks in a memory buffer. Only then is the disk touched: the buffer goes to a temporary file
 * that replaces the target once it is written and synced.
 */
#include "platform/render/png_writer.h"

#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

// PNG stores integers most significant byte first: 640 becomes 00 00 02 80.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// A chunk is length, type, data, checksum. The length counts the data alone, while the checksum
// covers type and data. The type array has five places to take a four-letter literal, whose
// closing zero is not written.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
              std::size_t size) {
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    // An offset, not a pointer, because the inserts below may move the buffer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0)
        out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(4 + size));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool PngWriter::Write(const std::string& path, int width, int height, const Color32* pixels,
                      int level, std::string& error) {
    if (width <= 0 || height <= 0 || pixels == nullptr) {
        error = "no picture to write";
        return false;
    }
    // Each row starts with its filter byte: 0, none.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // A picture 2 pixels wide takes 9 bytes per row: the filter byte and 8 of colour.
    std::vector<std::uint8_t> raw((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = raw.data() + static_cast<std::size_t>(y) * (rowBytes + 1);
        row[0] = 0;
        std::memcpy(row + 1, pixels + static_cast<std::size_t>(y) * width, rowBytes);
    }
    // compressBound gives the worst case, so the output always fits. packedSize goes into
    // compress2 as the capacity and comes back as the length used, which is why the data chunk
    // takes it rather than packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), level) !=
        Z_OK) {
        error = "cannot compress the picture for '" + path + "'";
        return false;
    }

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits per channel, colour type 6 (RGBA), deflate, filter method 0, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(file, "IHDR", header.data(), header.size());
    PutChunk(file, "IDAT", packed.data(), packedSize);
    PutChunk(file, "IEND", nullptr, 0);

    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    bool written = f != nullptr && std::fwrite(file.data(), 1, file.size(), f) == file.size() &&
                   std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    // Closing runs even after a failed write, and can itself report a write error that was held
    // back.
    if (f != nullptr && std::fclose(f) != 0)
        written = false;
    std::error_code ec;
    if (written)
        std::filesystem::rename(tmp, path, ec);
    // When writing failed there was no rename, so ec is empty and the message carries no further
    // reason.
    if (!written || ec) {
        error = "cannot write '" + path + "'" + (ec ? ": " + ec.message() : "");
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
