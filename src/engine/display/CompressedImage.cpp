#include "engine/display/CompressedImage.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Each pixel (premultiplied ARGB as stored) is coded against the one before it, row after row
// through a piece, starting from transparent black:
//   00iiiiii          the pixel kept in slot i of the 64 seen last (slot by a hash of the pixel)
//   01rrggbb          alpha the same; red, green, blue each changed by -2..1
//   10gggggg rrrrbbbb alpha the same; green changed by -32..31, red and blue by that -8..7
//   11nnnnnn          the pixel before again, n + 1 times (1..62)
//   11111110 r g b    alpha the same, the colour in full
//   11111111 r g b a  the pixel in full
// Changes wrap within each channel.
constexpr std::uint8_t SLOT = 0x00;
constexpr std::uint8_t SMALL = 0x40;
constexpr std::uint8_t LARGE = 0x80;
constexpr std::uint8_t RUN = 0xC0;
constexpr std::uint8_t COLOUR = 0xFE;
constexpr std::uint8_t FULL = 0xFF;
constexpr int LONGEST_RUN = 62;

constexpr unsigned alphaOf(std::uint32_t p)
{
    return p >> 24;
}
constexpr unsigned redOf(std::uint32_t p)
{
    return (p >> 16) & 0xFF;
}
constexpr unsigned greenOf(std::uint32_t p)
{
    return (p >> 8) & 0xFF;
}
constexpr unsigned blueOf(std::uint32_t p)
{
    return p & 0xFF;
}

constexpr unsigned slotOf(std::uint32_t p)
{
    return (p * 0x9E3779B1u) >> 26;
}

// A channel's change from the pixel before, wrapped to -128..127.
constexpr int changeOf(unsigned now, unsigned before)
{
    return static_cast<std::int8_t>((now - before) & 0xFF);
}

// Adds each byte of `change` to the same byte of `p`, wrapping within the byte.
constexpr std::uint32_t plus(std::uint32_t p, std::uint32_t change)
{
    return ((p & 0x7F7F7F7Fu) + (change & 0x7F7F7F7Fu)) ^ ((p ^ change) & 0x80808080u);
}

constexpr std::uint32_t colourChange(int red, int green, int blue)
{
    return (static_cast<std::uint32_t>(red) & 0xFF) << 16 | (static_cast<std::uint32_t>(green) & 0xFF) << 8
        | (static_cast<std::uint32_t>(blue) & 0xFF);
}

// The change each SMALL code makes, by its low six bits.
constexpr std::array<std::uint32_t, 64> SMALL_CHANGES = [] {
    std::array<std::uint32_t, 64> changes {};
    for (unsigned code = 0; code < 64; ++code)
        changes[code] = colourChange(static_cast<int>((code >> 4) & 3) - 2, static_cast<int>((code >> 2) & 3) - 2,
            static_cast<int>(code & 3) - 2);
    return changes;
}();
// A LARGE code's change: green's, to all three colours, by the first byte's low six bits...
constexpr std::array<std::uint32_t, 64> GREEN_CHANGES = [] {
    std::array<std::uint32_t, 64> changes {};
    for (int code = 0; code < 64; ++code)
        changes[static_cast<std::size_t>(code)] = colourChange(code - 32, code - 32, code - 32);
    return changes;
}();
// ...and red's and blue's beyond it, by the second byte.
constexpr std::array<std::uint32_t, 256> RED_BLUE_CHANGES = [] {
    std::array<std::uint32_t, 256> changes {};
    for (int code = 0; code < 256; ++code)
        changes[static_cast<std::size_t>(code)] = colourChange((code >> 4) - 8, 0, (code & 15) - 8);
    return changes;
}();

class Encoder {
public:
    explicit Encoder(std::vector<std::uint8_t>& code)
        : out(code)
    { }

    void add(const std::uint32_t* pixels, int count)
    {
        for (int i = 0; i < count; ++i)
            add(pixels[i]);
    }

    void finish() { endRun(); }

private:
    void add(std::uint32_t p)
    {
        if (p == before) {
            if (++run == LONGEST_RUN)
                endRun();
            return;
        }
        endRun();
        const unsigned slot = slotOf(p);
        if (seen[slot] == p) {
            out.push_back(static_cast<std::uint8_t>(SLOT | slot));
            before = p;
            return;
        }
        seen[slot] = p;
        if (alphaOf(p) == alphaOf(before)) {
            const int red = changeOf(redOf(p), redOf(before));
            const int green = changeOf(greenOf(p), greenOf(before));
            const int blue = changeOf(blueOf(p), blueOf(before));
            const int redToGreen = changeOf(static_cast<unsigned>(red - green), 0);
            const int blueToGreen = changeOf(static_cast<unsigned>(blue - green), 0);
            auto within = [](int value, int low, int high) { return value >= low && value <= high; };
            if (within(red, -2, 1) && within(green, -2, 1) && within(blue, -2, 1)) {
                out.push_back(static_cast<std::uint8_t>(SMALL | (red + 2) << 4 | (green + 2) << 2 | (blue + 2)));
            } else if (within(green, -32, 31) && within(redToGreen, -8, 7) && within(blueToGreen, -8, 7)) {
                out.push_back(static_cast<std::uint8_t>(LARGE | (green + 32)));
                out.push_back(static_cast<std::uint8_t>((redToGreen + 8) << 4 | (blueToGreen + 8)));
            } else {
                out.insert(out.end(),
                    { COLOUR, static_cast<std::uint8_t>(redOf(p)), static_cast<std::uint8_t>(greenOf(p)),
                        static_cast<std::uint8_t>(blueOf(p)) });
            }
        } else {
            out.insert(out.end(),
                { FULL, static_cast<std::uint8_t>(redOf(p)), static_cast<std::uint8_t>(greenOf(p)),
                    static_cast<std::uint8_t>(blueOf(p)), static_cast<std::uint8_t>(alphaOf(p)) });
        }
        before = p;
    }

    void endRun()
    {
        if (run > 0)
            out.push_back(static_cast<std::uint8_t>(RUN | (run - 1)));
        run = 0;
    }

    std::vector<std::uint8_t>& out;
    std::array<std::uint32_t, 64> seen {};
    std::uint32_t before { 0 };
    int run { 0 };
};

class Decoder {
public:
    explicit Decoder(const std::uint8_t* code)
        : in(code)
    { }

    // The next `count` pixels; a run may go on into the next call.
    void take(std::uint32_t* pixels, int count)
    {
        std::uint32_t* const end = pixels + count;
        std::uint32_t p = before;
        const int fromBefore = std::min(runLeft, count);
        pixels = std::fill_n(pixels, fromBefore, p);
        runLeft -= fromBefore;
        while (pixels < end) {
            const std::uint8_t op = *in++;
            switch (op >> 6) {
            case SLOT >> 6:
                p = seen[op];
                *pixels++ = p;
                continue;
            case SMALL >> 6:
                p = plus(p, SMALL_CHANGES[op & 0x3F]);
                break;
            case LARGE >> 6:
                p = plus(p, plus(GREEN_CHANGES[op & 0x3F], RED_BLUE_CHANGES[*in++]));
                break;
            default:
                if (op == FULL) {
                    p = static_cast<std::uint32_t>(in[3]) << 24 | static_cast<std::uint32_t>(in[0]) << 16
                        | static_cast<std::uint32_t>(in[1]) << 8 | in[2];
                    in += 4;
                } else if (op == COLOUR) {
                    p = (p & 0xFF000000u) | static_cast<std::uint32_t>(in[0]) << 16
                        | static_cast<std::uint32_t>(in[1]) << 8 | in[2];
                    in += 3;
                } else {
                    const int run = (op & 0x3F) + 1;
                    const int here = std::min(run, static_cast<int>(end - pixels));
                    pixels = std::fill_n(pixels, here, p);
                    runLeft = run - here;
                    continue;
                }
            }
            seen[slotOf(p)] = p;
            *pixels++ = p;
        }
        before = p;
    }

private:
    const std::uint8_t* in;
    std::array<std::uint32_t, 64> seen {};
    std::uint32_t before { 0 };
    int runLeft { 0 };
};

} // namespace

CompressedImage::CompressedImage(const platform::TiledImage& image)
    : width_(image.width)
    , height_(image.height)
{
    pieces_.reserve(image.pieces.size());
    for (const platform::TiledImage::Piece& piece : image.pieces) {
        const platform::BitmapData& pixels = *piece.image;
        pieces_.push_back({ piece.x, piece.y, pixels.width(), pixels.height(), code_.size() });
        Encoder encoder(code_);
        for (int y = 0; y < pixels.height(); ++y)
            encoder.add(pixels.scanLine(y), pixels.width());
        encoder.finish();
    }
    code_.shrink_to_fit();
}

std::shared_ptr<const platform::TiledImage> CompressedImage::tiles() const
{
    const std::lock_guard lock(mutex_);
    if (auto held = decoded_.lock())
        return held;
    auto image = std::make_shared<platform::TiledImage>();
    image->width = width_;
    image->height = height_;
    image->pieces.reserve(pieces_.size());
    for (const Piece& piece : pieces_) {
        auto pixels = std::make_shared<platform::BitmapData>(piece.width, piece.height);
        Decoder decoder(code_.data() + piece.start);
        for (int y = 0; y < piece.height; ++y)
            decoder.take(pixels->writableScanLine(y), piece.width);
        pixels->markChanged();
        image->pieces.push_back({ piece.x, piece.y, std::move(pixels) });
    }
    decoded_ = image;
    return image;
}

std::size_t CompressedImage::byteSize() const
{
    return code_.capacity() + pieces_.capacity() * sizeof(Piece);
}

bool CompressedImage::sameCode(const CompressedImage& other) const
{
    return width_ == other.width_ && height_ == other.height_ && pieces_ == other.pieces_ && code_ == other.code_;
}

} // namespace engine
