// Readable streams; the settings file is read through one, line by line.
#pragma once

#include <cstddef>
#include <string>

#include "runtime/object.h"

namespace io {

class TStream : public rt::Object {
public:
    static const rt::TClass classInfo;

    // Reads up to count bytes; gives how many were read (0 at the end).
    virtual int Read(void* buffer, int count) = 0;
    virtual void Close() = 0;

    // The next line: it ends at a line feed, a zero byte or the end of the stream, none
    // of which belongs to it; carriage returns are dropped wherever they stand; each byte
    // is one character. At the end of the stream it gives the empty text.
    // A line longer than kMaxLineLength comes back as its last kMaxLineLength characters:
    // a hostile file must not make the reader hold all of it.
    std::string ReadLine();

    static constexpr size_t kMaxLineLength = 4096;
};

// A stream opened for reading on the file at path, or none when it cannot be opened.
rt::Ref<TStream> OpenFileForReading(const std::string& path);

}  // namespace io
