#include "gui/scoring/scoring_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The rules' texts as they write them, for lupdate to put into the catalogue; a test checks
// that each text the rules give has its translation.
[[maybe_unused]] constexpr const char* kCatalogue[] = {
    QT_TRANSLATE_NOOP("ScoringText", "Stolen From? (or Select Cancel)"),
    QT_TRANSLATE_NOOP("ScoringText", "Rebounded By? (or Select Cancel)"),
    QT_TRANSLATE_NOOP("ScoringText", "Assist To? (or Select Cancel)"),
    QT_TRANSLATE_NOOP("ScoringText", "Select Home Player to be Subtituted or Select Cancel"),
    QT_TRANSLATE_NOOP("ScoringText", "Select Visiting Player to be Subtituted or Select Cancel"),
    QT_TRANSLATE_NOOP("ScoringText", "Nothing to undo"),
    QT_TRANSLATE_NOOP("ScoringText", "Nothing to redo"),
    QT_TRANSLATE_NOOP("ScoringText", "Sub Who?"),
    QT_TRANSLATE_NOOP("ScoringText", "Stolen From"),
    QT_TRANSLATE_NOOP("ScoringText", "Rebounded By"),
    QT_TRANSLATE_NOOP("ScoringText", "Assist To"),
    QT_TRANSLATE_NOOP("ScoringText", "Quarter"),
    QT_TRANSLATE_NOOP("ScoringText", "Half"),
    QT_TRANSLATE_NOOP("ScoringText", "Overtime"),
    QT_TRANSLATE_NOOP("ScoringText", "1st Quarter"),
    QT_TRANSLATE_NOOP("ScoringText", "2nd Quarter"),
    QT_TRANSLATE_NOOP("ScoringText", "3rd Quarter"),
    QT_TRANSLATE_NOOP("ScoringText", "4th Quarter"),
    QT_TRANSLATE_NOOP("ScoringText", "1st Half"),
    QT_TRANSLATE_NOOP("ScoringText", "2nd Half"),
};

QString translated(const QString& english) {
    return QCoreApplication::translate(kScoringTextContext, english.toUtf8().constData());
}

}  // namespace

QString scoringText(const std::string& english) {
    const QString text = QString::fromStdString(english);
    const QString whole = translated(text);
    if (whole != text) {
        return whole;
    }
    static const QRegularExpression counted(QStringLiteral("^(.*\\D) (\\d+)$"));
    const QRegularExpressionMatch m = counted.match(text);
    return m.hasMatch() ? translated(m.captured(1)) + QLatin1Char(' ') + m.captured(2) : text;
}
