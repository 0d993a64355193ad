#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include "allocation_probe.h"
#include "picture_fixtures.h"

namespace {

using namespace picture_fixtures;
using picture_writers::EncodeJpeg;
using picture_writers::JpegOptions;

// Smooth enough for JPEG to give back closely.
Picture Gradient(int width, int height, bool grey) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = picture.At(x, y);
            const uint8_t across = static_cast<uint8_t>(x * 255 / (width - 1));
            const uint8_t down = static_cast<uint8_t>(y * 255 / (height - 1));
            p[0] = across, p[1] = grey ? across : down, p[2] = grey ? across : 128, p[3] = 255;
        }
    }
    return picture;
}

JpegOptions Jpeg(bool grey, bool progressive, bool rgb = false, bool scanPerCoefficient = false) {
    return JpegOptions{95, grey, progressive, scanPerCoefficient, rgb};
}

JpegOptions Cmyk(bool ycck) {
    JpegOptions options = Jpeg(false, false);
    options.cmyk = !ycck;
    options.ycck = ycck;
    return options;
}

struct JpegCase {
    const char* name;
    JpegOptions options;
};

class JpegVariant : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegVariant, DecodesCloseToTheOriginal) {
    const JpegCase& c = GetParam();
    const Picture picture = Gradient(37, 23, c.options.grey);
    const auto pixmap = Decode(EncodeJpeg(picture, c.options));
    ASSERT_TRUE(pixmap);
    EXPECT_FALSE(pixmap->hasAlpha);
    EXPECT_TRUE(SamePixels(picture, *pixmap, 8));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, JpegVariant,
                         ::testing::Values(JpegCase{"baselineColour", Jpeg(false, false)},
                                           JpegCase{"progressiveColour", Jpeg(false, true)},
                                           JpegCase{"baselineGrey", Jpeg(true, false)},
                                           JpegCase{"progressiveGrey", Jpeg(true, true)},
                                           JpegCase{"rgbColourSpace", Jpeg(false, false, true)},
                                           JpegCase{"adobeCmyk", Cmyk(false)}, JpegCase{"adobeYcck", Cmyk(true)},
                                           JpegCase{"sixtyFourScans", Jpeg(true, true, false, true)}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Bad files --------------------------------------------------------------------------

Bytes SmallJpeg(bool progressive) { return EncodeJpeg(Gradient(64, 48, false), Jpeg(false, progressive)); }

TEST(JpegReader, RefusesTruncation) {
    for (bool progressive : {false, true}) {
        const Bytes whole = SmallJpeg(progressive);
        for (size_t length = 0; length + 2 < whole.size(); length += 11) {
            EXPECT_FALSE(Decode(Bytes(whole.begin(), whole.begin() + length))) << progressive << " " << length;
        }
    }
}

TEST(JpegReader, RefusesCorruptEntropyData) {
    Bytes bytes = SmallJpeg(false);
    const size_t middle = bytes.size() / 2 + 200;
    bytes[middle] = 0xFF;
    bytes[middle + 1] = 0xD3;
    EXPECT_FALSE(Decode(bytes));
}

TEST(JpegReader, StopsAFileWithMoreThanAHundredScans) {
    const Bytes manyScans = EncodeJpeg(Gradient(32, 32, false), Jpeg(false, true, false, true));
    EXPECT_FALSE(Decode(manyScans));
}

// The frame header's height and width, big-endian after its marker.
Bytes WithSize(Bytes jpeg, uint16_t width, uint16_t height) {
    for (size_t at = 2; at + 9 < jpeg.size(); ++at) {
        if (jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)) {
            jpeg[at + 5] = static_cast<uint8_t>(height >> 8), jpeg[at + 6] = static_cast<uint8_t>(height);
            jpeg[at + 7] = static_cast<uint8_t>(width >> 8), jpeg[at + 8] = static_cast<uint8_t>(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

TEST(JpegReader, RefusesEnormousSizesBeforeDecoding) {
    for (bool progressive : {false, true}) {
        ASSERT_TRUE(Decode(WithSize(SmallJpeg(progressive), 64, 48)));
        EXPECT_TRUE(RefusedCheaply(WithSize(SmallJpeg(progressive), 65535, 65535))) << progressive;
        EXPECT_TRUE(RefusedCheaply(WithSize(SmallJpeg(progressive), 16385, 8))) << progressive;
        EXPECT_TRUE(RefusedCheaply(WithSize(SmallJpeg(progressive), 0, 48))) << progressive;
    }
}

TEST(JpegReader, ReadsAProgressiveFileWholeBeforeAllocatingItsPicture) {
    // A size we take, in a progressive file whose scans are far too short for it.
    EXPECT_TRUE(RefusedCheaply(WithSize(SmallJpeg(true), 8000, 8000)));
}

// ---- Where the segments of a file lie ----------------------------------------------------

struct Scan {
    size_t header;  // its marker
    size_t data;    // its first byte of coded data
    size_t end;     // the marker that follows its coded data
};

size_t SegmentEnd(const Bytes& jpeg, size_t marker) { return marker + 2 + (jpeg[marker + 2] << 8 | jpeg[marker + 3]); }

// In coded data 0xFF is followed by a stuffed 0 or a restart marker; anything else ends it.
size_t EndOfCodedData(const Bytes& jpeg, size_t at) {
    for (; at + 1 < jpeg.size(); ++at) {
        const uint8_t next = jpeg[at + 1];
        if (jpeg[at] == 0xFF && next != 0 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return at;
    }
    return jpeg.size();
}

std::vector<Scan> Scans(const Bytes& jpeg) {
    std::vector<Scan> scans;
    for (size_t at = 2; at + 4 <= jpeg.size() && jpeg[at + 1] != 0xD9;) {
        if (jpeg[at + 1] != 0xDA) {
            at = SegmentEnd(jpeg, at);
            continue;
        }
        const size_t data = SegmentEnd(jpeg, at);
        scans.push_back({at, data, EndOfCodedData(jpeg, data)});
        at = scans.back().end;
    }
    if (scans.empty()) ADD_FAILURE() << "no scan";
    return scans;
}

Bytes Inserted(Bytes jpeg, size_t at, const Bytes& bytes) {
    jpeg.insert(jpeg.begin() + static_cast<ptrdiff_t>(at), bytes.begin(), bytes.end());
    return jpeg;
}

Bytes UpToFirstCodedData(const Bytes& jpeg) {
    return Bytes(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(Scans(jpeg)[0].data));
}

// Comment segments of the largest length, put after the JFIF header.
Bytes WithComments(const Bytes& jpeg, int count) {
    Bytes comment = {0xFF, 0xFE, 0xFF, 0xFF};
    comment.resize(2 + 0xFFFF, 'x');
    Bytes padded = jpeg;
    for (int i = 0; i < count; ++i) padded = Inserted(padded, SegmentEnd(jpeg, 2), comment);
    return padded;
}

// ---- How short a file may be for its picture ---------------------------------------------

TEST(JpegReader, RefusesAFileTooShortForItsPictureBeforeAllocatingIt) {
    // 8192x8192 in 4:2:0 is 1.5 million blocks: at least 192 KB of coded data.
    for (bool progressive : {false, true}) {
        const Bytes noData = UpToFirstCodedData(WithSize(SmallJpeg(progressive), 8192, 8192));
        EXPECT_TRUE(RefusedCheaply(noData)) << progressive;
        // 256 KB of comments make the file long enough, but none of it is coded data.
        EXPECT_TRUE(RefusedCheaply(WithComments(noData, 4))) << progressive;
    }
}

TEST(JpegReader, TakesAFileAsShortAsHuffmanCodingAllows) {
    for (bool grey : {true, false}) {
        JpegOptions options = Jpeg(grey, false);
        options.dcOnly = true;
        const Picture flat = Pattern({{128, 128, 128, 255}}, 2048, 1024);
        const Bytes jpeg = EncodeJpeg(flat, options);
        // Flat mid-grey in one DC scan: one bit for each block of 8x8, of the luma and, at a
        // quarter of its blocks each, of the two chroma components.
        const size_t lumaBlocks = (2048 / 8) * (1024 / 8);
        const size_t blocks = grey ? lumaBlocks : lumaBlocks + 2 * (lumaBlocks / 4);
        const Scan scan = Scans(jpeg)[0];
        ASSERT_EQ(scan.end - scan.data, blocks / 8) << grey;
        const auto pixmap = Decode(jpeg);
        ASSERT_TRUE(pixmap) << grey;
        EXPECT_TRUE(SamePixels(flat, *pixmap, 1)) << grey;
    }
}

TEST(JpegReader, TakesAnArithmeticCodedFileShorterThanHuffmanCodingCouldBe) {
    JpegOptions options = Jpeg(true, false);
    options.arithmetic = true;
    const Picture flat = Pattern({{128, 128, 128, 255}}, 2048, 1024);
    const Bytes jpeg = EncodeJpeg(flat, options);
    // Less than a bit for each of its 32768 blocks, headers and all.
    ASSERT_LT(jpeg.size(), 32768u / 8);
    const auto pixmap = Decode(jpeg);
    ASSERT_TRUE(pixmap);
    EXPECT_TRUE(SamePixels(flat, *pixmap, 1));
}

// ---- Files that libjpeg warns about --------------------------------------------------------

constexpr int kNoWarning = -1;
constexpr int kFatalError = -2;

struct WarningWatch {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    int first;
};

void NoteWarning(j_common_ptr common, int level) {
    auto* watch = reinterpret_cast<WarningWatch*>(common->err);
    if (level < 0 && watch->first == kNoWarning) watch->first = common->err->msg_code;
}

[[noreturn]] void LeaveOnError(j_common_ptr common) { std::longjmp(reinterpret_cast<WarningWatch*>(common->err)->jump, 1); }

// Reads the whole file to its end, as a viewer would; the reader under test stops once it
// has the pixels. Only plain data lives here, since libjpeg's errors jump out.
bool ReadToTheEnd(jpeg_decompress_struct* info, WarningWatch* watch, const Bytes& jpeg) {
    if (setjmp(watch->jump)) return false;
    jpeg_mem_src(info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(info, TRUE);
    jpeg_start_decompress(info);
    JSAMPARRAY row = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                                info->output_width * info->output_components, 1);
    while (info->output_scanline < info->output_height) jpeg_read_scanlines(info, row, 1);
    jpeg_finish_decompress(info);
    return true;
}

// The first warning that libjpeg gives on the file, kNoWarning or kFatalError.
int FirstWarning(const Bytes& jpeg) {
    jpeg_decompress_struct info{};
    WarningWatch watch{};
    watch.first = kNoWarning;
    info.err = jpeg_std_error(&watch.manager);
    watch.manager.emit_message = NoteWarning;
    watch.manager.error_exit = LeaveOnError;
    jpeg_create_decompress(&info);
    const bool read = ReadToTheEnd(&info, &watch, jpeg);
    jpeg_destroy_decompress(&info);
    return read ? watch.first : kFatalError;
}

Bytes Baseline() { return SmallJpeg(false); }
Bytes Progressive() { return SmallJpeg(true); }
Bytes WithRestarts() {
    JpegOptions options = Jpeg(false, false);
    options.restartInterval = 1;
    return EncodeJpeg(Gradient(64, 48, false), options);
}

size_t MiddleOfCodedData(const Bytes& jpeg) {
    const Scan scan = Scans(jpeg)[0];
    return (scan.data + scan.end) / 2;
}

Bytes CutShort(const Bytes& jpeg) {
    return Bytes(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(MiddleOfCodedData(jpeg)));
}

size_t RestartMarker(const Bytes& jpeg, int number) {
    for (size_t at = Scans(jpeg)[0].data; at + 1 < jpeg.size(); ++at) {
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xD0 + number) return at;
    }
    ADD_FAILURE() << "no restart marker " << number;
    return 0;
}

struct WarnedFile {
    const char* name;
    // The file before its fault, as its encoder wrote it; and the file as it reaches us.
    Bytes (*original)();
    Bytes (*damage)(const Bytes& original);
    int warning;
    bool accepted;
};

// Files written by libjpeg, each then given one fault that files in use have. Refused are
// only a file cut short and damaged coded data, where libjpeg would make up grey or smeared
// blocks; whatever else it warns about leaves the picture whole.
const WarnedFile kWarnedFiles[] = {
    // Bytes before the end marker, as some cameras write them.
    {"paddingBeforeTheEnd", Progressive,
     [](const Bytes& j) { return Inserted(j, j.size() - 2, Bytes(64, 0)); }, JWRN_EXTRANEOUS_DATA, true},
    // Stray bytes between two header segments.
    {"paddingBetweenHeaderSegments", Baseline,
     [](const Bytes& j) { return Inserted(j, SegmentEnd(j, 2), {0, 0}); }, JWRN_EXTRANEOUS_DATA, true},
    // The first scan comes twice: a progression that does not add up.
    {"scanSentTwice", Progressive,
     [](const Bytes& j) {
         const Scan first = Scans(j)[0];
         return Inserted(j, first.end, Bytes(j.begin() + first.header, j.begin() + first.end));
     },
     JWRN_BOGUS_PROGRESSION, true},
    // Zeros for the spectral selection, which a baseline scan does not use.
    {"zeroScanParameters", Baseline,
     [](const Bytes& j) {
         Bytes zeroed = j;
         const size_t data = Scans(j)[0].data;
         zeroed[data - 3] = zeroed[data - 2] = zeroed[data - 1] = 0;
         return zeroed;
     },
     JWRN_NOT_SEQUENTIAL, true},
    {"jfifRevision2", Baseline,
     [](const Bytes& j) {
         Bytes newer = j;
         newer[11] = 2;
         return newer;
     },
     JWRN_JFIF_MAJOR, true},
    {"baselineCutShort", Baseline, CutShort, JWRN_JPEG_EOF, false},
    {"progressiveCutShort", Progressive, CutShort, JWRN_JPEG_EOF, false},
    {"markerInsideCodedData", Baseline,
     [](const Bytes& j) { return Inserted(j, MiddleOfCodedData(j), {0xFF, 0xD5}); }, JWRN_HIT_MARKER, false},
    {"badHuffmanCode", Baseline,
     [](const Bytes& j) {
         Bytes ones = j;
         for (size_t at = MiddleOfCodedData(j), end = at + 16; at < end; at += 2) ones[at] = 0xFF, ones[at + 1] = 0;
         return ones;
     },
     JWRN_HUFF_BAD_CODE, false},
    // One restart interval lost in transfer, with the marker after it.
    {"restartIntervalLost", WithRestarts,
     [](const Bytes& j) {
         Bytes lost = j;
         lost.erase(lost.begin() + RestartMarker(j, 2), lost.begin() + RestartMarker(j, 3));
         return lost;
     },
     JWRN_MUST_RESYNC, false},
};

Picture ToPicture(const gfx::Pixmap& pixmap) {
    Picture picture(pixmap.width, pixmap.height);
    picture.rgba = pixmap.rgba;
    return picture;
}

void PrintTo(const WarnedFile& file, std::ostream* out) { *out << file.name; }

class WarnedJpeg : public ::testing::TestWithParam<WarnedFile> {};

TEST_P(WarnedJpeg, IsRefusedOnlyWhenDamaged) {
    const WarnedFile& file = GetParam();
    const Bytes original = file.original();
    ASSERT_EQ(FirstWarning(original), kNoWarning);
    const Bytes damaged = file.damage(original);
    ASSERT_EQ(FirstWarning(damaged), file.warning);
    const auto pixmap = Decode(damaged);
    ASSERT_EQ(pixmap.has_value(), file.accepted);
    if (file.accepted) {
        EXPECT_TRUE(SamePixels(ToPicture(*Decode(original)), *pixmap));
    }
}

INSTANTIATE_TEST_SUITE_P(AsFoundInUse, WarnedJpeg, ::testing::ValuesIn(kWarnedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
