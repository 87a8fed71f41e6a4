// An output file that always ends where a flush ended: what is written is
// held until a flush, then written out whole; when the disk takes only part
// of it (a full disk, a size limit), the file is cut back to where it stood
// before, and the flush fails. A recording flushes once a line, so a
// recording cut short by a full disk still ends on a whole line.
#pragma once

#include <sys/types.h>

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace platform {

class LineFileBuffer : public std::streambuf {
public:
    explicit LineFileBuffer(int fd);
    ~LineFileBuffer() override;
    LineFileBuffer(const LineFileBuffer&) = delete;
    LineFileBuffer& operator=(const LineFileBuffer&) = delete;

protected:
    int overflow(int c) override;
    std::streamsize xsputn(const char* text, std::streamsize n) override;
    int sync() override;

private:
    int fd_;
    off_t whole_;  // the file's length after the last whole flush
    std::string pending_;
};

class LineFile : public std::ostream {
public:
    explicit LineFile(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

private:
    LineFileBuffer buffer_;
};

// A recording file at `path`, made new or emptied, readable by its owner
// only (it holds the bytes of the saves), never written through a link.
// Nothing when it cannot be opened (errno says why).
std::unique_ptr<LineFile> openRecordingFile(const std::string& path);

}  // namespace platform
