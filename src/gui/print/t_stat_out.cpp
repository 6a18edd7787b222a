#include "gui/print/t_stat_out.h"

#include <QRect>

TStatOut::TStatOut(const Stat& stat, const PrintDate& date) : stat_(stat), date_(date) {}

bool TStatOut::hasPage(int page) const {
    return page == 1 || (page > 1 && page <= plan_.pageCount());
}

void TStatOut::printPage(QPainter& painter, int page, const QRect& pageRect) {
    if (plannedFor_ != pageRect.size()) {
        plan_ = stat_page::planFor(painter, pageRect, stat_);
        plannedFor_ = pageRect.size();
    }
    if (page >= 1 && page <= plan_.pageCount()) {
        stat_page::render(painter, pageRect, plan_, {stat_, page, date_});
    }
}
