// The page's model on a recording view: the same questions as saltwise-cli
// drill for a seed, catalogues opened from texts, the number of questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/commands.h"
#include "exercise/message_text.h"
#include "tests/support/command_run.h"
#include "tests/support/recording_view.h"
#include "tests/support/temp_folder.h"
#include "web/page_address.h"
#include "web/page_model.h"

namespace saltwise {
namespace {

using test::TRecordingView;

// Drives the page's model through a recording view and compares what it shows and returns with
// fixed texts, or with what the saltwise-cli commands print for the same input. A test builds a
// TPageModel, hands it catalogues as texts through LoadCatalogues, and works the exercise with
// Session().Press(); LoadCatalogues answers "" on success, so the later steps rest on that check.
// The two catalogues here are shared by many tests, and the counts expected further down follow
// from them: five positive ions, since Fe has two charges, and four negative ones, which make 20
// pairs.
const std::string PositiveIons =
    "* M metals\n"
    "Na        sodium         +1\n"
    "K         potassium      +1\n"
    "Fe        iron           +2+3\n"
    "NH4       ammonium       +1\n";
// These rows go in as cations.txt and PositiveIons as anions.txt, both in the folders written for
// the commands and in the texts given to the page. Keep the pairing the same on both sides, or the
// comparisons would be of different input. The group letters A and B are what the topics tests
// select by.
const std::string NegativeIons =
    "* A stem ions\n"
    "Cl        chlor_ine      -1\n"
    "O         ox_ygen        -2\n"
    "* B other ions\n"
    "SO4       sulfate        -2   1\n"
    "NO3       nitrate        -1\n";

// Keeps every question shown, as the drill prints them.
class TQuestionsView : public TRecordingView {
public:
    // The focus moves to the name entry when a name is asked for, so the compound is then on view
    // as Formula. The question is put together from the view's fields at that moment, which relies
    // on the session filling them before it moves the focus.
    void FocusUName() override {
        TRecordingView::FocusUName();
        Asked.push_back("What is the name of " + Formula);
    }
    void FocusUFormula() override {
        TRecordingView::FocusUFormula();
        Asked.push_back("What is the formula of " + Name);
    }
    // In the order asked, repeats included, so comparing it with the drill's lines also compares
    // the order.
    std::vector<std::string> Asked;
};

// The question lines of saltwise-cli drill answered with empty lines, with
// an exclusions file of these rules unless they are empty.
std::vector<std::string> DrillQuestions(const std::string& mode, const std::string& seed,
                                        const std::string& rules,
                                        const std::vector<std::string>& more = {}) {
    const test::TTempFolder folder;
    folder.Write("anions.txt", PositiveIons);
    folder.Write("cations.txt", NegativeIons);
    if (!rules.empty()) {
        folder.Write("exclusions.txt", rules);
    }
    // The 12 here has to agree with questions=12 in the links and with the number of empty lines
    // fed in below.
    TArgs args = {"--dir", folder.Path().string(), "--mode", mode, "--seed",
                  seed,    "--questions",          "12"};
    // Further options go in after the fixed ones, as {"--topics", "/B", "--balance"} from the
    // topics test.
    args.insert(args.end(), more.begin(), more.end());
    // Twelve line ends are twelve empty answers, one for each question that may be asked.
    const test::TRun run = test::RunCommand(RunDrill, args, std::string(12, '\n'));
    std::vector<std::string> asked;
    for (const std::string& line : test::Lines(run.Out)) {
        // rfind from position 0 matches just at the start of the line, so a line that holds these
        // words further on is not taken for a question.
        if (line.rfind("What is the ", 0) == 0) {
            asked.push_back(line);
        }
    }
    return asked;
}

// Also with exclusions, as the page loads the shipped ones: iron(II) and the
// nitrates left out leave 12 of the 16 pairs.
TEST(PageModel, ALinkAsksWhatSaltwiseCliDrillAsksForItsSeed) {
    // With the rules, four positive ions (Na, K, Fe+3, NH4) and three negative ones (Cl, O, SO4)
    // remain: 4 x 3 = 12 pairs, just enough for the 12 questions.
    for (const std::string rules : {"", "never Fe+2 with *\nnever * with NO3\n"}) {
        for (const std::string mode : {"name", "formula"}) {
            // The lowest seed, an ordinary one and the highest that 32 bits hold without a sign.
            for (const std::string seed : {"0", "1234", "4294967295"}) {
                SCOPED_TRACE(mode + " " + seed + " " + rules);
                TQuestionsView view;
                const TPageAddress link =
                    ReadPageAddress("#mode=" + mode + "&seed=" + seed + "&questions=12");
                ASSERT_EQ(link.Error, "");
                // 77 is none of the seeds in the links, so questions that match the drill's must
                // come from the link's seed and not from this argument.
                TPageModel session(view, link.Settings, 77);
                const TCatalogueText exclusions =
                    rules.empty() ? TCatalogueText{} : TCatalogueText{"exclusions.txt", rules};
                ASSERT_EQ(session.LoadCatalogues({"anions.txt", PositiveIons},
                                                 {"cations.txt", NegativeIons}, exclusions),
                          "");
                session.Session().Press();
                // The press before the loop asks the first question. Each turn then answers with
                // nothing typed and, if the exercise goes on, presses again for the next question.
                // The inner check matters after the last answer: without it the loop would press
                // once more on an exercise that has ended.
                while (session.Session().Exercise().QuestionEnabled()) {
                    session.Session().Press();
                    if (session.Session().Exercise().QuestionEnabled()) {
                        session.Session().Press();
                    }
                }
                EXPECT_EQ(view.Asked, DrillQuestions(mode, seed, rules));
                // Two empty lists would also be equal, so the number is checked on its own.
                EXPECT_EQ(view.Asked.size(), 12u);
                for (const std::string& asked : view.Asked) {
                    // In the mode "name" the questions show formulas, where the subscript three of
                    // the nitrate would give it away; in the mode "formula" they show names, where
                    // the other two searches apply. iron(III) stays allowed and does not match
                    // "iron(II) ".
                    EXPECT_TRUE(rules.empty() || (asked.find("NO\u2083") == std::string::npos &&
                                                  asked.find("nitrate") == std::string::npos &&
                                                  asked.find("iron(II) ") == std::string::npos))
                        << asked;
                }
            }
        }
    }
}

// A link with topics= (and balance=1) asks what saltwise-cli drill --topics
// (and --balance) asks, and a sheet made with the topics shows them and links
// to them.
TEST(PageModel, ALinkWithTopicsAsksWhatTheDrillWithTopicsAsks) {
    // Groups of anions.txt stand before the slash and groups of cations.txt after it, with commas
    // between several. A side left empty sets no limit: "/B" takes all five positive ions with SO4
    // and NO3.
    for (const std::string topics : {"/B", "M/", "/A", "M/A,B"}) {
        for (const bool balance : {false, true}) {
            for (const std::string seed : {"0", "99"}) {
                SCOPED_TRACE(topics + " " + seed + (balance ? " balanced" : ""));
                TQuestionsView view;
                const TPageAddress link =
                    ReadPageAddress("#mode=name&seed=" + seed + "&questions=12&topics=" + topics +
                                    (balance ? "&balance=1" : ""));
                ASSERT_EQ(link.Error, "");
                TPageModel page(view, link.Settings, 77);
                // Loaded as Shipped because the sheet made below needs a link, which a sheet from
                // opened catalogues does not get.
                ASSERT_EQ(
                    page.LoadCatalogues({"anions.txt", PositiveIons}, {"cations.txt", NegativeIons},
                                        {}, TCatalogueSource::Shipped),
                    "");
                // Comes after LoadCatalogues, since the topics are checked against the groups of
                // the loaded catalogues, and before the first press, so that the first question
                // already keeps to them.
                ASSERT_EQ(page.TakeLinkTopics(link.Topics, link.Balance), "");
                page.Session().Press();
                while (page.Session().Exercise().QuestionEnabled()) {
                    page.Session().Press();
                    if (page.Session().Exercise().QuestionEnabled()) {
                        page.Session().Press();
                    }
                }
                std::vector<std::string> more = {"--topics", topics};
                if (balance) {
                    more.push_back("--balance");
                }
                EXPECT_EQ(view.Asked, DrillQuestions("name", seed, "", more));
                // No fixed number here: "/B" and "/A" each leave 5 x 2 = 10 pairs, fewer than the
                // 12 questions asked for.
                EXPECT_FALSE(view.Asked.empty());

                // The request names no topics; the sheet takes them from the page, where
                // TakeLinkTopics put them.
                const TWebWorksheet sheet = page.Worksheet({"name", "5", seed, "Week 3"});
                ASSERT_EQ(sheet.Message, "");
                EXPECT_NE(sheet.Html.find("Topics"), std::string::npos);
                // The fragment has no leading # and ReadPageAddress reads it all the same, so the
                // link can be checked by a round trip.
                const TPageAddress back = ReadPageAddress(sheet.Fragment);
                EXPECT_TRUE(back.Topics) << sheet.Fragment;
                EXPECT_EQ(back.Balance, balance) << sheet.Fragment;
            }
        }
    }
    TRecordingView view;
    TPageModel page(view, {}, 1);
    ASSERT_EQ(page.LoadCatalogues({"anions.txt", PositiveIons}, {"cations.txt", NegativeIons}), "");
    // The message names the catalogue by the file name given to LoadCatalogues and lists the
    // groups it does have.
    EXPECT_EQ(page.TakeLinkTopics("X/", false),
              "topics 'X' is no group of anions.txt; its groups are M");
}

struct TBrokenCase {
    std::string PositiveIonsBytes;
    std::string NegativeIonsBytes;
    // The exact text LoadCatalogues has to return, with file name and line.
    std::string Failure;
    std::string ExclusionsBytes = {};  // none when empty
};

// GoogleTest finds PrintTo by the namespace of its argument, so it has to stay beside the struct.
// It names a case by its expected failure instead of dumping the bytes of the struct.
void PrintTo(const TBrokenCase& c, std::ostream* os) {
    *os << c.Failure;
}

class WebSessionBrokenTest : public ::testing::TestWithParam<TBrokenCase> {};

// A catalogue that cannot be read is named with its line, and the catalogues
// drilled before stay.
TEST_P(WebSessionBrokenTest, NamesTheFileAndLineAndKeepsTheCatalogues) {
    const TBrokenCase& c = GetParam();
    TRecordingView view;
    TPageModel session(view, {}, 1);
    // One positive and one negative ion make NaCl the one possible question, so any later question
    // tells which catalogues are in use.
    ASSERT_EQ(session.LoadCatalogues({"anions.txt", "* M\nNa        sodium         +1\n"},
                                     {"cations.txt", "* A\nCl        chlor_ine      -1\n"}),
              "");
    // Leaves a question open, so the failed load below has an exercise it could disturb.
    session.Session().Press();
    ASSERT_EQ(view.Caption, "Answer");
    const TCatalogueText exclusions = c.ExclusionsBytes.empty()
                                          ? TCatalogueText{}
                                          : TCatalogueText{"my-exclusions.txt", c.ExclusionsBytes};
    EXPECT_EQ(session.LoadCatalogues({"my-anions.txt", c.PositiveIonsBytes},
                                     {"my-cations.txt", c.NegativeIonsBytes}, exclusions),
              c.Failure);
    // The open question is still there after the failed load, with its caption and formula.
    EXPECT_EQ(view.Caption, "Answer");
    EXPECT_EQ(view.Formula, "NaCl");
    // Choosing a mode and pressing begins a new exercise. That it asks NaCl again shows that the
    // old catalogues are still the ones drawn from, and not just still on view.
    session.Session().ChooseMode(TQuestionType::FindName);
    session.Session().Press();
    EXPECT_EQ(view.Formula, "NaCl");
}

INSTANTIATE_TEST_SUITE_P(Catalogues, WebSessionBrokenTest,
                         ::testing::Values(
                             TBrokenCase{
                                 "* M\nNa        sodium         +1\nK         potassium      one\n",
                                 NegativeIons, "my-anions.txt:3: \"on\" is an invalid integer"},
                             TBrokenCase{PositiveIons, "* A\n\nCl        chlor_ine      -x\n",
                                         "my-cations.txt:3: \"-x\" is an invalid integer"},
                             TBrokenCase{PositiveIons, NegativeIons,
                                         "my-exclusions.txt:2: \"Br\" is no Symbol of cations.txt",
                                         "never Fe+2 with *\nnever Na with Br\n"}));

// What saltwise-cli check prints for a folder, with the files named without it.
std::string CheckedInFolder(const test::TTempFolder& folder) {
    std::string out = test::RunCommand(RunCheck, {"--dir", folder.Path().string()}).Out;
    const std::string prefix = folder.Path().string() + "/";
    // After the erase the rest of the text has moved up to at, so the next search starts from at
    // itself and not behind it.
    for (std::size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at)) {
        out.erase(at, prefix.size());
    }
    return out;
}

// The report under a failure is saltwise-cli check's for a folder of the same
// files: every finding, not only the first, and the summary line. The rules
// are checked only against catalogues the loaders can read.
TEST(PageModel, CheckReportIsWhatSaltwiseCliCheckPrints) {
    // The third line has no readable charge, so the loaders refuse this text and the rules cannot
    // be checked against it.
    const std::string unreadable =
        "* M\nNa        sodium         +1\nK         potassium      one\n";
    const std::string readable = "* M\nNa        sodium         +1\nK         potassium      +1\n";
    // The row of Br is reported as an error in both rounds, yet it does not keep the rules from
    // being checked in the second.
    const std::string negativeIons =
        "* A\nCl        chlor_ine      -1\nBr        bromide        -1\n";
    const std::string rules = "never Na with I\n# fine\nban K with Cl\n";
    for (const bool withRules : {false, true}) {
        SCOPED_TRACE(withRules);
        const std::string positiveIons = withRules ? readable : unreadable;
        const test::TTempFolder folder;
        folder.Write("anions.txt", positiveIons);
        folder.Write("cations.txt", negativeIons);
        if (withRules) {
            folder.Write("exclusions.txt", rules);
        }
        const TCatalogueText exclusions =
            withRules ? TCatalogueText{"exclusions.txt", rules} : TCatalogueText{};
        const std::string report =
            CheckReport({"anions.txt", positiveIons}, {"cations.txt", negativeIons}, exclusions);
        EXPECT_EQ(report, CheckedInFolder(folder));
        // Each expectation compares "found" with the round. Without rules, anions.txt:3 and
        // cations.txt:3 must both be there, which shows that the check goes on after the first
        // file's error.
        EXPECT_EQ(report.find("anions.txt:3: error: ") != std::string::npos, !withRules) << report;
        EXPECT_NE(report.find("cations.txt:3: error: "), std::string::npos) << report;
        EXPECT_EQ(report.find("exclusions.txt:1: error: ") != std::string::npos, withRules)
            << report;
        EXPECT_EQ(report.find("exclusions.txt:3: error: ") != std::string::npos, withRules)
            << report;
    }
    // Sound catalogues: only the summary.
    const test::TTempFolder folder;
    folder.Write("anions.txt", PositiveIons);
    folder.Write("cations.txt", NegativeIons);
    EXPECT_EQ(CheckReport({"anions.txt", PositiveIons}, {"cations.txt", NegativeIons}),
              CheckedInFolder(folder));
}

// A successful load drops the question on view and goes back to "Start", but keeps the question
// type. Each pair of texts holds one compound, so the question after the second load has to be
// potassium chloride, and sodium chloride would mean that the old catalogues were still in use.
TEST(PageModel, OpenedCataloguesStartAfreshInTheCurrentMode) {
    TRecordingView view;
    TExerciseSettings settings;
    settings.QuestionType = TQuestionType::FindFormula;
    TPageModel session(view, settings, 1);
    // The constructor already shows the mode of the settings, before any catalogue is loaded.
    EXPECT_EQ(view.ShownMode, TQuestionType::FindFormula);
    ASSERT_EQ(session.LoadCatalogues({"a.txt", "* M\nNa        sodium         +1\n"},
                                     {"c.txt", "* A\nCl        chlor_ine      -1\n"}),
              "");
    session.Session().Press();
    ASSERT_EQ(view.Caption, "Answer");
    ASSERT_EQ(session.LoadCatalogues({"a.txt", "* M\nK         potassium      +1\n"},
                                     {"c.txt", "* A\nCl        chlor_ine      -1\n"}),
              "");
    EXPECT_EQ(view.Caption, "Start");
    EXPECT_EQ(view.ShownMode, TQuestionType::FindFormula);
    // The name of the compound asked before must not stay on view beside the caption "Start".
    EXPECT_EQ(view.Name, "");
    session.Session().Press();
    EXPECT_EQ(view.Name, "potassium chloride");
}

// Under way from the first question asked to the end of the exercise, which
// is when following another address would lose it.
TEST(PageModel, AnExerciseIsUnderWayFromItsFirstQuestionToItsEnd) {
    TRecordingView view;
    TPageModel session(view, {}, 1);
    ASSERT_EQ(session.LoadCatalogues({"a.txt", PositiveIons}, {"c.txt", NegativeIons}), "");
    // LoadCatalogues was given no source here, and Opened is what it then takes.
    EXPECT_EQ(session.Source(), TCatalogueSource::Opened);
    EXPECT_FALSE(session.ExerciseUnderWay());
    session.Session().Press();
    EXPECT_TRUE(session.ExerciseUnderWay());
    // One press a turn is enough: it answers or asks in alternation, and the loop ends with the
    // answer to the last question.
    while (session.Session().Exercise().QuestionEnabled()) {
        session.Session().Press();
    }
    EXPECT_FALSE(session.ExerciseUnderWay());
    session.Session().ChooseMode(TQuestionType::FindName);
    EXPECT_FALSE(session.ExerciseUnderWay());
}

// The checkbox "Second try" is the session's, kept when catalogues are
// opened; the end's review begins with the weak spots, and "Practise weak
// spots" starts its round.
TEST(PageModel, SecondTryAndWeakSpots) {
    TRecordingView view;
    TPageModel page(view, {}, 1);
    // Set before the load, so the check after it shows that loading leaves the choice alone.
    page.Session().SetSecondTry(true);
    ASSERT_EQ(page.LoadCatalogues({"a.txt", "* M\nNa        sodium         +1\n"},
                                  {"c.txt", "* A\nCl        chlor_ine      -1\n"}),
              "");
    EXPECT_TRUE(page.Session().SecondTry());
    page.Session().Press();
    // The right words in the wrong order, which is what the review later counts as "word order".
    view.UName = "chloride sodium";
    page.Session().Press();
    EXPECT_EQ(view.Eval, "Not right yet: try once more.");
    EXPECT_EQ(view.Caption, "Answer again");
    EXPECT_TRUE(page.ExerciseUnderWay());
    // The entry is left as it was, so the second try is wrong too and settles the question.
    page.Session().Press();
    EXPECT_EQ(view.Eval, "False! Correct is: sodium chloride");
    ASSERT_EQ(view.Messages.size(), 1u);
    // Two wrong tries at one question count once. Only the start of the text is compared, as the
    // rest of the review may follow.
    EXPECT_EQ(view.Messages[0].Detail.rfind("Weak spots:\nword order: 1\n", 0), 0u)
        << view.Messages[0].Detail;
    EXPECT_TRUE(view.PractiseEnabled);
    // One compound was missed, so the round has one question.
    page.Session().PractiseWeakSpots();
    EXPECT_EQ(view.Formula, "NaCl");
    EXPECT_EQ(view.Status, "Question 1 of 1");
}

struct TQuestionsCase {
    std::string Entry;
    std::string Setting;  // the box's default afterwards
    std::string Error;
};

void PrintTo(const TQuestionsCase& c, std::ostream* os) {
    *os << '"' << c.Entry << '"';
}

class PageModelQuestionsTest : public ::testing::TestWithParam<TQuestionsCase> {};

// Each case has a fresh model whose number is 20, so a 20 afterwards means that the entry changed
// nothing.
TEST_P(PageModelQuestionsTest, StoresTheEntryAsTheWindowDoes) {
    const TQuestionsCase& c = GetParam();
    TRecordingView view;
    TPageModel session(view, {}, 1);
    EXPECT_EQ(session.Session().QuestionsEntryDefault(), "20");
    EXPECT_EQ(session.Session().EnterQuestions(c.Entry), c.Error);
    EXPECT_EQ(session.Session().QuestionsEntryDefault(), c.Setting);
}

// An empty entry keeps the 20, numbers below 10 become 10, and 11 is taken as it is. Blanks and
// tabs are allowed before the number but not after it: " \t12" gives 12, while "12 " is refused. A
// refused entry leaves the setting alone.
INSTANTIATE_TEST_SUITE_P(
    Entries, PageModelQuestionsTest,
    ::testing::Values(TQuestionsCase{"", "20", ""}, TQuestionsCase{"5", "10", ""},
                      TQuestionsCase{"-3", "10", ""}, TQuestionsCase{"11", "11", ""},
                      TQuestionsCase{" \t12", "12", ""},
                      TQuestionsCase{"12 ", "20", "\"12 \" is an invalid integer"},
                      TQuestionsCase{"twelve", "20", "\"twelve\" is an invalid integer"},
                      TQuestionsCase{"1e2", "20", "\"1e2\" is an invalid integer"}));

// The least number holds for links as well: 3 becomes 10, as a 5 typed into the box does.
TEST(PageModel, ALinksNumberOfQuestionsIsTheSetting) {
    TRecordingView view;
    TPageModel session(view, ReadPageAddress("#questions=3").Settings, 1);
    EXPECT_EQ(session.Session().QuestionsEntryDefault(), "10");
}

// The sheet of the box's entries is the worksheet saltwise-cli prints for the
// same catalogues, exclusions and request, and its link, read back by the
// page, asks the sheet's questions in the sheet's order, for a seed above
// 2^31 as for any other.
TEST(PageModel, WorksheetIsTheSheetOfTheEntriesAndItsLinkAsksItsQuestions) {
    const std::string rules = "never Fe+2 with *\n";
    for (const std::string mode : {"name", "formula"}) {
        SCOPED_TRACE(mode);
        TRecordingView view;
        TPageModel session(view, {}, 1);
        ASSERT_EQ(
            session.LoadCatalogues({"anions.txt", PositiveIons}, {"cations.txt", NegativeIons},
                                   {"exclusions.txt", rules}, TCatalogueSource::Shipped),
            "");
        // The rule takes Fe+2 out of its pairs with the four negative ions: 20 - 4 = 16.
        EXPECT_EQ(session.Session().MostWorksheetQuestions(), 16);
        EXPECT_EQ(session.Session().WorksheetQuestionsEntryDefault(), 16);
        // 3000000000 lies above 2147483647 and below 4294967295, so a step that held the seed as a
        // signed 32-bit number would spoil it. The title has angle brackets so that the comparison
        // of the HTML also covers how they are written.
        const TWebWorksheet sheet = session.Worksheet({mode, "12", "3000000000", "Lesson <3>"});
        ASSERT_EQ(sheet.Message, "");
        EXPECT_EQ(sheet.About, "12 questions, seed 3000000000");
        EXPECT_EQ(sheet.Notice, "");
        EXPECT_EQ(sheet.NoLink, "");
        EXPECT_EQ(sheet.LinkNote, "");
        EXPECT_EQ(sheet.FileName, "worksheet-3000000000.html");

        const test::TTempFolder folder;
        folder.Write("anions.txt", PositiveIons);
        folder.Write("cations.txt", NegativeIons);
        folder.Write("exclusions.txt", rules);
        const test::TRun printed = test::RunCommand(
            RunWorksheet, {"--dir", folder.Path().string(), "--mode", mode, "--questions", "12",
                           "--seed", "3000000000", "--title", "Lesson <3>", "--format", "html"});
        EXPECT_EQ(sheet.Html, printed.Out);

        // The title is not part of the link.
        EXPECT_EQ(sheet.Fragment, "seed=3000000000&mode=" + mode + "&questions=12");
        TQuestionsView linked;
        // Built with 77, so the learner's questions can match the sheet only through the seed in
        // the link.
        TPageModel learner(linked, ReadPageAddress(sheet.Fragment).Settings, 77);
        ASSERT_EQ(
            learner.LoadCatalogues({"anions.txt", PositiveIons}, {"cations.txt", NegativeIons},
                                   {"exclusions.txt", rules}, TCatalogueSource::Shipped),
            "");
        // Each turn asks a question and then answers it. The assertion between the two presses
        // ends the test if the exercise stops before 12 questions, where the loop would otherwise
        // press on past its end.
        while (linked.Asked.size() < 12) {
            learner.Session().Press();
            ASSERT_TRUE(learner.Session().Exercise().QuestionEnabled());
            learner.Session().Press();
        }
        // Without --format the command prints plain text, in which the questions can be looked for
        // line by line.
        const std::string printedSheet =
            test::RunCommand(RunWorksheet, {"--dir", folder.Path().string(), "--mode", mode,
                                            "--questions", "12", "--seed", "3000000000"})
                .Out;
        for (std::size_t i = 0; i < linked.Asked.size(); ++i) {
            // Cuts off the words up to the first " of ", four characters long: "What is the name
            // of NaCl" leaves "NaCl".
            const std::string shown = linked.Asked[i].substr(linked.Asked[i].find(" of ") + 4);
            // The blanks behind keep a compound from matching the beginning of a longer one, and
            // the line end put before it in the search keeps "1. " from matching inside "11. ".
            const std::string line = std::to_string(i + 1) + ". " + shown + "   ";
            EXPECT_NE(printedSheet.find("\n" + line), std::string::npos) << line;
        }
    }
}

// A sheet of fewer questions than an exercise asks at least says in its link
// box that the link's exercise goes on past the sheet.
TEST(PageModel, AShortSheetsLinkSaysTheExerciseGoesOn) {
    TRecordingView view;
    TPageModel session(view, {}, 1);
    ASSERT_EQ(session.LoadCatalogues({"anions.txt", PositiveIons}, {"cations.txt", NegativeIons},
                                     {}, TCatalogueSource::Shipped),
              "");
    // The fragment still says 5; it is the exercise that raises it to 10, which is why the note is
    // needed.
    const TWebWorksheet sheet = session.Worksheet({"name", "5", "7", "t"});
    EXPECT_EQ(sheet.Fragment, "seed=7&mode=name&questions=5");
    EXPECT_EQ(sheet.LinkNote,
              "The link's exercise asks at least 10 questions: it goes on past the sheet's last "
              "question, 5.");
    // Ten is the limit itself, where sheet and exercise are equally long.
    EXPECT_EQ(session.Worksheet({"name", "10", "7", "t"}).LinkNote, "");
}

// A sheet has no link when the page could not give the same exercise: for
// catalogues opened on the device, and for a mixed sheet.
TEST(PageModel, WorksheetHasNoLinkTheClassCouldNotFollow) {
    TRecordingView view;
    TPageModel session(view, {}, 1);
    // No source is given, so the catalogues count as opened on the device. The sheet is still
    // made, and just its link is left out, with the reason in NoLink.
    ASSERT_EQ(session.LoadCatalogues({"anions.txt", PositiveIons}, {"cations.txt", NegativeIons}),
              "");
    TWebWorksheet sheet = session.Worksheet({"name", "10", "1", ""});
    ASSERT_EQ(sheet.Message, "");
    EXPECT_EQ(sheet.Fragment, "");
    EXPECT_EQ(sheet.NoLink,
              "A link to the page drills its own catalogues, not those opened on this device.");

    // Loaded again as Shipped, so that the mixed mode is the one reason left for having no link.
    ASSERT_EQ(session.LoadCatalogues({"anions.txt", PositiveIons}, {"cations.txt", NegativeIons},
                                     {}, TCatalogueSource::Shipped),
              "");
    sheet = session.Worksheet({"mixed", "10", "1", ""});
    ASSERT_EQ(sheet.Message, "");
    EXPECT_EQ(sheet.Fragment, "");
    EXPECT_EQ(sheet.NoLink, "A mixed sheet has no exercise of its own on the page.");
}

// No sheet: a wrong entry, or exclusions that leave no compound; the exercise
// on view is not touched.
TEST(PageModel, WorksheetWithoutQuestionsSaysWhy) {
    TRecordingView view;
    TPageModel session(view, {}, 1);
    // Rules that exclude each pair are no loading error; the lack of compounds shows when a sheet
    // is asked for.
    ASSERT_EQ(session.LoadCatalogues({"anions.txt", PositiveIons}, {"cations.txt", NegativeIons},
                                     {"exclusions.txt", "never * with *\n"}),
              "");
    EXPECT_EQ(session.Session().MostWorksheetQuestions(), 0);
    // The default stays at 1 though 0 compounds are left, so a request for 1 passes the range
    // check and gets the real reason, while 2 is turned down by the range.
    EXPECT_EQ(session.Session().WorksheetQuestionsEntryDefault(), 1);
    EXPECT_EQ(session.Worksheet({"name", "1", "1", ""}).Message, NoCompoundsText);
    EXPECT_EQ(session.Worksheet({"name", "2", "1", ""}).Message,
              "Number of questions: 2 is not from 1 to 1");
    EXPECT_EQ(view.Caption, "Start");
}

// The stop is added just where the message does not end with one already.
TEST(PageModel, MessagesEndWithOneFullStop) {
    EXPECT_EQ(WithFullStop("anions.txt:3: \"x\" is an invalid integer"),
              "anions.txt:3: \"x\" is an invalid integer.");
    EXPECT_EQ(WithFullStop("File not found."), "File not found.");
}

}  // namespace
}  // namespace saltwise
