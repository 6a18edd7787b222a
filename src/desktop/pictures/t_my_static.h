#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

// The three-digit score display: dot-matrix digit pictures with leading zeros (7 is 007).
class TMyStatic : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDigitCount = 3;
    static constexpr int kMaxValue = 999;
    using DigitImages = std::array<QImage, 10>;

    explicit TMyStatic(QWidget* parent = nullptr, int controlId = 0);

    void setValue(int value);
    int value() const { return value_; }

    QSize sizeHint() const override;

    // Hundreds, tens and units of a value, clamped to 0..999.
    static std::array<int, kDigitCount> digitsOf(int value);
    // The three digits side by side at the pictures' own size.
    static QSize naturalSize(const DigitImages& digits);
    // Draws the value's three digit pictures side by side from the area's top-left corner; an
    // area of another size than the natural one gets the digits scaled smoothly over it.
    static void render(QPainter& painter, const QRect& area, int value, const DigitImages& digits);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int16_t value_ = 0;
    // The digit pictures, 1000 + d for digit d, loaded once instead of at every paint.
    DigitImages digits_;
};
