// The way to the first question on the shipped catalogues of data/, as the
// window, saltwise-cli drill and the page go it: the session loads the files'
// bytes (TSession::LoadTexts), the first press starts the exercise and shows
// its first question, the second judges an empty answer. Each phase is timed
// on a fresh session, and the median of the runs is printed per phase.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue_set.h"
#include "exercise/session.h"
#include "exercise/settings.h"
#include "exercise/silent_view.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int Runs = 101;

// The bytes of a file of the data folder, under its file name.
saltwise::TCatalogueText ReadDataFile(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(2);
    }
    return {path, bytes.str()};
}

double Microseconds(TClock::time_point from, TClock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    using namespace saltwise;
    const std::string folder = argc > 1 ? argv[1] : SALTWISE_DATA_FOLDER;
    const TCatalogueText positiveIons = ReadDataFile(folder, "anions.txt");
    const TCatalogueText negativeIons = ReadDataFile(folder, "cations.txt");
    const TCatalogueText exclusions = ReadDataFile(folder, "exclusions.txt");
    const TCatalogueText names = ReadDataFile(folder, "names.txt");

    std::vector<double> load;
    std::vector<double> firstQuestion;
    std::vector<double> firstAnswer;
    std::vector<double> toQuestion;
    for (int run = 0; run < Runs; ++run) {
        TSilentView view;
        TSession session(view);
        TExerciseSettings settings;
        settings.Seed = static_cast<uint32_t>(run);
        session.Begin(settings, 0);
        const TClock::time_point start = TClock::now();
        if (session.LoadTexts(positiveIons, negativeIons, exclusions, names)) {
            std::fprintf(stderr, "the shipped catalogues did not load\n");
            return 2;
        }
        const TClock::time_point loaded = TClock::now();
        session.Press();
        const TClock::time_point asked = TClock::now();
        session.Press();
        const TClock::time_point judged = TClock::now();
        if (session.State().QuestionsAsked != 1 || session.State().Formula.empty()) {
            std::fprintf(stderr, "no question was asked\n");
            return 2;
        }
        load.push_back(Microseconds(start, loaded));
        firstQuestion.push_back(Microseconds(loaded, asked));
        firstAnswer.push_back(Microseconds(asked, judged));
        toQuestion.push_back(Microseconds(start, asked));
    }
    std::printf("first question on %s (median of %d fresh sessions):\n", folder.c_str(), Runs);
    std::printf("  load (LoadTexts)                 %9.1f us\n", Median(load));
    std::printf("  first press (question shown)     %9.1f us\n", Median(firstQuestion));
    std::printf("  load to first question           %9.1f us\n", Median(toQuestion));
    std::printf("  second press (empty answer)      %9.1f us\n", Median(firstAnswer));
    return 0;
}
