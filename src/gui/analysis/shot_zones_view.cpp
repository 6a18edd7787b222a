#include "gui/analysis/shot_zones_view.h"

#include <QGridLayout>
#include <QLabel>

#include "core/stats/zone_tally.h"

namespace {

// Wide enough for the largest figures, so the view keeps its size as they change.
const QString kWidestCount = QStringLiteral("0000/0000");
const QString kWidestPercent = QStringLiteral("100.0%");

QLabel* figure(QWidget* parent, const QString& widest, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest));
    return label;
}

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void setText(QLabel* label, const std::string& s) {
    label->setText(QString::fromStdString(s));
}

}  // namespace

ShotZonesView::ShotZonesView(QWidget* parent) : QGroupBox(tr("Shot Zones"), parent) {
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(fontMetrics().horizontalAdvance(QStringLiteral("  ")));
    auto addRow = [&](const QString& name, const QString& key) {
        const int row = static_cast<int>(rows_.size());
        grid->addWidget(new QLabel(name, this), row, 0);
        rows_.push_back({figure(this, kWidestCount, key + QStringLiteral("Count")),
                         figure(this, kWidestPercent, key + QStringLiteral("Percent"))});
        grid->addWidget(rows_.back().count, row, 1);
        grid->addWidget(rows_.back().percent, row, 2);
    };
    addRow(tr("All Field Goals"), QString::fromLatin1(kAllKey));
    for (CourtZone z : court_zone::all()) {
        addRow(text(court_zone::name(z)), text(court_zone::key(z)));
    }
}

void ShotZonesView::showTally(const ZoneTally& tally) {
    std::vector<ZoneCount> counts{tally.total()};
    for (CourtZone z : court_zone::all()) {
        counts.push_back(tally.zone(z));
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        setText(rows_[i].count, counts[i].countText());
        setText(rows_[i].percent, counts[i].percentText());
    }
}
