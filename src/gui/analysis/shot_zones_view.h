#pragma once

#include <QGroupBox>
#include <vector>

class QLabel;
class ZoneTally;

// The figures beside the shot chart: made/attempted and the percentage of all its field
// goals and of each court zone, one row each. The labels of a row carry the zone's key
// ("all", "restrictedArea", ...) with "Count" and "Percent" added as object names.
class ShotZonesView : public QGroupBox {
    Q_OBJECT
public:
    static constexpr const char* kAllKey = "all";

    explicit ShotZonesView(QWidget* parent);

    void showTally(const ZoneTally& tally);

private:
    struct Row {
        QLabel* count;
        QLabel* percent;
    };
    std::vector<Row> rows_;  // all field goals, then the zones in their order
};
