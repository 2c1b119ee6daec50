// Errors raised while reading a catalogue or converting a number. The message
// (what()) is what the user is shown; where a file was being read, the file
// name and the 1-based line number travel beside it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace saltwise {

// The base of the errors of the program's run-time operations, reading a file
// and converting a number: a message plus, when raised while reading a file,
// where.
class TRunTimeError : public std::runtime_error {
public:
    explicit TRunTimeError(const std::string& message) : std::runtime_error(message) {}

    // The file being read, or empty when no file was involved.
    const std::string& FileName() const { return fileName_; }
    // The 1-based line of the failure, or 0 when not tied to a line.
    int64_t LineNumber() const { return lineNumber_; }
    // Records where the error arose.
    void SetLocation(std::string fileName, int64_t lineNumber) {
        fileName_ = std::move(fileName);
        lineNumber_ = lineNumber;
    }

private:
    std::string fileName_;
    int64_t lineNumber_ = 0;
};

// What a file that does not exist is called.
inline constexpr std::string_view FileNotFoundText = "File not found";

// Opening or reading a file failed: FileNotFoundText, "Access denied", or the
// system's description of the failure.
class TInOutError : public TRunTimeError {
public:
    using TRunTimeError::TRunTimeError;
};

// A text is not a valid 32-bit integer: "\"<text>\" is an invalid integer".
// Raised for the numbers of a catalogue and for the number-of-questions entry.
class TConvertError : public TRunTimeError {
public:
    using TRunTimeError::TRunTimeError;
};

// What running out of memory during a load is called.
inline constexpr std::string_view OutOfMemoryText = "not enough memory to load the catalogue";
// What running out of memory is called where no file is being loaded.
inline constexpr std::string_view NotEnoughMemoryText = "not enough memory";

// Memory ran out while a catalogue was being loaded. The message names the
// file: "anions.txt: not enough memory to load the catalogue".
class TOutOfMemoryError : public TRunTimeError {
public:
    explicit TOutOfMemoryError(const std::string& fileName)
        : TRunTimeError(fileName + ": " + std::string(OutOfMemoryText)) {
        SetLocation(fileName, 0);
    }
};

}  // namespace saltwise
