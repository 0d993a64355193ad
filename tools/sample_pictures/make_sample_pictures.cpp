// Writes what is missing of the run folders' settings, in the working directory's
// template\settings and chart\settings; a file that is there already is never replaced.
#include <cstdio>

#include "sample_files.h"

int main() {
    if (!samples::WriteMissing(".", samples::SampleFiles())) {
        std::fprintf(stderr, "make_sample_pictures: could not write the run folders\n");
        return 1;
    }
    return 0;
}
