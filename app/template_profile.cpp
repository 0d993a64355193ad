/*
 * Defines the profile with rotation on. Both profile definitions use the same name, so a program
 * can link only one of them.
 */
#include "build_profile.h"

const BuildProfile profile{
    ".\\settings\\settings.txt",
    {".\\settings\\template.png", ".\\settings\\template2.png", ".\\settings\\template3.png",
     ".\\settings\\template4.png", ".\\settings\\template5.png", ".\\settings\\template6.png",
     ".\\settings\\template7.png", ".\\settings\\template8.png", ".\\settings\\template9.png"},
    "Brisvale Template By Tolvane",
    true,
    0x02,
    0x03,
};
