#pragma once

#include <QElapsedTimer>
#include <QListView>
#include <QString>

// The list of a drop-down, where what is typed picks the entry that reads exactly so before
// the first that merely begins so: typing 0 in a number list picks "0", not the "00" listed
// above it, and typing 1 twice picks "11" instead of stepping on to "10". A drop-down searches
// through its list whether it is open or closed.
class ExactMatchListView : public QListView {
public:
    void keyboardSearch(const QString& search) override;

private:
    QString typed_;
    QElapsedTimer lastKey_;
};
