/*
 * Lets the user tick which groups of two catalogues to drill and whether to balance them. Each
 * catalogue gets a list of checkboxes in the order of its groups, and this shared order is what
 * links a box to its letter. Every toggle of a group runs Update, which allows OK only while no
 * catalogue is left without a tick. Topics reads the choice straight from the boxes.
 */
#include "window/topics_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "catalogue/display_text.h"
#include "window/text.h"

namespace saltwise {
namespace {

// A box of the checkboxes of one catalogue's groups, each "M  title" as plain
// text (an ampersand is no mnemonic here).
QGroupBox* GroupBoxes(const QString& title, const TIonGroups& groups, const std::string& drilled,
                      std::vector<QCheckBox*>& boxes, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    for (const TIonGroup& group : groups) {
        QString text = ToQString(DisplayText(std::string(1, group.Letter) + "  " + group.Title));
        // Qt shows a doubled ampersand as one and takes a single one as the mark of a shortcut
        // key.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* check = new QCheckBox(text, box);
        check->setChecked(DrillsGroup(drilled, group.Letter));
        layout->addWidget(check);
        // Appended once for each group, so boxes[i] belongs to groups[i]; Checked relies on it.
        boxes.push_back(check);
    }
    return box;
}

// The letters checked; "" when every one is.
std::string Checked(const TIonGroups& groups, const std::vector<QCheckBox*>& boxes) {
    std::string letters;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->isChecked()) {
            letters += groups[i].Letter;
        }
    }
    // Of groups A, B and C, ticking A and C gives "AC" and ticking all three gives "". No tick at
    // all gives "" too, so the result is clear only while NoneChecked is false, the state in which
    // OK is enabled.
    return letters.size() == groups.size() ? std::string() : letters;
}

// A catalogue without groups does not count as lacking a tick; otherwise OK could never be enabled
// for it.
bool NoneChecked(const std::vector<QCheckBox*>& boxes) {
    return !boxes.empty() && std::none_of(boxes.begin(), boxes.end(),
                                          [](const QCheckBox* b) { return b->isChecked(); });
}

}  // namespace

TfTopics::TfTopics(const TIonGroups& positiveGroups, const TIonGroups& negativeGroups,
                   const TTopics& topics, QWidget* parent)
    : QDialog(parent), positiveGroups_(positiveGroups), negativeGroups_(negativeGroups) {
    setObjectName(QStringLiteral("fTopics"));
    setWindowTitle(QStringLiteral("Topics"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBoxes(QStringLiteral("Positive ions (anions.txt)"), positiveGroups_,
                                 topics.PositiveGroups, positiveBoxes_, this));
    layout->addWidget(GroupBoxes(QStringLiteral("Negative ions (cations.txt)"), negativeGroups_,
                                 topics.NegativeGroups, negativeBoxes_, this));
    balance_ = new QCheckBox(QStringLiteral("&Balance the topics"), this);
    balance_->setObjectName(QStringLiteral("cbBalance"));
    balance_->setChecked(topics.Balance);
    layout->addWidget(balance_);
    needed_ = new QLabel(QStringLiteral("Choose at least one group of each catalogue."), this);
    needed_->setObjectName(QStringLiteral("laNeeded"));
    needed_->setTextFormat(Qt::PlainText);
    layout->addWidget(needed_);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only now that needed_ and buttons_ exist, since Update uses both.
    for (QCheckBox* check : positiveBoxes_) {
        connect(check, &QCheckBox::toggled, this, [this] { Update(); });
    }
    for (QCheckBox* check : negativeBoxes_) {
        connect(check, &QCheckBox::toggled, this, [this] { Update(); });
    }
    // The boxes were ticked before the connections were made, so the starting state has to be
    // checked once by hand.
    Update();
    // The keyboard starts on the first group, not on OK.
    if (!positiveBoxes_.empty()) {
        positiveBoxes_.front()->setFocus();
    }
}

// Reads the boxes as they stand, whether or not the dialog was accepted, so the caller has to look
// at the dialog's result first.
TTopics TfTopics::Topics() const {
    return {Checked(positiveGroups_, positiveBoxes_), Checked(negativeGroups_, negativeBoxes_),
            balance_->isChecked()};
}

void TfTopics::Update() {
    // One catalogue without a tick is enough to show the hint and block OK.
    const bool lacking = NoneChecked(positiveBoxes_) || NoneChecked(negativeBoxes_);
    needed_->setVisible(lacking);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!lacking);
}

}  // namespace saltwise
