// The window tests' fixture: a small pair of catalogues in a temporary working
// folder, what the window must show and accept for each of their compounds,
// the window opened on them, and the checks and steps the window tests share.
#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "window/application.h"
#include "window/compounds.h"

namespace saltwise::test {

// One compound of the fixture catalogues.
struct TCompound {
    QString Formula;       // plain digits, as typed
    QString ShownFormula;  // with subscript digits, as shown
    QString Name;
};

// Five positive ions of charge +1 and five negative ions (four halides and
// sulfate): 25 pairs, each with its own formula and name, none with an
// alternate name.
std::string FixturePositiveIons();
std::string FixtureNegativeIons();

// Every compound of the fixture, by shown formula and by name.
const std::map<QString, TCompound>& CompoundsByShownFormula();
const std::map<QString, TCompound>& CompoundsByName();

// The digits of a typed formula as subscripts.
QString WithSubscripts(const QString& formula);

// A temporary folder made the current working folder for as long as it lives;
// the previous working folder is restored afterwards.
class TWorkFolder {
public:
    TWorkFolder();
    ~TWorkFolder();
    TWorkFolder(const TWorkFolder&) = delete;
    TWorkFolder& operator=(const TWorkFolder&) = delete;

    // Writes a file into the folder.
    void Write(const QString& fileName, const std::string& bytes) const;
    // Writes the fixture catalogues.
    void WriteFixture() const;
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

// The window created in a working folder of the fixture catalogues, shown and
// active. A window that does not come up fails the running test function.
class TFixtureWindow {
public:
    TFixtureWindow();
    ~TFixtureWindow();
    TFixtureWindow(const TFixtureWindow&) = delete;
    TFixtureWindow& operator=(const TFixtureWindow&) = delete;

    TfCompounds& Window() const { return *window_; }
    const TWorkFolder& Folder() const { return folder_; }

private:
    TWorkFolder folder_;
    std::unique_ptr<TfCompounds> window_;
};

// Base of the QtTest objects whose every test function starts on a fresh
// fixture window.
class TWindowFixture : public QObject {
    Q_OBJECT

protected:
    // The window of the running test function.
    TfCompounds& Window() const { return opened_->Window(); }
    // Its working folder.
    const TWorkFolder& Folder() const { return opened_->Folder(); }

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<TFixtureWindow> opened_;
};

// Verifies that the window shows the controls of one kind of question and
// hides those of the other.
void VerifyModeControls(const QWidget& window, TQuestionType questionType);

// Triggers the window's menu action of the given object name, as a click on
// the menu item does.
void TriggerAction(const QWidget& window, const char* name);

// Runs the QtTest object T under the program's own application object.
template <typename T>
int RunWindowTest(int argc, char** argv) {
    TApplication application(argc, argv);
    T test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace saltwise::test
