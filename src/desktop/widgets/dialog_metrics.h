#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

// Dialog units of a dialog font, the way the classic desktop laid out dialog templates: a
// horizontal unit is a quarter of the font's average character width, a vertical unit an
// eighth of its height, so a template keeps its proportions at any display scale.
class DialogMetrics {
public:
    explicit DialogMetrics(const QFont& font);

    int x(int units) const;
    int y(int units) const;
    QPoint point(int x, int y) const;
    QRect rect(int x, int y, int width, int height) const;
    QSize size(int width, int height) const;

private:
    double unitX_;
    double unitY_;
};
