// A small pair of catalogues in a temporary working folder, and what the
// window must show and accept for each of their compounds.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <string>

#include "compounds/application.h"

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
std::string FixtureAnions();
std::string FixtureCations();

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
