#include "view/gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <optional>

#include "runtime/errors.h"

namespace robotsim {
namespace {

constexpr std::uint32_t kMinDelayCentis = 2;

[[noreturn]] void Fail(const char* what) {
    throw FileError(std::string("Cannot encode the animation: ") + what);
}

// A colour table of giflib's for the first count colours, its size a power of two as GIF
// wants it.
ColorMapObject* MapOf(const std::vector<std::uint32_t>& palette, std::size_t count) {
    int size = 2;
    while (size < static_cast<int>(count))
        size *= 2;
    std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t c = palette[i];  // 0xFFBBGGRR
        colours[i] = GifColorType{static_cast<GifByteType>(c & 0xFFu),
                                  static_cast<GifByteType>((c >> 8) & 0xFFu),
                                  static_cast<GifByteType>((c >> 16) & 0xFFu)};
    }
    return GifMakeMapObject(size, colours.data());
}

}  // namespace

// giflib's encoder, writing to the sink. An exception of the sink's is kept and thrown again
// once giflib, which is C, has returned.
struct GifAnimation::Encoder {
    Sink sink;
    GifFileType* file = nullptr;
    std::exception_ptr failure;
    bool silent = false;  // an animation given up: nothing more goes to the sink

    static int Write(GifFileType* gif, const GifByteType* bytes, int length) {
        auto* self = static_cast<Encoder*>(gif->UserData);
        if (self->silent || self->failure)
            return self->failure ? 0 : length;
        try {
            self->sink(std::string_view(reinterpret_cast<const char*>(bytes),
                                        static_cast<std::size_t>(length)));
        } catch (...) {
            self->failure = std::current_exception();
            return 0;
        }
        return length;
    }
    // Throws what the sink threw, or fails with what.
    [[noreturn]] void Fail(const char* what) const {
        if (failure)
            std::rethrow_exception(failure);
        robotsim::Fail(what);
    }
};

GifAnimation::GifAnimation(int width, int height, int speed, const std::vector<Color>& colours,
                           Sink sink)
    : width_(width),
      height_(height),
      speed_(std::max(1, speed)),
      encoder_(std::make_unique<Encoder>()) {
    encoder_->sink = std::move(sink);
    for (const Color colour : colours) {
        const std::uint32_t word = colour.Bgr() | 0xFF000000u;  // as a canvas's palette has it
        if (std::find(palette_.begin(), palette_.end(), word) == palette_.end())
            palette_.push_back(word);
    }
}

GifAnimation::~GifAnimation() {
    if (encoder_->file) {
        encoder_->silent = true;
        int error = 0;
        EGifCloseFile(encoder_->file, &error);
    }
}

std::uint8_t GifAnimation::IndexOf(std::uint32_t colour) {
    const auto at = std::find(palette_.begin(), palette_.end(), colour);
    if (at != palette_.end())
        return static_cast<std::uint8_t>(at - palette_.begin());
    if (palette_.size() == 256)
        Fail("a picture has more than 256 colours");
    palette_.push_back(colour);
    return static_cast<std::uint8_t>(palette_.size() - 1);
}

void GifAnimation::AddFrame(const Canvas& picture, std::uint32_t delayMs) {
    AddFrame(picture, PixelRect{0, 0, width_, height_}, delayMs);
}

void GifAnimation::AddFrame(const Canvas& picture, const PixelRect& changed,
                            std::uint32_t delayMs) {
    if (picture.Width() != width_ || picture.Height() != height_)
        Fail("the pictures are not of one size");
    if (frames_ > 0)
        WritePending();
    const bool first = frames_ == 0;
    // The file's index of each of the picture's colours, looked up once a frame.
    std::array<std::uint8_t, 256> index{};
    const std::vector<std::uint32_t>& colours = picture.Palette();
    for (std::size_t i = 0; i < colours.size() && i < index.size(); ++i)
        index[i] = IndexOf(colours[i]);
    if (first)
        fileColours_ = palette_.size();  // the first frame's colours go into the file's table

    const PixelIndex* pixels = picture.Indices();
    const std::size_t width = static_cast<std::size_t>(width_);
    const int top = first ? 0 : std::clamp(changed.Top, 0, height_);
    const int bottom = first ? height_ : std::clamp(changed.Bottom, top, height_);
    const int from = first ? 0 : std::clamp(changed.Left, 0, width_);
    const int to = first ? width_ : std::clamp(changed.Right, from, width_);
    if (first)
        last_.assign(width * static_cast<std::size_t>(height_), 0);
    // Within what may have changed, the rectangle that holds every pixel that did.
    int left = width_;
    int right = -1;
    int high = -1;
    int low = -1;
    for (int y = top; y < bottom; ++y) {
        const PixelIndex* source = pixels + static_cast<std::size_t>(y) * width;
        std::uint8_t* was = last_.data() + static_cast<std::size_t>(y) * width;
        int firstX = -1;
        int lastX = -1;
        for (int x = from; x < to; ++x) {
            const std::uint8_t now = index[source[x]];
            if (first || now != was[x]) {
                if (firstX < 0)
                    firstX = x;
                lastX = x;
                was[x] = now;
            }
        }
        if (firstX < 0)
            continue;
        if (high < 0)
            high = y;
        low = y;
        left = std::min(left, firstX);
        right = std::max(right, lastX);
    }
    if (high < 0) {
        // Nothing changed: a frame of one pixel as it is, so that frame k stays the picture
        // after step k.
        left = right = high = low = 0;
    }
    pending_ = Frame{left, high, right - left + 1, low - high + 1, {}, delayMs, false};
    pending_.Indices.reserve(static_cast<std::size_t>(pending_.Width) *
                             static_cast<std::size_t>(pending_.Height));
    for (int y = high; y <= low; ++y) {
        const std::uint8_t* line = last_.data() + static_cast<std::size_t>(y) * width;
        pending_.Indices.insert(pending_.Indices.end(), line + left, line + right + 1);
    }
    // A frame that shows a colour the file's table lacks carries a table of its own.
    pending_.OwnColours = palette_.size() > fileColours_ &&
                          std::any_of(pending_.Indices.begin(), pending_.Indices.end(),
                                      [this](std::uint8_t i) { return i >= fileColours_; });
    ++frames_;
}

void GifAnimation::WritePending() {
    Encoder& encoder = *encoder_;
    if (!encoder.file) {
        int error = 0;
        encoder.file = EGifOpen(&encoder, Encoder::Write, &error);
        if (!encoder.file)
            Fail(GifErrorString(error));
        EGifSetGifVersion(encoder.file, true);
        ColorMapObject* map = MapOf(palette_, fileColours_);
        const bool written =
            map && EGifPutScreenDesc(encoder.file, width_, height_, 8, 0, map) != GIF_ERROR;
        GifFreeMapObject(map);
        if (!written)
            encoder.Fail("the picture's size or colours");
        // Played in a loop, as a browser shows it.
        const GifByteType loop[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        const GifByteType forever[] = {1, 0, 0};
        if (EGifPutExtensionLeader(encoder.file, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(encoder.file, sizeof loop, loop) == GIF_ERROR ||
            EGifPutExtensionBlock(encoder.file, sizeof forever, forever) == GIF_ERROR ||
            EGifPutExtensionTrailer(encoder.file) == GIF_ERROR) {
            encoder.Fail("the loop extension");
        }
    }
    const Frame& frame = pending_;
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;  // the next frame draws over this one
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    const std::uint64_t centis =
        (std::uint64_t{frame.DelayMs} + 5 * static_cast<std::uint64_t>(speed_)) /
        (10 * static_cast<std::uint64_t>(speed_));
    control.DelayTime = static_cast<int>(std::clamp<std::uint64_t>(centis, kMinDelayCentis, 65535));
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    // A frame with a colour that the file's table lacks carries every colour so far.
    ColorMapObject* own = frame.OwnColours ? MapOf(palette_, palette_.size()) : nullptr;
    const bool described = EGifPutExtension(encoder.file, GRAPHICS_EXT_FUNC_CODE,
                                            static_cast<int>(length), extension) != GIF_ERROR &&
                           (!frame.OwnColours || own) &&
                           EGifPutImageDesc(encoder.file, frame.Left, frame.Top, frame.Width,
                                            frame.Height, false, own) != GIF_ERROR;
    GifFreeMapObject(own);
    if (!described)
        encoder.Fail("a frame");
    for (int y = 0; y < frame.Height; ++y) {
        auto* row = const_cast<GifByteType*>(frame.Indices.data() +
                                             static_cast<std::size_t>(y) * frame.Width);
        if (EGifPutLine(encoder.file, row, frame.Width) == GIF_ERROR)
            encoder.Fail("a frame's pixels");
    }
}

void GifAnimation::Finish() {
    if (frames_ == 0)
        Fail("there is no picture");
    WritePending();
    int error = 0;
    GifFileType* file = encoder_->file;
    encoder_->file = nullptr;
    if (EGifCloseFile(file, &error) == GIF_ERROR || encoder_->failure)
        encoder_->Fail(GifErrorString(error));
}

}  // namespace robotsim
