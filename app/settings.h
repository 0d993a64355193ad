// The settings file: the window's client size and the initial rotation step.
#pragma once

// Reads the first seven lines of the build's settings file into windowWidth, windowHeight
// and step. A file that cannot be opened leaves 512, 512 and 1.
void ReadSettings();
