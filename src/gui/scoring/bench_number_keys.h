#pragma once

#include <QObject>
#include <QString>

class QComboBox;

// In the opened list of a bench, typing a player's number highlights him: "1" then "4" finds
// number 14, "0" "0" the player without a number. A digit that makes no number of the list
// starts a new one. Enter then confirms the pick as usual. The list opens with nothing
// highlighted, so the first arrow key lands on the first player.
class BenchNumberKeys : public QObject {
    Q_OBJECT
public:
    explicit BenchNumberKeys(QComboBox* list);

    // The entry whose number is typed, or failing that the first whose number starts so;
    // -1 for none. Entries read "%2d-name".
    static int find(const QComboBox& list, const QString& typed);

    // Opens the list, nothing highlighted and nothing typed yet.
    void open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool type(QChar digit);

    QComboBox* list_;
    QString typed_;
};
