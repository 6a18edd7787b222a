#include "gui/setup/setup_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "core/setup/installer_texts.h"
#include "core/setup/progress_display.h"
#include "core/setup/setup_start.h"
#include "gui/setup/progress_area.h"
#include "gui/setup/setup_ids.h"
#include "gui/setup/setup_messages.h"

namespace {

// The dialog is laid out in dialog units of the classic system font, two pixels each way,
// so the progress bar's pixel coordinates fall inside its frame.
constexpr int kPixelsPerUnit = 2;
constexpr int kDialogWidth = 214;
constexpr int kDialogHeight = 113;
// Native paths are taken whole, up to the system's longest.
constexpr int kMaxPathLength = 4095;

enum class Kind { kFrame, kLabel, kEdit, kLeftText, kCentredText, kButton };

struct ControlSpec {
    Kind kind;
    int id;
    const char* text;
    int x;
    int y;
    int width;
    int height;
};

constexpr ControlSpec kControls[] = {
    {Kind::kFrame, 0, "", 4, 4, 206, 40},
    {Kind::kLabel, 0, "Source Directory :", 10, 13, 64, 8},
    {Kind::kEdit, setup_id::kSource, "", 76, 11, 128, 12},
    {Kind::kLabel, 0, "Destination :", 10, 29, 64, 8},
    {Kind::kEdit, setup_id::kDestination, "", 76, 27, 128, 12},
    {Kind::kFrame, 0, "", 4, 48, 206, 40},
    {Kind::kLeftText, setup_id::kByteCount, "", 10, 51, 194, 8},
    {Kind::kCentredText, setup_id::kPercent, "", 10, 76, 194, 8},
    {Kind::kButton, setup_id::kInstall, "&Install", 46, 93, 56, 16},
    {Kind::kButton, setup_id::kCancel, "&Cancel", 112, 93, 56, 16},
};

QRect unitRect(const ControlSpec& spec) {
    return {spec.x * kPixelsPerUnit, spec.y * kPixelsPerUnit, spec.width * kPixelsPerUnit,
            spec.height * kPixelsPerUnit};
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

SetupDialog::SetupDialog(InstallWriter& writer, SetupMessages& messages, SetupDialogStart start,
                         QWidget* parent)
    : QDialog(parent), writer_(writer), messages_(messages), start_(std::move(start)) {
    setWindowTitle(installer_text::kCaption);
    // No close item: the dialog ends through Install or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kDialogWidth * kPixelsPerUnit, kDialogHeight * kPixelsPerUnit);
    buildControls();
    source_->setText(text(start_.source));
    destination_->setText(text(start_.destination));
    const std::uint64_t total =
        planInstall(writer_, start_.source, start_.destination, start_.ini, start_.menu).totalBytes;
    byteCount_->setText(text(byteCountText(0, total)));
    progressArea_->setProgress(0, total);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void SetupDialog::buildControls() {
    QLabel* fieldLabel = nullptr;  // the label before a field names it
    for (const ControlSpec& spec : kControls) {
        QWidget* control = nullptr;
        switch (spec.kind) {
            case Kind::kFrame:
                control = new QGroupBox(this);
                control->lower();
                break;
            case Kind::kLabel:
                fieldLabel = new QLabel(spec.text, this);
                control = fieldLabel;
                break;
            case Kind::kEdit: {
                auto* edit = new QLineEdit(this);
                edit->setMaxLength(kMaxPathLength);
                if (fieldLabel != nullptr) {
                    fieldLabel->setBuddy(edit);
                }
                control = edit;
                (spec.id == setup_id::kSource ? source_ : destination_) = edit;
                break;
            }
            case Kind::kLeftText:
            case Kind::kCentredText: {
                auto* label = new QLabel(this);
                label->setAlignment(spec.kind == Kind::kLeftText ? Qt::AlignLeft | Qt::AlignVCenter
                                                                 : Qt::AlignCenter);
                control = label;
                (spec.id == setup_id::kByteCount ? byteCount_ : percent_) = label;
                break;
            }
            case Kind::kButton: {
                auto* button = new QPushButton(spec.text, this);
                const bool install = spec.id == setup_id::kInstall;
                button->setIcon(style()->standardIcon(install ? QStyle::SP_DialogOkButton
                                                              : QStyle::SP_DialogCancelButton));
                // Enter presses the button with the focus, from a field Install.
                button->setAutoDefault(true);
                button->setDefault(install);
                control = button;
                (install ? installButton_ : cancelButton_) = button;
                break;
            }
        }
        if (spec.id != 0) {
            control->setObjectName(QString::number(spec.id));
        }
        control->setGeometry(unitRect(spec));
    }
    progressArea_ = new ProgressArea(this);
    progressArea_->raise();
    connect(installButton_, &QPushButton::clicked, this, &SetupDialog::install);
    connect(cancelButton_, &QPushButton::clicked, this, &SetupDialog::reject);
}

std::string SetupDialog::fieldPath(const QLineEdit* field) const {
    return resolvePath(field->text().trimmed().toStdString(), start_.home, start_.home.c_str());
}

void SetupDialog::install() {
    if (busy_) {
        return;
    }
    InstallPlan plan =
        planInstall(writer_, fieldPath(source_), fieldPath(destination_), start_.ini, start_.menu);
    setBusy(true);
    lastOutcome_ = runInstall(plan, writer_, *this);
    setBusy(false);
    if (lastOutcome_ == InstallOutcome::kFinished) {
        accept();
    }
}

void SetupDialog::setBusy(bool busy) {
    busy_ = busy;
    for (QWidget* control :
         {static_cast<QWidget*>(source_), static_cast<QWidget*>(destination_),
          static_cast<QWidget*>(installButton_), static_cast<QWidget*>(cancelButton_)}) {
        control->setEnabled(!busy);
    }
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

bool SetupDialog::askYesNo(const std::string& question, const std::string& caption) {
    return messages_.askYesNo(this, question, caption);
}

void SetupDialog::tell(const std::string& message, const std::string& caption, MessageIcon icon) {
    messages_.tell(this, message, caption, icon);
}

void SetupDialog::showProgress(std::uint64_t copied, std::uint64_t total, const std::string&) {
    progressArea_->setProgress(copied, total);
    byteCount_->setText(text(byteCountText(copied, total)));
    percent_->setText(text(percentText(copied, total)));
    // The work runs on this thread; let the window show how far it has come.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SetupDialog::closeEvent(QCloseEvent* event) {
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SetupDialog::reject() {
    if (!busy_) {
        QDialog::reject();
    }
}
