#include "gui/live/qr_code_view.h"

#include <qrencode.h>

#include <QPainter>
#include <memory>

namespace {

constexpr int kQuietZone = 4;
constexpr int kHintSize = 200;
constexpr unsigned char kDarkBit = 1;

struct QrFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

QrCodeView::QrCodeView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("QR code of the address"));
    setMinimumSize(kHintSize / 2, kHintSize / 2);
}

QImage QrCodeView::encode(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    const QByteArray utf8 = text.toUtf8();
    const std::unique_ptr<QRcode, QrFree> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M));
    if (code == nullptr) {
        return {};
    }
    const int size = code->width + 2 * kQuietZone;
    QImage image(size, size, QImage::Format_Mono);
    image.fill(Qt::color0);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if ((code->data[y * code->width + x] & kDarkBit) != 0) {
                image.setPixel(x + kQuietZone, y + kQuietZone, 1);
            }
        }
    }
    return image;
}

void QrCodeView::setText(const QString& text) {
    text_ = text;
    modules_ = encode(text);
    update();
}

QSize QrCodeView::sizeHint() const {
    return {kHintSize, kHintSize};
}

void QrCodeView::paintEvent(QPaintEvent*) {
    if (modules_.isNull()) {
        return;
    }
    QPainter painter(this);
    const int side = std::min(width(), height());
    const int scale = std::max(1, side / modules_.width());
    const int drawn = scale * modules_.width();
    const QRect target((width() - drawn) / 2, (height() - drawn) / 2, drawn, drawn);
    painter.drawImage(target, modules_);
}
