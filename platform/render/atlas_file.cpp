/*
 * Saves an atlas as a PNG plus a text layout and reads the pair back. Write checks the pixel
 * count, writes the picture, then puts the layout in place through a temporary file. Read runs
 * ReadLayout, which parses the text and compares its size with the PNG header, then ReadPicture,
 * which decodes the pixels into the same drawing. That order matters, because ReadPicture measures
 * the picture against the width and height the layout supplied. LayoutText and ParseLayout share
 * one field order, so a change to either needs the same change in the other.
 */
#include "platform/render/atlas_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/render/png_writer.h"

namespace platform {
namespace {

// Written whole by LayoutText but read as two words by ParseLayout, which spells out the "1"
// itself; a new version number has to be changed in both places.
constexpr std::string_view kHeader = "kesto-shape-atlas 1";
// Far above the real atlas; a layout naming more is damage.
constexpr int kMaxSide = 8192;
// Both are checked before anything is sized by them, so a damaged count cannot ask for a huge
// allocation. The limits themselves are still accepted.
constexpr std::size_t kMaxSprites = 1024, kMaxOutlinePoints = 4096;

std::string Join(const std::string& folder, std::string_view name) {
    return (std::filesystem::path(folder) / std::string(name)).string();
}

// Reads the words of a layout text one after the other.
class Words {
  public:
    // Keeps only a view, so the text must outlive this reader and the words it hands out.
    explicit Words(std::string_view text) : text_(text) {}

    // Any run of blanks or line ends is one separator, so line breaks carry no meaning to the
    // reader. At the end of the text it returns false and leaves word as it was.
    bool Next(std::string_view& word) {
        while (pos_ < text_.size() && IsSpace(text_[pos_]))
            ++pos_;
        if (pos_ >= text_.size())
            return false;
        std::size_t start = pos_;
        while (pos_ < text_.size() && !IsSpace(text_[pos_]))
            ++pos_;
        word = text_.substr(start, pos_ - start);
        return true;
    }
    // Uses up the word even when it does not match, so a caller cannot try another one in its
    // place.
    bool Expect(std::string_view expected) {
        std::string_view word;
        return Next(word) && word == expected;
    }
    template <class T>
    bool Number(T& out) {
        std::string_view word;
        if (!Next(word))
            return false;
        // The whole word has to be the number: "12px" stops at the p and is refused, as is "1.5"
        // for an integer. The current locale has no effect.
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
        if (ec != std::errc() || end != word.data() + word.size())
            return false;
        // from_chars accepts "inf" and "nan", and a NaN would pass the range checks in ParseLayout
        // because every comparison with it is false.
        if constexpr (std::is_floating_point_v<T>)
            return std::isfinite(out);
        return true;
    }

  private:
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string AtlasFile::Directory() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("KESTO_SHAPE_ATLAS_DIR"); env && *env)
        return env;
#ifdef KESTO_SHAPE_ATLAS_DIR
    return KESTO_SHAPE_ATLAS_DIR;
#else
    return "generated";
#endif
}

std::string AtlasFile::LayoutText(const AtlasDrawing& drawing) {
    // Floats in their shortest form that reads back to the same value.
    std::string out = fmt::format("{}\natlas {} {} {}\n", kHeader, drawing.width, drawing.height,
                                  drawing.sprites.size());
    for (const AtlasSpriteLayout& s : drawing.sprites) {
        // The outline's point count comes just before its points, so the reader knows how many
        // pairs follow: a triangle ends in 3 and six numbers. Names must hold no whitespace, since
        // the reader splits on it.
        out += fmt::format("sprite {} {} {} {} {} {} {} {} {} {} {} {}", s.name, s.rect.x, s.rect.y,
                           s.rect.width, s.rect.height, s.pivot.x, s.pivot.y, s.border.left,
                           s.border.bottom, s.border.right, s.border.top, s.outline.size());
        for (const Vector2& p : s.outline)
            out += fmt::format(" {} {}", p.x, p.y);
        out += '\n';
    }
    return out;
}

// Fills a local drawing and moves it to out only at the very end, so on failure out is unchanged
// and error says which part was wrong.
bool AtlasFile::ParseLayout(std::string_view text, AtlasDrawing& out, std::string& error) {
    Words words(text);
    std::size_t count = 0;
    AtlasDrawing read;
    std::string_view line;
    if (!words.Next(line) || line != kHeader.substr(0, kHeader.find(' ')) || !words.Expect("1")) {
        error = "not a shape atlas layout (version 1)";
        return false;
    }
    // The || chain runs left to right, so the calls consume words in file order and the ranges are
    // tested only once the numbers are read. A side of 8192 passes and 0 fails; a count of 0 is a
    // valid, empty atlas.
    if (!words.Expect("atlas") || !words.Number(read.width) || !words.Number(read.height) ||
        !words.Number(count) || read.width < 1 || read.height < 1 || read.width > kMaxSide ||
        read.height > kMaxSide || count > kMaxSprites) {
        error = "the atlas line is missing or out of range";
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        AtlasSpriteLayout s;
        std::string_view name;
        std::size_t points = 0;
        if (!words.Expect("sprite") || !words.Next(name) || !words.Number(s.rect.x) ||
            !words.Number(s.rect.y) || !words.Number(s.rect.width) ||
            !words.Number(s.rect.height) || !words.Number(s.pivot.x) || !words.Number(s.pivot.y) ||
            !words.Number(s.border.left) || !words.Number(s.border.bottom) ||
            !words.Number(s.border.right) || !words.Number(s.border.top) || !words.Number(points) ||
            points > kMaxOutlinePoints) {
            error = fmt::format("sprite {} of {} is cut short or malformed", i + 1, count);
            return false;
        }
        // A sprite may touch the right and bottom edges: in a picture 256 wide, x 192 with width
        // 64 ends at 256 and passes, while x 193 fails.
        if (s.rect.x < 0 || s.rect.y < 0 || s.rect.width < 1 || s.rect.height < 1 ||
            s.rect.x + s.rect.width > read.width || s.rect.y + s.rect.height > read.height) {
            error = fmt::format("sprite {} lies outside the {} x {} picture", name, read.width,
                                read.height);
            return false;
        }
        s.name = std::string(name);
        s.outline.resize(points);
        for (Vector2& p : s.outline) {
            if (!words.Number(p.x) || !words.Number(p.y)) {
                error = fmt::format("the outline of sprite {} is cut short", name);
                return false;
            }
        }
        read.sprites.push_back(std::move(s));
    }
    std::string_view extra;
    // If the atlas line names too few sprites, the surplus shows up here and the layout is refused
    // instead of silently losing them.
    if (words.Next(extra)) {
        error = "text after the last sprite";
        return false;
    }
    out = std::move(read);
    return true;
}

bool AtlasFile::Write(const AtlasDrawing& drawing, const std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // PngWriter gets a bare pointer along with the size, so the pixel count has to be right
    // beforehand. The cast makes the product a size_t instead of an int.
    if (drawing.pixels.size() != static_cast<std::size_t>(drawing.width) * drawing.height) {
        error = "the picture does not match its size";
        return false;
    }
    if (!PngWriter::Write(Join(folder, kPictureName), drawing.width, drawing.height,
                          drawing.pixels.data(), PngWriter::kFastDecodeLevel, error))
        return false;
    const std::string path = Join(folder, kLayoutName);
    const std::string tmp = path + ".tmp";
    {
        // Binary mode keeps '\n' as a single byte on every platform. The enclosing block closes
        // the stream before the rename below.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << LayoutText(drawing);
        // Pushes buffered text out now, so a write that fails, on a full disk for example, shows
        // in the stream state tested next.
        out.flush();
        if (!out) {
            error = "cannot write '" + tmp + "'";
            return false;
        }
    }
    // The layout gets its real name only once it is complete; a failure before this leaves any
    // earlier layout as it was.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        error = "cannot write '" + path + "': " + ec.message();
        return false;
    }
    return true;
}

std::optional<AtlasDrawing> AtlasFile::ReadLayout(const std::string& folder, std::string& error) {
    const std::string layoutPath = Join(folder, kLayoutName);
    std::error_code ec;
    const auto size = std::filesystem::file_size(layoutPath, ec);
    if (ec || size > kMaxLayoutBytes) {
        error = "cannot read '" + layoutPath + "'" + (ec ? ": " + ec.message() : ": too large");
        return std::nullopt;
    }
    std::ifstream in(layoutPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    AtlasDrawing drawing;
    if (!in || !ParseLayout(text.str(), drawing, error)) {
        error = "'" + layoutPath + "': " + (error.empty() ? "cannot be read" : error);
        return std::nullopt;
    }

    // The picture's size from its header (signature, IHDR length and type, width, height),
    // so a missing or mismatched picture is found now, not when it is first drawn.
    const std::string picturePath = Join(folder, kPictureName);
    std::array<unsigned char, 24> header{};
    std::ifstream picture(picturePath, std::ios::binary);
    // A file shorter than 24 bytes sets the fail bit, so a truncated picture is refused along with
    // a missing one.
    picture.read(reinterpret_cast<char*>(header.data()), header.size());
    static constexpr std::array<unsigned char, 16> kStart = {
        0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (!picture || !std::equal(kStart.begin(), kStart.end(), header.begin())) {
        error = "cannot read '" + picturePath +
                "': " + (picture.is_open() ? "not a PNG picture" : "no such file");
        return std::nullopt;
    }
    // PNG stores integers with the highest byte first: bytes 0, 0, 4, 0 give 4 << 8 = 1024.
    auto bigEndian = [&](std::size_t at) {
        return static_cast<long>(header[at]) << 24 | static_cast<long>(header[at + 1]) << 16 |
               static_cast<long>(header[at + 2]) << 8 | static_cast<long>(header[at + 3]);
    };
    const long width = bigEndian(16), height = bigEndian(20);
    if (width != drawing.width || height != drawing.height) {
        error = fmt::format("'{}' is {} x {}, the layout says {} x {}", picturePath, width, height,
                            drawing.width, drawing.height);
        return std::nullopt;
    }
    return drawing;
}

// Expects width and height to be set already, as ReadLayout does. The pixels are replaced only if
// the decoded size agrees; otherwise they stay as they were.
bool AtlasFile::ReadPicture(const std::string& folder, AtlasDrawing& drawing, std::string& error) {
    const std::string picturePath = Join(folder, kPictureName);
    SDL_Surface* loaded = IMG_Load(picturePath.c_str());
    if (!loaded) {
        error = "cannot read '" + picturePath + "': " + IMG_GetError();
        return false;
    }
    // A PNG with an alpha channel loads as RGBA already; anything else is converted.
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = "cannot convert '" + picturePath + "': " + SDL_GetError();
        SDL_FreeSurface(loaded);
        return false;
    }
    const bool sizeMatches = rgba->w == drawing.width && rgba->h == drawing.height;
    if (sizeMatches) {
        // One pass over the picture: rows appended as they are, no zero fill first.
        drawing.pixels.clear();
        drawing.pixels.reserve(static_cast<std::size_t>(drawing.width) * drawing.height);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows can be padded, so the step between them is pitch bytes, not width pixels. The
            // cast needs Color32 to be four bytes in the order red, green, blue, alpha.
            const auto* row = reinterpret_cast<const Color32*>(
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
            drawing.pixels.insert(drawing.pixels.end(), row, row + drawing.width);
        }
    } else {
        error = fmt::format("'{}' is {} x {}, the layout says {} x {}", picturePath, rgba->w,
                            rgba->h, drawing.width, drawing.height);
    }
    // Without a conversion both pointers name the same surface, which must be freed only once.
    if (rgba != loaded)
        SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return sizeMatches;
}

std::optional<AtlasDrawing> AtlasFile::Read(const std::string& folder, std::string& error) {
    std::optional<AtlasDrawing> drawing = ReadLayout(folder, error);
    if (!drawing || !ReadPicture(folder, *drawing, error))
        return std::nullopt;
    return drawing;
}

}  // namespace platform
