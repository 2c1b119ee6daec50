// The answers of saltwise-cli drill: line ends, the bound on a line, and input
// that fails or never ends its line.
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/answer_reader.h"
#include "cli/commands.h"
#include "cli/standard_streams.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"

namespace saltwise::test {
namespace {

// One line as read: its text and whether it was cut.
struct TReadLine {
    std::string Text;
    bool Cut = false;
    bool operator==(const TReadLine&) const = default;
};

void PrintTo(const TReadLine& line, std::ostream* os) {
    *os << '"' << (line.Text.size() > 20 ? line.Text.substr(0, 20) + "..." : line.Text) << "\" ("
        << line.Text.size() << " bytes" << (line.Cut ? ", cut" : "") << ")";
}

std::vector<TReadLine> ReadAll(const std::string& input) {
    std::stringbuf buffer(input);
    TAnswerReader reader(buffer);
    std::vector<TReadLine> lines;
    while (const auto line = reader.Next()) {
        lines.push_back({*line, reader.LastWasCut()});
    }
    return lines;
}

struct TLinesCase {
    const char* Title;
    std::string Input;
    std::vector<TReadLine> Lines;
};

class AnswerLines : public testing::TestWithParam<TLinesCase> {};

TEST_P(AnswerLines, AreReadAsTheCatalogueLinesAre) {
    EXPECT_EQ(ReadAll(GetParam().Input), GetParam().Lines);
}

const std::string LongestLine(LongestAnswer, 'x');

INSTANTIATE_TEST_SUITE_P(
    Tools, AnswerLines,
    testing::Values(
        TLinesCase{"Nothing", "", {}}, TLinesCase{"LineFeeds", "a\nb\n", {{"a"}, {"b"}}},
        TLinesCase{"CarriageReturnLineFeed", "a\r\nb\r\n", {{"a"}, {"b"}}},
        TLinesCase{"CarriageReturnsAlone", "a\rb\r", {{"a"}, {"b"}}},
        TLinesCase{"LastLineWithoutItsEnd", "a\nb", {{"a"}, {"b"}}},
        TLinesCase{"EmptyLines", "\n\r\n\r", {{""}, {""}, {""}}},
        TLinesCase{"LineFeedThenCarriageReturnAreTwoEnds", "a\n\rb", {{"a"}, {""}, {"b"}}},
        TLinesCase{"CarriageReturnThenCarriageReturnLineFeed", "a\r\r\nb", {{"a"}, {""}, {"b"}}},
        TLinesCase{"NulAndControlBytesStayInTheLine",
                   std::string("a\0b\x1b[2J\n", 8),
                   {{std::string("a\0b\x1b[2J", 7)}}},
        TLinesCase{"LongestLineKeptWhole", LongestLine + "\n", {{LongestLine}}},
        TLinesCase{"LongerLineCutAndTheNextReadWhole",
                   LongestLine + "yz\r\nnext\n",
                   {{LongestLine, true}, {"next"}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// A stream buffer that hands out its text and then fails the test, or throws
// as a failed read does, when asked for more.
class TScriptedInput : public std::streambuf {
public:
    TScriptedInput(std::string text, int failure) : text_(std::move(text)), failure_(failure) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }
    int Underflows() const { return underflows_; }

protected:
    int_type underflow() override {
        ++underflows_;
        if (failure_ != 0) {
            throw TInputError(failure_);
        }
        return traits_type::eof();
    }

private:
    std::string text_;
    int failure_;
    int underflows_ = 0;
};

// An answer ended by CR alone is judged at once: nothing more is read to see
// whether an LF follows, which would wait for the learner's next line.
TEST(AnswerReader, ACarriageReturnEndsTheLineWithoutReadingOn) {
    TScriptedInput input("sodium chloride\r", 0);
    TAnswerReader reader(input);
    EXPECT_EQ(reader.Next(), "sodium chloride");
    EXPECT_EQ(input.Underflows(), 0);
}

// A stream buffer that yields a line of count bytes without any line end.
class TEndlessLine : public std::streambuf {
public:
    explicit TEndlessLine(std::size_t count) : left_(count), block_(4096, '\0') {}

protected:
    int_type underflow() override {
        if (left_ == 0) {
            return traits_type::eof();
        }
        const std::size_t size = std::min(left_, block_.size());
        left_ -= size;
        setg(block_.data(), block_.data(), block_.data() + size);
        return traits_type::to_int_type(block_.front());
    }

private:
    std::size_t left_;
    std::string block_;
};

TEST(AnswerReader, KeepsNoMoreThanTheBoundOfALineWithoutEnd) {
    TEndlessLine input(64 * LongestAnswer);
    TAnswerReader reader(input);
    const auto line = reader.Next();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->size(), LongestAnswer);
    EXPECT_TRUE(reader.LastWasCut());
    EXPECT_EQ(reader.Next(), std::nullopt);
}

class DrillInput : public testing::Test {
protected:
    void SetUp() override {
        folder_.Write("anions.txt", "* M\n" + Row("Na", "sodium", "+1") + "\n");
        folder_.Write("cations.txt", "* A\n" + Row("Cl", "chlor_ine", "-1") + "\n" +
                                         Row("Br", "brom_ine", "-1") + "\n");
    }

    TRun Drill(std::streambuf& input) const {
        std::istream in(&input);
        std::ostringstream out;
        std::ostringstream err;
        const int status =
            RunDrill({"--dir", folder_.Path().string(), "--seed", "5"}, in, out, err);
        return {status, out.str(), err.str()};
    }

    TTempFolder folder_;
};

TEST_F(DrillInput, AReadErrorEndsTheDrillAsAFailure) {
    TScriptedInput input("", EISDIR);
    const TRun run = Drill(input);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err, "saltwise-cli drill: cannot read the answers: Is a directory\n");
    EXPECT_EQ(run.Out.find("Questions"), std::string::npos) << "no score as if it had ended";
}

TEST_F(DrillInput, AReadErrorAfterAnAnswerKeepsItsEvaluation) {
    TScriptedInput input("sodium chloride\n", EIO);
    const TRun run = Drill(input);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err, "saltwise-cli drill: cannot read the answers: Input/output error\n");
    EXPECT_EQ(Lines(run.Out).back(), "Your answer: ");
}

// An over-long line is one answer, judged false; the line after it is the
// next answer.
TEST_F(DrillInput, AnOverLongLineIsOneFalseAnswer) {
    std::stringbuf blank("\n\n");
    const TRun probe = Drill(blank);
    std::string second;
    for (const std::string& line : Lines(probe.Out)) {
        if (line.starts_with("What is the name of ")) {
            second = line.ends_with("Cl") ? "sodium chloride" : "sodium bromide";
        }
    }
    ASSERT_FALSE(second.empty()) << probe.Out;

    std::stringbuf input(std::string(4 * LongestAnswer, 'x') + "\n" + second + "\n");
    const TRun run = Drill(input);
    EXPECT_EQ(run.Status, 0) << run.Err;
    std::vector<std::string> evaluations;
    for (const std::string& line : Lines(run.Out)) {
        if (line.starts_with("Your answer: ")) {
            evaluations.push_back(line.substr(13));
        }
    }
    ASSERT_EQ(evaluations.size(), 2u) << run.Out;
    EXPECT_TRUE(evaluations[0].starts_with("False! Correct is: ")) << evaluations[0];
    EXPECT_EQ(evaluations[1], "This is correct.");
}

// A correct answer followed by blanks past the bound is still one over-long
// line: judged false, whatever the judge makes of blanks.
TEST_F(DrillInput, ACorrectAnswerPaddedPastTheBoundIsFalse) {
    std::stringbuf blank("\n");
    const TRun probe = Drill(blank);
    const bool chloride = probe.Out.find("What is the name of NaCl\n") != std::string::npos;
    const std::string correct = chloride ? "sodium chloride" : "sodium bromide";

    std::stringbuf input(correct + std::string(LongestAnswer, ' ') + "\n");
    const TRun run = Drill(input);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("Your answer: False! Correct is: " + correct + "\n"), std::string::npos)
        << run.Out;
}

}  // namespace
}  // namespace saltwise::test
