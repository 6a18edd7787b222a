#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A page of the help that holds every word searched for.
struct HelpHit {
    QString file;     // the page's whole path
    QString title;    // its title, or its file name when it has none
    QString excerpt;  // the text around the first word's first place
};

// The pages among files whose text (markup left out) holds every word of query, in any case,
// in the order of files. An empty query finds nothing; an unreadable page is passed over.
std::vector<HelpHit> searchHelp(const QStringList& files, const QString& query);
