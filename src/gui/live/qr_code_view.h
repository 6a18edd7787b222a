#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// A QR code of a text (the live page's address), drawn black on white with its quiet zone,
// as large as whole modules fit. Empty text shows nothing.
class QrCodeView : public QWidget {
    Q_OBJECT
public:
    explicit QrCodeView(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    // The code as one pixel a module with the quiet zone; null for empty text.
    const QImage& modules() const { return modules_; }

    // The code of text as one pixel a module, with a quiet zone of four modules.
    static QImage encode(const QString& text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QImage modules_;
};
