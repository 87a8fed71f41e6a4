/*
 * Refills the stream's buffer straight from the descriptor. It waits in poll on both the input and
 * the stop signals' wake descriptor, so a stop during a blocked read ends the stream as end of
 * file.
 */
#include "platform/headless/stoppable_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/stop_signals.h"

namespace platform {

StoppableInputBuffer::int_type StoppableInputBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        if (StopSignals::caught()) return traits_type::eof();
        // The signal's byte on the wake descriptor ends the wait, however
        // close to it the signal came.
        pollfd ready[2] = {{fd_, POLLIN, 0}, {StopSignals::wakeFd(), POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0 && errno != EINTR) return traits_type::eof();
        if (StopSignals::caught()) return traits_type::eof();
        // Only the wake descriptor was ready, or poll was interrupted: check again.
        if (ready[0].revents == 0) continue;
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // Zero bytes means the input ended; any other read error also ends the stream.
        if (n <= 0) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
        return traits_type::to_int_type(*gptr());
    }
}

}  // namespace platform
