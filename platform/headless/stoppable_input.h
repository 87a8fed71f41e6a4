// Standard input read straight from its descriptor, whose wait for more
// ends when a stop signal comes: the stream then reads as ended, and the
// replay stops as it does between two steps.
#pragma once

#include <array>
#include <istream>
#include <streambuf>

namespace platform {

class StoppableInputBuffer : public std::streambuf {
public:
    explicit StoppableInputBuffer(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 65536> buffer_;
};

class StoppableInput : public std::istream {
public:
    explicit StoppableInput(int fd) : std::istream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

private:
    StoppableInputBuffer buffer_;
};

}  // namespace platform
