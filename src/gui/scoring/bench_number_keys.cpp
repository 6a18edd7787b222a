#include "gui/scoring/bench_number_keys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace {

QString numberOf(const QString& entry) {
    return entry.left(entry.indexOf(QLatin1Char('-'))).trimmed();
}

}  // namespace

BenchNumberKeys::BenchNumberKeys(QComboBox* list) : QObject(list), list_(list) {
    list_->view()->installEventFilter(this);
}

int BenchNumberKeys::find(const QComboBox& list, const QString& typed) {
    int startsSo = -1;
    for (int i = 0; i < list.count(); ++i) {
        const QString number = numberOf(list.itemText(i));
        if (number == typed) {
            return i;
        }
        if (startsSo < 0 && number.startsWith(typed)) {
            startsSo = i;
        }
    }
    return startsSo;
}

void BenchNumberKeys::open() {
    typed_.clear();
    list_->setFocus();
    list_->showPopup();
    QAbstractItemView* view = list_->view();
    view->selectionModel()->clear();
    view->setCurrentIndex(QModelIndex());
}

bool BenchNumberKeys::type(QChar digit) {
    int found = find(*list_, typed_ + digit);
    if (found >= 0) {
        typed_ += digit;
    } else {
        typed_ = digit;
        found = find(*list_, typed_);
    }
    if (found < 0) {
        typed_.clear();
        return false;
    }
    list_->view()->setCurrentIndex(list_->model()->index(found, list_->modelColumn()));
    return true;
}

bool BenchNumberKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        typed_.clear();  // each opening starts a new number, by key or by mouse
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() == 1 && text[0].isDigit() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            type(text[0]);
            return true;  // never the list's own search by the entry's first letters
        }
    }
    return QObject::eventFilter(watched, event);
}
