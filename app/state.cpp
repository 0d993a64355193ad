/*
 * Defines the shared state with its starting values: 512 by 512 and a step of 1 hold unless
 * ReadSettings changes them.
 */
#include "state.h"

#include "build_profile.h"

int32_t angle = 0;
int32_t step = 1;
rt::Ref<gfx::TImage> picture;
rt::Ref<gui::TGadget> keySink;
int32_t windowWidth = 512;
int32_t windowHeight = 512;
rt::Ref<io::TStream> settingsStream;
bool settingsStreamSet = false;
std::string settingsLine;

void ReplacePicture(int digit) {
    picture = gfx::LoadPicture(profile.pictureFiles[digit - 1], gfx::DefaultPictureFlags);
}
