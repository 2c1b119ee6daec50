// Options, "Topics...": the dialog's checkboxes by keyboard, OK only while
// each catalogue has a group checked, and the choice kept for the session.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/support/modal.h"
#include "tests/support/window_fixture.h"
#include "window/compounds.h"
#include "window/topics_dialog.h"

Q_DECLARE_METATYPE(saltwise::TTopics)

namespace saltwise::test {
namespace {

const TIonGroups PositiveGroups = {{'H', "Hydrogen"}, {'M', "Metals & more"}, {'T', "Several"}};
const TIonGroups NegativeGroups = {{'A', "Stem"}, {'B', "Whole name"}};

// The widget with the focus in a dialog: its own idea of it, which holds
// also while a busy desktop has not made the dialog the active window yet.
QWidget* Focused(QWidget& dialog) {
    QWidget* focused = dialog.focusWidget();
    return focused != nullptr ? focused : &dialog;
}

// Presses the keys of a script on the dialog's widget with the focus: t is
// Tab, a blank is Space.
void Press(QWidget& dialog, const QString& keys) {
    for (const QChar key : keys) {
        QTest::keyClick(Focused(dialog), key == QLatin1Char('t') ? Qt::Key_Tab : Qt::Key_Space);
    }
}

QPushButton* OkButton(const QDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

}  // namespace

class TTopicsTest : public TWindowFixture {
    Q_OBJECT

private slots:
    void boxesShowTheGroupsTitles() {
        TfTopics dialog(PositiveGroups, NegativeGroups, {});
        QStringList texts;
        for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            texts << box->text() + (box->isChecked() ? QStringLiteral(" [x]") : QString());
        }
        QCOMPARE(texts, (QStringList{"H  Hydrogen [x]", "M  Metals && more [x]", "T  Several [x]",
                                     "A  Stem [x]", "B  Whole name [x]", "&Balance the topics"}));
    }

    void keyboard_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<TTopics>("topics");
        QTest::newRow("every group") << "" << true << TTopics{};
        QTest::newRow("hydrogen off") << " " << true << TTopics{"MT", "", false};
        QTest::newRow("every positive group off") << " t t " << false << TTopics{"", "", false};
        QTest::newRow("B off") << "tttt " << true << TTopics{"", "A", false};
        QTest::newRow("every negative group off") << "ttt t " << false << TTopics{"HMT", "", false};
        QTest::newRow("off and on again") << "  " << true << TTopics{};
        QTest::newRow("balanced") << "ttttt " << true << TTopics{"", "", true};
        QTest::newRow("T with A, balanced") << " t ttt t " << true << TTopics{"T", "A", true};
    }

    void keyboard() {
        QFETCH(QString, keys);
        QFETCH(bool, okEnabled);
        QFETCH(TTopics, topics);
        TfTopics dialog(PositiveGroups, NegativeGroups, {});
        dialog.show();
        dialog.activateWindow();
        // The keys go to the dialog's focus widget, active window or not.
        static_cast<void>(QTest::qWaitForWindowActive(&dialog));
        Press(dialog, keys);
        QCOMPARE(OkButton(dialog)->isEnabled(), okEnabled);
        QCOMPARE(dialog.findChild<QLabel*>("laNeeded")->isVisible(), !okEnabled);
        if (okEnabled) {
            QCOMPARE(dialog.Topics(), topics);
        }
    }

    void startsFromTheTopicsGiven() {
        TfTopics dialog(PositiveGroups, NegativeGroups, {"M", "B", true});
        QStringList checked;
        for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (box->isChecked()) {
                checked << box->text();
            }
        }
        QCOMPARE(checked,
                 (QStringList{"M  Metals && more", "B  Whole name", "&Balance the topics"}));
        QCOMPARE(dialog.Topics(), (TTopics{"M", "B", true}));
    }

    // The window's dialog keeps the choice for the session, and Escape keeps
    // it as it was.
    void windowKeepsTheChoice() {
        TModalAnswers answers;
        bool okWithout = true;
        bool balancedAgain = false;
        answers
            .Then([&okWithout](QWidget* widget) {
                auto* dialog = dynamic_cast<TfTopics*>(widget);
                if (dialog == nullptr) {
                    widget->close();  // counted as unexpected below
                    return;
                }
                static_cast<void>(QTest::qWaitForWindowActive(dialog));
                Press(*dialog, QStringLiteral(" "));  // the only positive group off
                okWithout = OkButton(*dialog)->isEnabled();
                Press(*dialog, QStringLiteral(" ttt "));  // on again, and balance (after A and B)
                QTest::keyClick(Focused(*dialog), Qt::Key_Return);
                if (dialog->isVisible()) {
                    dialog->reject();  // never left open: the checks below then fail
                }
            })
            .Then([&balancedAgain](QWidget* widget) {
                auto* dialog = dynamic_cast<TfTopics*>(widget);
                if (dialog == nullptr) {
                    widget->close();
                    return;
                }
                static_cast<void>(QTest::qWaitForWindowActive(dialog));
                balancedAgain = dialog->Topics().Balance;
                Press(*dialog, QStringLiteral("ttt "));  // balance off
                QTest::keyClick(Focused(*dialog), Qt::Key_Escape);
                if (dialog->isVisible()) {
                    dialog->reject();
                }
            });
        TriggerAction(Window(), "mOptionsTopics");
        TriggerAction(Window(), "mOptionsTopics");
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(answers.Unexpected(), 0);
        QVERIFY(!okWithout);
        QVERIFY(balancedAgain);
        QCOMPARE(Window().State().State, TCycleState::Start);
    }
};

}  // namespace saltwise::test

int main(int argc, char** argv) {
    return saltwise::test::RunWindowTest<saltwise::test::TTopicsTest>(argc, argv);
}

#include "compounds_topics_test.moc"
