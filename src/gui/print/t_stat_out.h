#pragma once

#include <QSize>
#include <QString>

#include "desktop/platform/platform.h"
#include "gui/print/page_header_layout.h"
#include "gui/print/stat_page.h"

class Stat;

// The printed statistics table in the order last shown, with the team as title and the
// game files at the foot. A table too wide or too tall for a page goes on over as many
// pages as it takes: across first, then down.
class TStatOut : public Printout {
public:
    static constexpr const char* kJobTitle = "Corvane Hoopsheet Stats";

    // The statistics stay the caller's and must outlive the printout.
    TStatOut(const Stat& stat, const PrintDate& date);

    QString title() const override { return QString::fromLatin1(kJobTitle); }
    bool hasPage(int page) const override;
    void printPage(QPainter& painter, int page, const QRect& pageRect) override;

    // Pages of the plan made at the last printed page.
    int pageCount() const { return plan_.pageCount(); }

private:
    const Stat& stat_;
    PrintDate date_;
    stat_page::Plan plan_;
    QSize plannedFor_;
};
