/*
 * Builds the fixture catalogues and the compounds expected from them out of the same ion tables,
 * then opens a window on those files. The metals and halides are shared by both sides, but sulfate
 * is spelled out in AllCompounds and again in FixtureNegativeIons, so a change to it belongs in
 * both. A test function starts with init, which enters a temporary folder, writes the two files
 * and only then creates the window. cleanup undoes this in reverse. The working folder is state of
 * the whole process, so two such fixtures should not overlap out of order.
 */
#include "tests/support/window_fixture.h"

#include <QAction>
#include <QFile>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/support/catalogue_rows.h"

namespace saltwise::test {

namespace {

struct TIon {
    const char* Symbol;
    const char* Name;
};

const std::vector<TIon> PositiveIonsText = {
    {"Na", "sodium"}, {"K", "potassium"}, {"Li", "lithium"}, {"Cs", "caesium"}, {"Rb", "rubidium"}};
// The underscore marks where the stem ends. The catalogue gets the name with its underscore, while
// AllCompounds cuts it there to form the compound's name.
const std::vector<TIon> Halides = {
    {"Cl", "chlor_ine"}, {"Br", "brom_ine"}, {"I", "iod_ine"}, {"F", "fluor_ine"}};

std::vector<TCompound> AllCompounds() {
    std::vector<TCompound> compounds;
    for (const TIon& positive : PositiveIonsText) {
        const QString symbol = QString::fromLatin1(positive.Symbol);
        const QString name = QString::fromLatin1(positive.Name);
        for (const TIon& halide : Halides) {
            // Takes what stands before the first underscore: "chlor_ine" gives "chlor", and with
            // "ide" added the compound is "sodium chloride".
            const QString stem = QString::fromLatin1(halide.Name).section(QLatin1Char('_'), 0, 0);
            const QString formula = symbol + QString::fromLatin1(halide.Symbol);
            compounds.push_back({formula, formula, name + QStringLiteral(" ") + stem + "ide"});
        }
        // Sulfate's charge of -2 takes two ions of +1, hence the 2 after the metal: Na2SO4 as
        // typed, Na₂SO₄ as shown. The halides pair one to one and have no digits, so their two
        // formulas are equal.
        const QString sulfate = symbol + QStringLiteral("2SO4");
        compounds.push_back({sulfate, WithSubscripts(sulfate), name + QStringLiteral(" sulfate")});
    }
    return compounds;
}

}  // namespace

std::string FixturePositiveIons() {
    std::string text = "* M metals\n";
    for (const TIon& ion : PositiveIonsText) {
        text += Row(ion.Symbol, ion.Name, "+1") + "\n";
    }
    return text;
}

std::string FixtureNegativeIons() {
    std::string text = "* A halides\n";
    for (const TIon& ion : Halides) {
        text += Row(ion.Symbol, ion.Name, "-1") + "\n";
    }
    text += "* B oxoanions\n";
    text += Row("SO4", "sulfate", "-2") + "\n";
    return text;
}

// Built on the first call and kept until the program ends, so the reference stays valid. emplace
// keeps the first of two equal keys, so a new ion that repeats a shown formula would drop out
// without a word.
const std::map<QString, TCompound>& CompoundsByShownFormula() {
    static const std::map<QString, TCompound> byFormula = [] {
        std::map<QString, TCompound> map;
        for (const TCompound& compound : AllCompounds()) {
            map.emplace(compound.ShownFormula, compound);
        }
        return map;
    }();
    return byFormula;
}

const std::map<QString, TCompound>& CompoundsByName() {
    static const std::map<QString, TCompound> byName = [] {
        std::map<QString, TCompound> map;
        for (const TCompound& compound : AllCompounds()) {
            map.emplace(compound.Name, compound);
        }
        return map;
    }();
    return byName;
}

QString WithSubscripts(const QString& formula) {
    QString shown;
    for (const QChar c : formula) {
        // The subscript digits stand in a row from U+2080, so '2' becomes U+2082. Letters pass
        // through unchanged.
        shown += c.isDigit() ? QChar(0x2080 + c.digitValue()) : c;
    }
    return shown;
}

// The old folder is read before the switch. If the constructor throws, the destructor does not
// run, but the working folder has not been changed by then either.
TWorkFolder::TWorkFolder() : previous_(QDir::currentPath()) {
    if (!folder_.isValid() || !QDir::setCurrent(folder_.path())) {
        throw std::runtime_error("cannot make a temporary working folder");
    }
}

// Leaves the folder before the member folder_ is destroyed, so the folder being removed is no
// longer the current one.
TWorkFolder::~TWorkFolder() {
    QDir::setCurrent(previous_);
}

void TWorkFolder::Write(const QString& fileName, const std::string& bytes) const {
    QFile file(QDir(folder_.path()).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        throw std::runtime_error("cannot write " + fileName.toStdString());
    }
}

// The positive ions go into anions.txt and the negative ones into cations.txt; the names read the
// other way round, so take care not to swap them.
void TWorkFolder::WriteFixture() const {
    Write(QStringLiteral("anions.txt"), FixturePositiveIons());
    Write(QStringLiteral("cations.txt"), FixtureNegativeIons());
}

TFixtureWindow::TFixtureWindow() {
    folder_.WriteFixture();
    window_ = std::make_unique<TfCompounds>();
    window_->show();
    window_->activateWindow();
    // On failure QVERIFY records it and returns from the constructor, so the object still exists
    // and cleanup can destroy it.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

// Members go in reverse order of declaration: the window first, then its folder.
TFixtureWindow::~TFixtureWindow() = default;

void TWindowFixture::init() {
    opened_ = std::make_unique<TFixtureWindow>();
}

void TWindowFixture::cleanup() {
    opened_.reset();
}

void VerifyModeControls(const QWidget& window, TQuestionType questionType) {
    // QVERIFY cannot be used in a lambda that returns a value, so a missing control ends the run
    // through qFatal. isVisible also needs the parents to be visible, so the window must be shown
    // before this check.
    const auto visible = [&window](const char* name) {
        const auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (control == nullptr) {
            qFatal("control %s is missing", name);
        }
        return control->isVisible();
    };
    const bool nameMode = questionType == TQuestionType::FindName;
    QCOMPARE(visible("laFormula"), nameMode);
    QCOMPARE(visible("edFormula"), nameMode);
    QCOMPARE(visible("edUName"), nameMode);
    QCOMPARE(visible("laName"), !nameMode);
    QCOMPARE(visible("edName"), !nameMode);
    QCOMPARE(visible("edUFormula"), !nameMode);
    QVERIFY(visible("Label1"));
}

// A missing action fails the test and returns before the null pointer is used, but the return
// leaves this helper only; the calling test function runs on.
void TriggerAction(const QWidget& window, const char* name) {
    auto* item = window.findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY(item != nullptr);
    item->trigger();
}

}  // namespace saltwise::test
