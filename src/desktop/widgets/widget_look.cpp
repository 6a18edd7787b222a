#include "desktop/widgets/widget_look.h"

#include <QWidget>

WidgetLook WidgetLook::of(const QWidget& widget, QPainter::RenderHints hints) {
    return {widget.size(),  widget.palette().cacheKey(),   widget.font().key(),
            widget.style(), int(widget.layoutDirection()), widget.devicePixelRatio(),
            int(hints)};
}
