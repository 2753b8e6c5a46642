#include "view/gif_animation.h"

#include <gif_lib.h>

#include <algorithm>

#include "runtime/errors.h"

namespace robotsim {
namespace {

constexpr std::uint32_t kMinDelayCentis = 2;

int WriteToString(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    return length;
}

[[noreturn]] void Fail(const char* what) {
    throw FileError(std::string("Cannot encode the animation: ") + what);
}

}  // namespace

GifAnimation::GifAnimation(int width, int height, int speed)
    : width_(width), height_(height), speed_(std::max(1, speed)) {}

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
    if (picture.Width() != width_ || picture.Height() != height_)
        Fail("the pictures are not of one size");
    const std::vector<std::uint32_t> words = picture.Words();
    const std::uint32_t* bits = words.data();
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    int left = 0;
    int top = 0;
    int right = width_ - 1;
    int bottom = height_ - 1;
    if (!frames_.empty()) {
        // The rectangle that holds every pixel that changed.
        left = width_;
        top = height_;
        right = -1;
        bottom = -1;
        for (int y = 0; y < height_; ++y) {
            const std::uint32_t* row = bits + static_cast<std::size_t>(y) * width_;
            const std::uint32_t* was = last_.data() + static_cast<std::size_t>(y) * width_;
            for (int x = 0; x < width_; ++x) {
                if (row[x] != was[x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0) {
            // Nothing changed: a frame of one pixel as it is, so that frame k stays the
            // picture after step k.
            left = right = top = bottom = 0;
        }
    }
    Frame frame{left, top, right - left + 1, bottom - top + 1, {}, delayMs};
    frame.Indices.reserve(static_cast<std::size_t>(frame.Width) *
                          static_cast<std::size_t>(frame.Height));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            frame.Indices.push_back(IndexOf(bits[static_cast<std::size_t>(y) * width_ + x]));
    }
    frames_.push_back(std::move(frame));
    last_.assign(bits, bits + count);
}

std::string GifAnimation::Encode() const {
    if (frames_.empty())
        Fail("there is no picture");
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToString, &error);
    if (!gif)
        Fail(GifErrorString(error));
    // The palette's size must be a power of two.
    int size = 2;
    while (size < static_cast<int>(palette_.size()))
        size *= 2;
    std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const std::uint32_t c = palette_[i];  // 0xFFBBGGRR
        colours[i] = GifColorType{static_cast<GifByteType>(c & 0xFFu),
                                  static_cast<GifByteType>((c >> 8) & 0xFFu),
                                  static_cast<GifByteType>((c >> 16) & 0xFFu)};
    }
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    const auto close = [&] {
        GifFreeMapObject(map);
        EGifCloseFile(gif, &error);
    };
    EGifSetGifVersion(gif, true);
    if (!map || EGifPutScreenDesc(gif, width_, height_, 8, 0, map) == GIF_ERROR) {
        close();
        Fail("the picture's size or colours");
    }
    // Played in a loop, as a browser shows it.
    const GifByteType loop[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType forever[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, sizeof forever, forever) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif) == GIF_ERROR) {
        close();
        Fail("the loop extension");
    }
    for (const Frame& frame : frames_) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;  // the next frame draws over this one
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        const std::uint64_t centis =
            (std::uint64_t{frame.DelayMs} + 5 * static_cast<std::uint64_t>(speed_)) /
            (10 * static_cast<std::uint64_t>(speed_));
        control.DelayTime =
            static_cast<int>(std::clamp<std::uint64_t>(centis, kMinDelayCentis, 65535));
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
                GIF_ERROR ||
            EGifPutImageDesc(gif, frame.Left, frame.Top, frame.Width, frame.Height, false,
                             nullptr) == GIF_ERROR) {
            close();
            Fail("a frame");
        }
        for (int y = 0; y < frame.Height; ++y) {
            auto* row = const_cast<GifByteType*>(frame.Indices.data() +
                                                 static_cast<std::size_t>(y) * frame.Width);
            if (EGifPutLine(gif, row, frame.Width) == GIF_ERROR) {
                close();
                Fail("a frame's pixels");
            }
        }
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        Fail(GifErrorString(error));
    return out;
}

}  // namespace robotsim
