/*
 * Stands in for a real painting surface. QPainter asks the device for its engine, hands that
 * engine state changes and drawing calls, and the engine appends what it records to the public
 * vectors of the device that owns it. Pen and transform arrive separately from the drawing calls,
 * so the engine keeps the last of each and applies them to what is drawn next. Rectangles,
 * polygons, paths, images and pixmaps leave no record. Entries pile up in drawing order until the
 * test clears the vectors.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>
#include <QTextItem>
#include <vector>

// A paint device that remembers what a painter was asked to draw: every text with its
// baseline position and colour, and every line with its pen. Transforms are applied, so the
// positions are those of the device.
class PaintRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        QPointF at;
        QColor color;
        QFont font;
    };
    struct Line {
        QLineF line;
        QColor color;
        qreal width;
    };

    PaintRecorder(int width, int height) : width_(width), height_(height) {}

    std::vector<Text> texts;
    std::vector<Line> lines;

    QPaintEngine* paintEngine() const override { return &engine_; }

    // The texts drawn with this exact string.
    std::vector<Text> textsNamed(const QString& s) const {
        std::vector<Text> out;
        for (const Text& t : texts) {
            if (t.text == s) {
                out.push_back(t);
            }
        }
        return out;
    }

protected:
    // The fixed 96 dots per inch keep layouts independent of the screen: a 12 point font is 12 *
    // 96 / 72 = 16 pixels high.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return width_;
            case PdmHeight:
                return height_;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            // This metric is the ratio multiplied by Qt's fixed scale, so the bare scale means a
            // ratio of 1.
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(m);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features makes QPainter pass the transform on instead of applying it first,
        // which is why the drawing methods map positions themselves.
        explicit Engine(PaintRecorder& owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Only the parts flagged as dirty are read; the others keep their values from earlier
        // updates.
        void updateState(const QPaintEngineState& s) override {
            if (s.state() & DirtyPen) {
                pen_ = s.pen();
            }
            if (s.state() & DirtyTransform) {
                transform_ = s.transform();
            }
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // Under a translation by (10, 20), text drawn at (5, 5) is recorded at (15, 25).
            owner_.texts.push_back({item.text(), transform_.map(p), pen_.color(), item.font()});
        }
        void drawLines(const QLineF* lines, int count) override {
            for (int i = 0; i < count; ++i) {
                // Only the end points are mapped. The width stays as the pen has it, so a scaling
                // painter does not change it.
                owner_.lines.push_back({transform_.map(lines[i]), pen_.color(), pen_.widthF()});
            }
        }
        void drawLines(const QLine* lines, int count) override {
            for (int i = 0; i < count; ++i) {
                owner_.lines.push_back(
                    {transform_.map(QLineF(lines[i])), pen_.color(), pen_.widthF()});
            }
        }
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        Type type() const override { return User; }

    private:
        PaintRecorder& owner_;
        QPen pen_;
        QTransform transform_;
    };

    int width_;
    int height_;
    // Mutable because paintEngine() is const yet must return a pointer through which the painter
    // changes the engine.
    mutable Engine engine_{*this};
};
