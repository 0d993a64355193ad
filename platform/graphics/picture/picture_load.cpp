// The 2D module's picture load and the module state it reads: default flags, mask colour
// and automatic centring of handles.
#include <algorithm>
#include <atomic>
#include <vector>

#include "graphics/image.h"
#include "graphics/picture/picture_file.h"
#include "graphics/picture/picture_readers.h"

namespace gfx {

const rt::TClass TImage::classInfo{"TImage", &rt::Object::classInfo};

namespace {

std::atomic<uint64_t> lastPictureSerial{0};

int maskRed = 0;
int maskGreen = 0;
int maskBlue = 0;
bool autoMidHandle = false;

// Pixels of the mask colour become fully transparent; the rest keep the alpha the reader
// gave them (opaque, for a format without alpha).
void ApplyMask(Pixmap& pixmap) {
    const uint8_t red = static_cast<uint8_t>(maskRed);
    const uint8_t green = static_cast<uint8_t>(maskGreen);
    const uint8_t blue = static_cast<uint8_t>(maskBlue);
    uint8_t* pixel = pixmap.rgba.data();
    uint8_t* const end = pixel + pixmap.rgba.size();
    for (; pixel != end; pixel += 4) {
        if (pixel[0] == red && pixel[1] == green && pixel[2] == blue) pixel[3] = 0;
    }
}

}  // namespace

TImage::TImage() : serial(++lastPictureSerial) {}

int DefaultFlags() { return MaskedPicture | FilteredPicture; }

void SetMaskColor(int red, int green, int blue) {
    maskRed = std::clamp(red, 0, 255);
    maskGreen = std::clamp(green, 0, 255);
    maskBlue = std::clamp(blue, 0, 255);
}

void AutoMidHandle(bool on) { autoMidHandle = on; }

rt::Ref<TImage> LoadPicture(const std::string& path, int flags) {
    if (flags == DefaultPictureFlags) flags = DefaultFlags();
    std::vector<uint8_t> bytes;
    if (!picture::ReadPictureFile(path, bytes)) return nullptr;

    rt::Ref<TImage> image = rt::Make<TImage>();
    if (!picture::DecodePicture({bytes.data(), bytes.size()}, image->pixels)) return nullptr;
    if ((flags & MaskedPicture) && !image->pixels.hasAlpha) ApplyMask(image->pixels);

    image->width = image->pixels.width;
    image->height = image->pixels.height;
    image->flags = flags;
    if (autoMidHandle) {
        image->handleX = image->width / 2.0f;
        image->handleY = image->height / 2.0f;
    }
    return image;
}

}  // namespace gfx
