// A child program for the tests of Abort: it opens the window in the current
// folder and presses Abort on the first error box. Its mode, the only
// argument, says where the error comes from: "catalogue" (the window's
// creation, in a folder with a broken catalogue) or "questions" (the entry
// twelve in the number-of-questions box). It prints what it reached; Abort
// must end it before "survived".
#include <QAction>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "tests/support/modal.h"
#include "window/application.h"
#include "window/compounds.h"

int main(int argc, char** argv) {
    saltwise::TApplication application(argc, argv);
    const bool fromQuestions = argc > 1 && std::strcmp(argv[1], "questions") == 0;
    saltwise::test::TModalAnswers answers;
    saltwise::test::TInputSeen input;
    saltwise::test::TBoxSeen error;
    if (fromQuestions) {
        answers.Then(saltwise::test::AnswerInput(&input, QStringLiteral("twelve")));
    }
    answers.Then([&error](QWidget* box) {
        std::printf("error box shown\n");
        saltwise::test::AnswerBox(&error, saltwise::test::TLeave::Abort)(box);
    });
    std::printf("started\n");
    saltwise::TfCompounds fCompounds;
    fCompounds.show();
    if (fromQuestions) {
        fCompounds.findChild<QAction*>(QStringLiteral("mOptionsQuestions"))->trigger();
    }
    std::printf("survived\n");
    return 0;
}
