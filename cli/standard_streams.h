// The standard input and output of saltwise-cli as stream buffers over their
// file descriptors, so that every failure to read or write is seen with its
// reason: a full disk, a closed descriptor, a folder given as input.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <streambuf>
#include <vector>

namespace saltwise {

// A read from the input failed; what() is the system's description.
class TInputError : public std::runtime_error {
public:
    explicit TInputError(int errorNumber);
};

// Writes through a buffer to a file descriptor. The first failure is kept and
// nothing is written after it; a descriptor that is closed at construction is
// never written to (it may by then belong to a file the program opens).
class TOutputFile : public std::streambuf {
public:
    explicit TOutputFile(int descriptor);
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;
    ~TOutputFile() override;

    // Writes what is buffered and closes the descriptor. Returns 0, or the
    // errno of the first failure of a write or of the close.
    int Close();
    // The errno of the first failed write, or 0.
    int Failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes the buffered bytes; false once a write has failed.
    bool Drain();

    int descriptor_;
    int failure_ = 0;
    std::vector<char> buffer_;
};

// Reads through a buffer from a file descriptor. A failed read throws
// TInputError; a descriptor without data yet (non-blocking) is waited for.
class TInputFile : public std::streambuf {
public:
    explicit TInputFile(int descriptor);
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;

protected:
    int_type underflow() override;

private:
    int descriptor_;
    int closedAtStart_ = 0;  // EBADF when the descriptor was closed at construction
    std::vector<char> buffer_;
};

}  // namespace saltwise
