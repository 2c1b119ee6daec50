/*
 * Moves bytes between C++ streams and file descriptors through 64 KiB buffers and keeps the
 * system's reason for a failure. On the output side overflow, sync, Close and the destructor all
 * empty the buffer through Drain, which writes nothing more once failure_ is set. On the input
 * side underflow refills the buffer after it has been read to its end, and reports a failed read
 * by throwing.
 */
#include "cli/standard_streams.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace saltwise {
namespace {

constexpr std::size_t BufferSize = 64 * 1024;

bool IsOpen(int descriptor) {
    return ::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF;
}

}  // namespace

TInputError::TInputError(int errorNumber) : std::runtime_error(std::strerror(errorNumber)) {}

TOutputFile::TOutputFile(int descriptor) : descriptor_(descriptor), buffer_(BufferSize) {
    // With failure_ set, Drain skips its write loop, and with -1 as the descriptor Close skips
    // ::close and just returns EBADF.
    if (!IsOpen(descriptor_)) {
        failure_ = EBADF;
        descriptor_ = -1;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

TOutputFile::~TOutputFile() {
    Drain();
}

bool TOutputFile::Drain() {
    const char* next = pbase();
    while (failure_ == 0 && next < pptr()) {
        const ssize_t count = ::write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && errno == EAGAIN) {
            pollfd waiting{descriptor_, POLLOUT, 0};
            ::poll(&waiting, 1, -1);
            continue;
        }
        // A count of 0 sets no errno, so EIO is recorded; without a failure here the loop could go
        // round for ever.
        if (count <= 0) {
            failure_ = count < 0 ? errno : EIO;
            break;
        }
        // A write may take fewer bytes than offered: when 400 of 1000 are taken, the next round
        // offers the other 600.
        next += count;
    }
    // After a failure the bytes are dropped: nothing more can reach the output.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return failure_ == 0;
}

TOutputFile::int_type TOutputFile::overflow(int_type c) {
    if (!Drain()) {
        return traits_type::eof();
    }
    // Drain has just emptied the buffer, so there is room for c. A call with eof carries no
    // character and only drains.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int TOutputFile::sync() {
    return Drain() ? 0 : -1;
}

int TOutputFile::Close() {
    Drain();
    if (descriptor_ >= 0) {
        // After EINTR the descriptor is released on Linux; nothing was lost.
        if (::close(descriptor_) != 0 && errno != EINTR && failure_ == 0) {
            failure_ = errno;
        }
        descriptor_ = -1;
    }
    return failure_;
}

TInputFile::TInputFile(int descriptor) : descriptor_(descriptor), buffer_(BufferSize) {
    if (!IsOpen(descriptor_)) {
        closedAtStart_ = EBADF;
    }
    // The get area starts empty, so the first read goes to underflow.
    setg(buffer_.data(), buffer_.data(), buffer_.data());
}

TInputFile::int_type TInputFile::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (closedAtStart_ != 0) {
        throw TInputError(closedAtStart_);
    }
    while (true) {
        const ssize_t count = ::read(descriptor_, buffer_.data(), buffer_.size());
        if (count > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
            return traits_type::to_int_type(*gptr());
        }
        if (count == 0) {
            return traits_type::eof();
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN) {
            pollfd waiting{descriptor_, POLLIN, 0};
            ::poll(&waiting, 1, -1);
            continue;
        }
        throw TInputError(errno);
    }
}

}  // namespace saltwise
