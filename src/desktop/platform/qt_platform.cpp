#include "desktop/platform/qt_platform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpacerItem>

#include "desktop/platform/companion_file.h"
#include "desktop/platform/help_viewer.h"
#include "desktop/platform/printing.h"

namespace {

// Room around the caption in a title bar: the window's icon and its close, minimize and
// maximize boxes.
constexpr int kTitleBarChrome = 140;

// A short message would get a box too narrow for its caption, which the title bar then cuts
// ("File ...upt ?"); a spacer across the box's grid keeps the caption whole.
void keepCaptionVisible(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) {
        return;
    }
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarChrome;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

constexpr const char* kHelpSuffix = ".html";

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoDefaultNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::DiscardCancel:
            return QMessageBox::Discard | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton defaultButton(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return QMessageBox::Ok;
        case MessageButtons::YesNoDefaultNo:
            return QMessageBox::No;
        case MessageButtons::DiscardCancel:
            return QMessageBox::Cancel;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            break;
    }
    return QMessageBox::Yes;
}

DialogResult dialogResult(int pressed) {
    switch (pressed) {
        case QMessageBox::Yes:
            return dialog_result::kYes;
        case QMessageBox::No:
            return dialog_result::kNo;
        case QMessageBox::Cancel:
            return dialog_result::kCancel;
        case QMessageBox::Discard:
            return dialog_result::kDiscard;
        default:
            return dialog_result::kOk;
    }
}

// Where the pages go: the printer's name, or the file printed to.
QString destination(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                         : printer.printerName();
}

}  // namespace

QStringList convertFileFilter(const QString& filter) {
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        if (description.isEmpty() && patterns.isEmpty()) {
            continue;
        }
        QString qtPatterns = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(' ');
        QString named = QStringLiteral("(%1)").arg(patterns);
        if (description.endsWith(named)) {
            description = description.chopped(named.size()).trimmed();
        }
        filters << QStringLiteral("%1 (%2)").arg(description, qtPatterns).trimmed();
    }
    return filters;
}

QString helpContentsFile(const QString& helpFile) {
    QFileInfo info(helpFile);
    return findCompanionFile(info.completeBaseName() + QLatin1String(kHelpSuffix));
}

QtPlatform::QtPlatform() : chooserFolder_(QDir::currentPath()) {}

QtPlatform::~QtPlatform() {
    delete help_.data();
}

DialogResult QtPlatform::messageBox(QWidget* owner, const QString& text, const QString& caption,
                                    MessageButtons buttons, MessageIcon icon) {
    return detailedMessageBox(owner, text, QString(), caption, buttons, icon);
}

DialogResult QtPlatform::detailedMessageBox(QWidget* owner, const QString& text,
                                            const QString& detail, const QString& caption,
                                            MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(qtIcon(icon), caption.isEmpty() ? QString(kApplicationName) : caption, text,
                    qtButtons(buttons), owner);
    // Messages quote names and paths from files, which must never be taken for markup. The
    // box does not pass its format on to the detail's label, so that is set on its own.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        label->setTextFormat(Qt::PlainText);
    }
    box.setDefaultButton(defaultButton(buttons));
    if (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo) {
        box.setEscapeButton(QMessageBox::No);
    } else if (buttons == MessageButtons::DiscardCancel) {
        box.setEscapeButton(QMessageBox::Cancel);
    }
    keepCaptionVisible(box);
    return dialogResult(box.exec());
}

QString QtPlatform::chooseFile(QWidget* owner, const QString& title, const QString& filter,
                               const QString& defaultExtension, bool save,
                               const QString& proposed) {
    QFileDialog dialog(owner, title, chooserFolder_);
    dialog.setNameFilters(convertFileFilter(filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultExtension);
    if (!proposed.isEmpty()) {
        // A whole path also opens the chooser in its folder.
        dialog.selectFile(proposed);
    }
    if (save) {
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (!chosen) {
        chooserFolder_ = dialog.directory().absolutePath();
        return QString();
    }
    const QFileInfo file(dialog.selectedFiles().constFirst());
    chooserFolder_ = file.absolutePath();
    return file.absoluteFilePath();
}

QString QtPlatform::openFileName(QWidget* owner, const QString& title, const QString& filter,
                                 const QString& defaultExtension) {
    return chooseFile(owner, title, filter, defaultExtension, false);
}

QString QtPlatform::saveFileName(QWidget* owner, const QString& title, const QString& filter,
                                 const QString& defaultExtension, const QString& proposed) {
    return chooseFile(owner, title, filter, defaultExtension, true, proposed);
}

QString QtPlatform::folderName(QWidget* owner, const QString& title) {
    return QFileDialog::getExistingDirectory(owner, title);
}

DialogResult QtPlatform::execDialog(QDialog& dialog) {
    return static_cast<DialogResult>(dialog.exec());
}

void QtPlatform::showHelp(QWidget* owner, const QString& helpFile, const QString& page) {
    QString contents = helpContentsFile(helpFile);
    if (!QFileInfo::exists(contents)) {
        messageBox(owner,
                   QCoreApplication::translate("QtPlatform", "Cannot open the help file, %1")
                       .arg(contents),
                   QString(), MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (!help_) {
        help_ = new HelpViewer();
    }
    help_->openPage(contents, page);
}

bool QtPlatform::printerSetup(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QCoreApplication::translate("QtPlatform", "Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Setting up prints nothing, so its button should not say Print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
            ok->setText(QCoreApplication::translate("QtPlatform", "&OK"));
        }
    }
    return dialog.exec() == QDialog::Accepted;
}

bool QtPlatform::hasPrinter(const QPrinter& printer) {
    // A printer must be one the system knows (it may have gone since it was chosen), a
    // PDF needs a file.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return !printer.outputFileName().isEmpty();
    }
    return !printer.printerName().isEmpty() &&
           !QPrinterInfo::printerInfo(printer.printerName()).isNull();
}

bool QtPlatform::print(QPrinter& printer, Printout& printout, QString& error) {
    printer.setResolution(printing::kResolution);
    printer.setDocName(printing::shownTitle(printout));
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = QCoreApplication::translate("QtPlatform", "%1 cannot be opened for printing.")
                    .arg(destination(printer));
        return false;
    }
    printing::printPages(painter, printer, printout);
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        error = QCoreApplication::translate("QtPlatform", "%1 reported an error.")
                    .arg(destination(printer));
        return false;
    }
    return true;
}
