/*
 * Defines the profile with rotation off, so the arrow keys change nothing and Draw shows neither a
 * turned picture nor the status line.
 */
#include "build_profile.h"

const BuildProfile profile{
    ".\\settings\\charts.txt",
    {".\\settings\\chart.png", ".\\settings\\chart2.png", ".\\settings\\chart3.png",
     ".\\settings\\chart4.png", ".\\settings\\chart5.png", ".\\settings\\chart6.png",
     ".\\settings\\chart7.png", ".\\settings\\chart8.png", ".\\settings\\chart9.png"},
    "Text & Charts By Tolvane",
    false,
    0x27,
    0x27,
};
