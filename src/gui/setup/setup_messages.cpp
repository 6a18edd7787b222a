#include "gui/setup/setup_messages.h"

#include <QMessageBox>

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

bool QtSetupMessages::askYesNo(QWidget* parent, const std::string& text,
                               const std::string& caption) {
    QMessageBox box(QMessageBox::Question, fromUtf8(caption), fromUtf8(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtSetupMessages::tell(QWidget* parent, const std::string& text, const std::string& caption,
                           MessageIcon icon) {
    QMessageBox box(
        icon == MessageIcon::kInformation ? QMessageBox::Information : QMessageBox::Warning,
        fromUtf8(caption), fromUtf8(text), QMessageBox::Ok, parent);
    box.exec();
}
