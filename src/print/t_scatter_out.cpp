#include "print/t_scatter_out.h"

#include "app/pictures/bitmap_ids.h"
#include "app/pictures/pictures.h"
#include "print/shot_page.h"
#include "stats/scatter_info.h"

TScatterOut::TScatterOut(const ScatterInfo& scatter, PeriodRange periods, int threePointArc)
    : scatter_(scatter),
      periods_(periods),
      court_(bitmapResourcePath(uprightCourtId(threePointArc, true))) {}

void TScatterOut::printPage(QPainter& painter, int page, const QRect& pageRect) {
    if (page == 1) {
        shot_page::render(
            painter, pageRect,
            {court_, scatter_.playerSelection, scatter_.made(), scatter_.missed(), periods_});
    }
}
