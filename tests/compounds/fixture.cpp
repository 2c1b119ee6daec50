/*
 * Builds the catalogue texts that the window loads and the compounds that the tests expect, both
 * from the same ion tables. A work folder makes itself the current directory, receives the two
 * texts and restores the old directory when it goes. Tests then look up whatever the window shows
 * in one of two maps, keyed by shown formula or by name. Sulfate is not in the tables: it is
 * written out in both FixtureCations() and AllCompounds(), so the two must change together.
 */
#include "fixture.h"

#include <QAction>
#include <QFile>
#include <stdexcept>
#include <utility>
#include <vector>

namespace saltwise::test {

namespace {

struct TIon {
    const char* Symbol;
    const char* Name;
};

const std::vector<TIon> kPositive = {
    {"Na", "sodium"}, {"K", "potassium"}, {"Li", "lithium"}, {"Cs", "caesium"}, {"Rb", "rubidium"}};
const std::vector<TIon> kHalides = {
    {"Cl", "chlor_ine"}, {"Br", "brom_ine"}, {"I", "iod_ine"}, {"F", "fluor_ine"}};

// Symbol in columns 1-10, name in 11-25, then the rest from column 26.
std::string Line(const char* symbol, const char* name, const char* rest) {
    // The fields are padded but not cut, so a symbol over 10 or a name over 15 characters would
    // shift the later columns.
    return QString::fromLatin1(symbol).leftJustified(10).toStdString() +
           QString::fromLatin1(name).leftJustified(15).toStdString() + rest + "\n";
}

std::vector<TCompound> AllCompounds() {
    std::vector<TCompound> compounds;
    for (const TIon& positive : kPositive) {
        const QString symbol = QString::fromLatin1(positive.Symbol);
        const QString name = QString::fromLatin1(positive.Name);
        for (const TIon& halide : kHalides) {
            // The part before the underscore is the stem: chlor_ine gives chlor, and with the new
            // ending chloride.
            const QString stem = QString::fromLatin1(halide.Name).section(QLatin1Char('_'), 0, 0);
            const QString formula = symbol + QString::fromLatin1(halide.Symbol);
            // Charges +1 and -1 pair one to one, so there are no digits and both formulas are the
            // same text.
            compounds.push_back({formula, formula, name + QStringLiteral(" ") + stem + "ide"});
        }
        // Sulfate carries -2 and needs two ions of +1, as in Na2SO4.
        const QString sulfate = symbol + QStringLiteral("2SO4");
        compounds.push_back({sulfate, WithSubscripts(sulfate), name + QStringLiteral(" sulfate")});
    }
    return compounds;
}

}  // namespace

std::string FixtureAnions() {
    std::string text = "* M metals\n";
    for (const TIon& ion : kPositive) {
        text += Line(ion.Symbol, ion.Name, "+1");
    }
    return text;
}

std::string FixtureCations() {
    std::string text = "* A halides\n";
    for (const TIon& ion : kHalides) {
        text += Line(ion.Symbol, ion.Name, "-1");
    }
    text += "* B oxoanions\n";
    text += Line("SO4", "sulfate", "-2");
    return text;
}

const std::map<QString, TCompound>& CompoundsByShownFormula() {
    // Built once on the first call, so the returned reference and its iterators stay valid between
    // calls.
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
        // Unicode's subscript digits follow each other from 0x2080, so 2 becomes 0x2082.
        shown += c.isDigit() ? QChar(0x2080 + c.digitValue()) : c;
    }
    return shown;
}

TWorkFolder::TWorkFolder() : previous_(QDir::currentPath()) {
    if (!folder_.isValid() || !QDir::setCurrent(folder_.path())) {
        throw std::runtime_error("cannot make a temporary working folder");
    }
}

TWorkFolder::~TWorkFolder() {
    // Runs before the member folder_ is destroyed, so the program has left the directory when it
    // is deleted.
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

void TWorkFolder::WriteFixture() const {
    Write(QStringLiteral("anions.txt"), FixtureAnions());
    Write(QStringLiteral("cations.txt"), FixtureCations());
}

void TriggerAction(const QWidget& window, const char* name) {
    auto* item = window.findChild<QAction*>(QString::fromLatin1(name));
    // On failure this returns to the test, which carries on without the action.
    QVERIFY(item != nullptr);
    item->trigger();
}

}  // namespace saltwise::test
