#include "desktop/platform/help_search.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace {

constexpr qsizetype kExcerptBefore = 30;
constexpr qsizetype kExcerptLength = 90;
const QString kEllipsis = QStringLiteral("\u2026");

QString excerptAround(const QString& text, qsizetype at) {
    const qsizetype start = std::max<qsizetype>(0, at - kExcerptBefore);
    QString excerpt = text.mid(start, kExcerptLength).simplified();
    if (start > 0) {
        excerpt.prepend(kEllipsis);
    }
    if (start + kExcerptLength < text.size()) {
        excerpt.append(kEllipsis);
    }
    return excerpt;
}

}  // namespace

std::vector<HelpHit> searchHelp(const QStringList& files, const QString& query) {
    const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<HelpHit> hits;
    if (words.isEmpty()) {
        return hits;
    }
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        QTextDocument page;
        page.setHtml(QString::fromUtf8(file.readAll()));
        const QString text = page.toPlainText();
        const bool all = std::all_of(words.begin(), words.end(), [&text](const QString& word) {
            return text.contains(word, Qt::CaseInsensitive);
        });
        if (!all) {
            continue;
        }
        QString title = page.metaInformation(QTextDocument::DocumentTitle);
        if (title.isEmpty()) {
            title = QFileInfo(path).fileName();
        }
        hits.push_back({path, title,
                        excerptAround(text, text.indexOf(words.front(), 0, Qt::CaseInsensitive))});
    }
    return hits;
}
