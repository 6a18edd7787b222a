#include "desktop/widgets/exact_match_list_view.h"

#include <QApplication>

void ExactMatchListView::keyboardSearch(const QString& search) {
    // Qt's own search first, so its typed text and its choice for a beginning stay as they are.
    QListView::keyboardSearch(search);
    if (search.isEmpty() || !model()) {
        typed_.clear();
        return;
    }
    if (!lastKey_.isValid() || lastKey_.elapsed() > QApplication::keyboardInputInterval()) {
        typed_.clear();
    }
    lastKey_.restart();
    typed_ += search;
    const QModelIndexList exact = model()->match(model()->index(0, modelColumn(), rootIndex()),
                                                 Qt::DisplayRole, typed_, 1, Qt::MatchFixedString);
    if (!exact.isEmpty()) {
        setCurrentIndex(exact.first());
    }
}
