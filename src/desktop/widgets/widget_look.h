#pragma once

#include <QPainter>
#include <QSize>
#include <QString>

class QStyle;
class QWidget;

// What a widget's drawing depends on beyond its own state: its size, palette, font, style,
// direction, pixel ratio and the hints its painter starts with. Part of the key of a drawing
// kept between paints.
struct WidgetLook {
    QSize size;
    qint64 palette = 0;
    QString font;
    const QStyle* style = nullptr;
    int direction = 0;
    qreal pixelRatio = 0;
    int hints = 0;

    static WidgetLook of(const QWidget& widget, QPainter::RenderHints hints);
    bool operator==(const WidgetLook&) const = default;
};
