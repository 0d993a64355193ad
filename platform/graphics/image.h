// Pictures for 2D drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphics/pixmap.h"
#include "runtime/object.h"

namespace gfx {

enum PictureFlags : int {
    MaskedPicture = 1,
    FilteredPicture = 2,
    // -1 asks for the module's default flags.
    DefaultPictureFlags = -1,
};

// What a graphics driver keeps of a picture (its texture); released with the picture.
class DriverPicture {
public:
    virtual ~DriverPicture() = default;
};

class TImage : public rt::Object {
public:
    static const rt::TClass classInfo;

    TImage();

    // Given at creation and never to another picture, as an address may be once this one is
    // freed: a frame tells its pictures apart by it.
    const uint64_t serial;
    int width = 0;
    int height = 0;
    float handleX = 0;
    float handleY = 0;
    int flags = 0;
    Pixmap pixels;
    // Filled by the driver that first draws the picture.
    std::unique_ptr<DriverPicture> driverPicture;
    const void* driverPictureOwner = nullptr;
};

// Opens the file, picks the reader by content, decodes at once, applies the mask when
// the flags ask for it and the format has no alpha, and centres the handle when automatic
// centring is on. None when the file cannot be opened or no reader decodes it.
rt::Ref<TImage> LoadPicture(const std::string& path, int flags);

// The default flags that -1 stands for: masked and filtered.
int DefaultFlags();
// The mask colour: black unless changed.
void SetMaskColor(int red, int green, int blue);
// Automatic centring of handles for every picture loaded from now on.
void AutoMidHandle(bool on);

}  // namespace gfx
