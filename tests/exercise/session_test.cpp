// The session every face holds: how it loads a folder and opened files, why
// there is nothing to ask, the number-of-questions entry and its sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/catalogue_check.h"
#include "exercise/session.h"
#include "tests/exercise/fixtures.h"
#include "tests/support/catalogue_rows.h"
#include "tests/support/many_kinds.h"
#include "tests/support/recording_view.h"
#include "tests/support/temp_folder.h"

namespace saltwise {
namespace {

// Two positive and two negative ions make 2 * 2 = 4 pairs, the number most tests below start from.
// Iron's two charges do not add pairs.
const std::string PositiveLines =
    test::Row("Na", "sodium", "+1") + "\n" + test::Row("Fe", "iron", "+2+3") + "\n";
const std::string NegativeLines = test::NegativeIonRow("Cl", "chlor_ine", "-1", "") + "\n" +
                                  test::NegativeIonRow("OH", "hydroxide", "-1", "") + "\n";

// The contents of the three files and what should come of loading them. The word "good" stands for
// that file's sound lines, and other text is written to the file as it is. Failed lists the files
// in the order in which their failures are reported.
struct TFolderCase {
    const char* Name;
    const char* PositiveIons;  // nullptr: the file is missing
    const char* NegativeIons;
    const char* Exclusions;
    std::vector<TCatalogueFile> Failed;
    std::size_t PositiveDrilled;
    std::size_t NegativeDrilled;
    uint64_t Pairs;
};

void PrintTo(const TFolderCase& c, std::ostream* out) {
    *out << c.Name;
}

class SessionFolderTest : public testing::TestWithParam<TFolderCase> {};

// The files are taken in order up to the first failure; the failures are all
// reported, each with its file.
TEST_P(SessionFolderTest, TakesTheFilesReadBeforeTheFirstFailure) {
    const TFolderCase& c = GetParam();
    test::TTempFolder folder;
    // Writes nothing for a null pointer, so the file really is missing from the folder, which
    // differs from an empty file.
    const auto write = [&folder](const char* name, const char* bytes, const std::string& good) {
        if (bytes != nullptr) {
            folder.Write(name, std::string(bytes) == "good" ? good : std::string(bytes));
        }
    };
    // LoadFolder takes the positive ions from anions.txt and the negative ones from cations.txt.
    // Swapping these names would put each list in the wrong place and break the counts below.
    write("anions.txt", c.PositiveIons, PositiveLines);
    write("cations.txt", c.NegativeIons, NegativeLines);
    write("exclusions.txt", c.Exclusions, "never Na with OH\n");

    // The view is declared first so that it outlives the session built on it.
    test::TRecordingView view;
    TSession session(view);
    const std::vector<TLoadFailure> failures = session.LoadFolder(folder.Path().string());
    std::vector<TCatalogueFile> failed;
    for (const TLoadFailure& failure : failures) {
        failed.push_back(failure.File);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // text begins with the folder's path.
        EXPECT_EQ(failure.Text.rfind(folder.Path().string(), 0), 0u) << failure.Text;
    }
    EXPECT_EQ(failed, c.Failed);
    EXPECT_EQ(session.State().PositiveIons().size(), c.PositiveDrilled);
    EXPECT_EQ(session.State().NegativeIons().size(), c.NegativeDrilled);
    EXPECT_EQ(session.Exercise().PairCount(), c.Pairs);
}

using enum TCatalogueFile;
// With all files good, the rule against Na with OH leaves 4 - 1 = 3 pairs. A missing exclusions
// file is no failure, while a broken one is reported; both leave 4 pairs. A failure in the
// positive ions also keeps the sound negative ions from being taken, although only the broken file
// is reported.
INSTANTIATE_TEST_SUITE_P(
    Folders, SessionFolderTest,
    testing::Values(
        TFolderCase{"AllGood", "good", "good", "good", {}, 2, 2, 3},
        TFolderCase{"NoExclusionsFile", "good", "good", nullptr, {}, 2, 2, 4},
        TFolderCase{
            "BrokenExclusions", "good", "good", "never Xx with Cl\n", {Exclusions}, 2, 2, 4},
        TFolderCase{"NegativeIonsMissing", "good", nullptr, "good", {NegativeIons}, 2, 0, 0},
        TFolderCase{
            "PositiveIonsBroken", "Na        sodium\n", "good", "good", {PositiveIons}, 0, 0, 0},
        TFolderCase{
            "BothMissing", nullptr, nullptr, nullptr, {PositiveIons, NegativeIons}, 0, 0, 0}),
    [](const auto& param) { return std::string(param.param.Name); });

// Opened files replace the drilled ones only when every one of them is read.
TEST(Session, OpenedFilesReplaceTheDrilledOnesWholeOrNotAtAll) {
    test::TRecordingView view;
    TSession session(view);
    // The kind of question is set before any file is loaded, so that the last check can show that
    // neither the successful load nor the failed one resets it.
    session.Begin(TExerciseSettings{TQuestionType::FindFormula, 10, 7u}, 0);
    ASSERT_EQ(session.LoadTexts({"anions.txt", PositiveLines}, {"cations.txt", NegativeLines}),
              std::nullopt);
    EXPECT_EQ(session.Exercise().PairCount(), 4u);

    // The first two files can be read and only the rule is wrong, as it names an unknown ion. A
    // session that took over each file as it was read would now hold potassium.
    const auto failure =
        session.LoadTexts({"a.txt", test::Row("K", "potassium", "+1") + "\n"},
                          {"c.txt", NegativeLines}, {"x.txt", "never Q with Cl\n"});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->File, TCatalogueFile::Exclusions);
    // The message starts with the file's name as given and the number of the faulty line.
    EXPECT_EQ(failure->Text.rfind("x.txt:1: ", 0), 0u) << failure->Text;
    EXPECT_EQ(session.State().PositiveIons().size(), 2u);
    EXPECT_EQ(session.State().PositiveIons()[0].Symbol, "Na");
    // The kind of question stays as it was chosen.
    EXPECT_EQ(session.State().QuestionType, TQuestionType::FindFormula);
}

TEST(Session, SaysWhyThereIsNothingToAsk) {
    test::TRecordingView view;
    TSession session(view);
    EXPECT_EQ(session.NothingToAsk(), NoIonsText);
    // LoadTexts returns a failure or nothing, so false means success. The rule forbids every pair:
    // the ions are there but no compound is left, and the reason changes from the one given before
    // loading.
    ASSERT_FALSE(session.LoadTexts({"anions.txt", PositiveLines}, {"cations.txt", NegativeLines},
                                   {"exclusions.txt", "never * with *\n"}));
    EXPECT_EQ(session.NothingToAsk(), NoCompoundsText);
    // A sheet that can't be filled comes back empty with the same reason, without an error.
    const TSheetResult sheet = session.Worksheet({TWorksheetMode::FindName, 5, 1, "t"});
    EXPECT_TRUE(sheet.Sheet.Questions.empty());
    EXPECT_EQ(sheet.NothingToAsk, NoCompoundsText);

    session.Begin({}, 1);
    // In the exercise the reason reaches the user as a message through the view, and no question
    // is counted.
    session.Press();
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Text, NoCompoundsText);
    EXPECT_EQ(session.State().QuestionsAsked, 0);
}

struct TTooManyCase {
    test::TManyKinds Kinds;
    std::string Problem;
};

// Takes one oversized set of rules through all three ways in. The function returns void because
// the fatal ASSERT macros need that; they leave only this function, so the caller still goes on to
// its next case.
void RefusesTooManyKinds(const test::TManyKinds& kinds, const std::string& problem) {
    test::TRecordingView view;
    TSession session(view);
    // A small sound catalogue is loaded first, so that the checks after the refusal can tell
    // whether it was kept.
    ASSERT_FALSE(session.LoadTexts({"anions.txt", PositiveLines}, {"cations.txt", NegativeLines}));
    const std::optional<TLoadFailure> opened =
        session.LoadTexts({"p.txt", kinds.PositiveIons}, {"n.txt", kinds.NegativeIons},
                          {"rules.txt", kinds.Exclusions});
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->File, TCatalogueFile::Exclusions);
    EXPECT_EQ(opened->Text, "rules.txt: " + problem);
    EXPECT_EQ(session.State().PositiveIons().size(), 2u);  // nothing changed
    EXPECT_EQ(session.Exercise().PairCount(), 4u);

    const test::TTempFolder folder;
    folder.Write("anions.txt", kinds.PositiveIons);
    folder.Write("cations.txt", kinds.NegativeIons);
    const std::string exclusionsPath = folder.Write("exclusions.txt", kinds.Exclusions);
    // A folder load treats the refusal differently from opened files: it takes the new ions and
    // drops only the rules, so every one of the 4100 * 4100 = 16810000 pairs may be asked.
    const std::vector<TLoadFailure> loaded = session.LoadFolder(folder.Path().string());
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].File, TCatalogueFile::Exclusions);
    EXPECT_EQ(loaded[0].Text, exclusionsPath + ": " + problem);
    EXPECT_TRUE(session.Rules().empty());  // drilled without the rules
    EXPECT_EQ(session.Exercise().PairCount(), uint64_t{4100} * 4100);

    // Makes a reader that gives back the bytes when called. The inner function holds its own copy,
    // so it does not depend on the argument still being there.
    const auto read = [](const std::string& bytes) { return [bytes] { return bytes; }; };
    const TCheckOutcome checked = CheckCatalogues(
        {"anions.txt", read(kinds.PositiveIons)}, {"cations.txt", read(kinds.NegativeIons)},
        {"exclusions.txt", [&]() -> std::optional<std::string> { return kinds.Exclusions; }});
    EXPECT_EQ(checked.Status, TCheckStatus::Broken);
    // The problem may stand anywhere in the report, so it is searched for. A failing case prints
    // only the first 2000 characters.
    EXPECT_NE(checked.Report.find("exclusions.txt: error: " + problem), std::string::npos)
        << checked.Report.substr(0, 2000);
}

// Rules with "*" that tell 4,100 ions a side apart need 4,100 * 4,100 pairs
// of wildcard kinds, more than the table holds; a rule that names 4,100 ions
// a side, each told apart by a rule of its own, names more pairs than the
// draw works out one by one. They are
// refused by a message naming the file, in the exercise, the folder's load
// and the check alike.
TEST(Session, RefusesRulesThatTellApartTooManyKinds) {
    // The limit of 16777216 is 4096 * 4096, so 4100 kinds a side lie just above it. The second
    // case counts 16814100 pairs, which is 4100 * 4100 + 4100.
    for (const TTooManyCase& c : {
             TTooManyCase{test::ManyWildcardKinds(4100),
                          "the rules with \"*\" tell apart 4100 kinds of positive ion and 4100 "
                          "kinds of negative ion, more than the 16777216 pairs of kinds the "
                          "program can hold: write fewer rules with \"*\" on one side"},
             TTooManyCase{test::OneRuleOfManyIons(4100),
                          "the rules name 16814100 pairs of kinds of ions on both sides, more "
                          "than the 16777216 the program can hold: name fewer ions on both "
                          "sides of one rule, or use \"*\""},
         }) {
        // Adds the case's problem to any failure reported from inside the helper, where the line
        // number alone would not tell the two cases apart.
        SCOPED_TRACE(c.Problem);
        RefusesTooManyKinds(c.Kinds, c.Problem);
    }
}

TEST(Session, SheetsAskWhatTheExerciseAsksAndSayWhenTheyAreCut) {
    test::TRecordingView view;
    TSession session(view);
    ASSERT_FALSE(session.LoadTexts({"anions.txt", PositiveLines}, {"cations.txt", NegativeLines},
                                   {"exclusions.txt", "never Na with OH\n"}));
    // Four pairs less the forbidden one leave three questions, and the default of the entry is
    // held to that number too.
    EXPECT_EQ(session.MostWorksheetQuestions(), 3);
    EXPECT_EQ(session.WorksheetQuestionsEntryDefault(), 3);
    // Asking for more than there is gives a shorter sheet and a text with both numbers. The sheet
    // is still usable, so the reason for having nothing to ask stays empty.
    const TSheetResult cut = session.Worksheet({TWorksheetMode::FindName, 5, 1, "t"});
    EXPECT_EQ(cut.Sheet.Questions.size(), 3u);
    EXPECT_EQ(cut.NothingToAsk, "");
    EXPECT_EQ(cut.Cut, "the catalogues give 3 questions, not 5; the sheet has 3");
    const TSheetResult whole = session.Worksheet({TWorksheetMode::FindName, 2, 1, "t"});
    EXPECT_EQ(whole.Sheet.Questions.size(), 2u);
    EXPECT_EQ(whole.Cut, "");
}

// Each step builds on the setting left by the one before, so their order matters. EnterQuestions
// returns an empty text when the entry is accepted and the error message otherwise.
TEST(Session, TheQuestionsEntryKeepsTheIntegerConversion) {
    test::TRecordingView view;
    TSession session(view);
    EXPECT_EQ(session.QuestionsEntryDefault(), "20");
    EXPECT_EQ(session.EnterQuestions("$10"), "");
    EXPECT_EQ(session.QuestionsEntryDefault(), "16");
    // Too small a number is accepted without a message and raised: 3 becomes 10.
    EXPECT_EQ(session.EnterQuestions("3"), "");
    EXPECT_EQ(session.QuestionsEntryDefault(), "10");
    EXPECT_EQ(session.EnterQuestions(""), "");
    EXPECT_EQ(session.QuestionsEntryDefault(), "10");
    // A refused entry leaves the setting as it was, so the default offered next is still 10.
    EXPECT_EQ(session.EnterQuestions("ten"), "\"ten\" is an invalid integer");
    EXPECT_EQ(session.QuestionsEntryDefault(), "10");
}

}  // namespace
}  // namespace saltwise
