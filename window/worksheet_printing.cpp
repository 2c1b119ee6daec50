#include "window/worksheet_printing.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>
#include <algorithm>

#include "exercise/sheet_text.h"
#include "window/text.h"

namespace saltwise {
namespace {

constexpr double TitlePoints = 18;
constexpr double HeadingPoints = 15;
constexpr double BodyPoints = 12;
constexpr double SubscriptScale = 0.7;    // subscript digits, of the body size
constexpr double SubscriptDrop = 0.25;    // how far they sit below the baseline, in ems
constexpr double QuestionLines = 2.4;     // the height of a question, in lines
constexpr double LeastAnswerShare = 0.3;  // the least width of an answer line

// Why a PDF that was not written to the end failed.
QString NotWrittenWhole() {
    return QStringLiteral("the file could not be written to the end; the disk may be full");
}

// Paints lines of text top to bottom, starting a new page where one is full.
class TSheetPainter {
public:
    TSheetPainter(QPagedPaintDevice& device, QPainter& painter)
        : device_(device), painter_(painter), width_(device.width()), height_(device.height()) {
        body_.setPointSizeF(BodyPoints);
        body_.setStyleHint(QFont::SansSerif);
        subscript_ = body_;
        subscript_.setPointSizeF(BodyPoints * SubscriptScale);
    }

    // A line in a bold font of the given size, then a gap of half a line.
    void Heading(const std::string& text, double points) {
        QFont font = body_;
        font.setPointSizeF(points);
        font.setBold(true);
        const QFontMetricsF metrics(font, &device_);
        Room(metrics.height() * 1.5);
        painter_.setFont(font);
        painter_.drawText(QPointF(0, y_ + metrics.ascent()), ToQString(PrintableText(text)));
        y_ += metrics.height() * 1.5;
    }

    // A line of body text, then `lines` - 1 empty lines.
    void Line(const std::string& text, double lines = 1) {
        const double line = LineHeight();
        Room(line * lines);
        painter_.setFont(body_);
        painter_.drawText(QPointF(0, y_ + Ascent()), ToQString(PrintableText(text)));
        y_ += line * lines;
    }

    // A question: its number, what it shows, and a ruled answer line to the right
    // margin (below it when too little room is left beside it).
    void Question(int32_t number, const TWorksheetQuestion& question) {
        const double line = LineHeight();
        Room(line * QuestionLines);
        const double baseline = y_ + Ascent();
        double x = Text(QString::number(number) + QStringLiteral(". "), 0, baseline);
        if (question.Kind == TQuestionType::FindName) {
            x = Formula(question.Formula, x, baseline);
        } else {
            x = Text(ToQString(PrintableText(question.Shown)), x, baseline);
        }
        x += line;
        double ruleBaseline = baseline;
        if (x > width_ * (1 - LeastAnswerShare)) {
            x = line;
            ruleBaseline += line;
        }
        painter_.setPen(QPen(Qt::black, std::max(1.0, device_.logicalDpiY() / 100.0)));
        painter_.drawLine(QPointF(x, ruleBaseline), QPointF(width_, ruleBaseline));
        y_ += line * QuestionLines;
    }

    // An entry of the key: number, name, alternate, formula.
    void KeyEntry(int32_t number, const TWorksheetQuestion& question) {
        const double line = LineHeight();
        Room(line * 1.3);
        const double baseline = y_ + Ascent();
        QString names = QString::number(number) + QStringLiteral(". ") +
                        ToQString(PrintableText(question.Name));
        if (!question.Alternate.empty()) {
            names += QStringLiteral(" (") + ToQString(std::string(WorksheetAlsoText)) +
                     ToQString(PrintableText(question.Alternate)) + QLatin1Char(')');
        }
        const double x = Text(names + QStringLiteral(" = "), 0, baseline);
        Formula(question.Formula, x, baseline);
        y_ += line * 1.3;
    }

    void NewPage() {
        device_.newPage();
        y_ = 0;
    }

private:
    double LineHeight() const { return QFontMetricsF(body_, &device_).height(); }
    double Ascent() const { return QFontMetricsF(body_, &device_).ascent(); }

    // Starts a new page unless `height` fits below the last line.
    void Room(double height) {
        if (y_ > 0 && y_ + height > height_) {
            NewPage();
        }
    }

    // Paints text in the body font with its baseline at `baseline`; returns where it ends.
    double Text(const QString& text, double x, double baseline) {
        painter_.setFont(body_);
        painter_.drawText(QPointF(x, baseline), text);
        return x + QFontMetricsF(body_, &device_).horizontalAdvance(text);
    }

    // Paints a plain-digit formula with its digits as subscripts.
    double Formula(const std::string& formula, double x, double baseline) {
        const double drop = QFontMetricsF(body_, &device_).height() * SubscriptDrop;
        for (const TFormulaRun& run : FormulaRuns(PrintableText(formula))) {
            const QString text = ToQString(run.Text);
            if (run.Subscript) {
                painter_.setFont(subscript_);
                painter_.drawText(QPointF(x, baseline + drop), text);
                x += QFontMetricsF(subscript_, &device_).horizontalAdvance(text);
            } else {
                x = Text(text, x, baseline);
            }
        }
        return x;
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    double width_;
    double height_;
    double y_ = 0;
    QFont body_;
    QFont subscript_;
};

}  // namespace

bool PrintWorksheet(const TWorksheet& sheet, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    TSheetPainter page(device, painter);
    const std::string about = WorksheetAbout(sheet);
    page.Heading(sheet.Title, TitlePoints);
    page.Line(std::string(WorksheetLearnerLine), 2);
    page.Line(std::string(WorksheetTask(sheet.Mode)));
    page.Line(about, 2);
    int32_t number = 0;
    for (const TWorksheetQuestion& question : sheet.Questions) {
        page.Question(++number, question);
    }
    page.NewPage();
    page.Heading(std::string(WorksheetKeyHeading) + ": " + sheet.Title, HeadingPoints);
    page.Line(about, 2);
    number = 0;
    for (const TWorksheetQuestion& question : sheet.Questions) {
        page.KeyEntry(++number, question);
    }
    return painter.end();
}

QString WriteWorksheetPdf(const TWorksheet& sheet, const QString& path, const QPageLayout& layout,
                          int resolution, const QString& title) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    bool painted = false;
    {
        // The writer finishes the file when it goes, before the checks.
        QPdfWriter writer(&file);
        writer.setPageLayout(layout);
        writer.setResolution(resolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Saltwise"));
        painted = PrintWorksheet(sheet, writer);
    }
    const qint64 written = file.pos();
    if (!painted || file.error() != QFileDevice::NoError || !file.flush()) {
        // Qt has no words of its own for a write that stopped partway.
        const QString reason = file.error() == QFileDevice::WriteError ? NotWrittenWhole()
                               : file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("the PDF writer failed");
        file.cancelWriting();
        file.commit();  // removes the temporary file
        return reason;
    }
    if (!file.commit()) {
        return file.error() == QFileDevice::WriteError ? NotWrittenWhole() : file.errorString();
    }
    if (QFileInfo(path).size() != written) {
        QFile::remove(path);
        return NotWrittenWhole();
    }
    return {};
}

QString WorksheetNotPrintedText(const QString& reason) {
    QString text = QStringLiteral("The worksheet could not be printed.");
    if (!reason.isEmpty()) {
        text += QLatin1Char(' ') + reason.left(1).toUpper() + reason.mid(1);
        if (!text.endsWith(QLatin1Char('.'))) {
            text += QLatin1Char('.');
        }
    }
    return text;
}

}  // namespace saltwise
