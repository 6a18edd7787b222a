#include "gui/scoring/clock_set_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/scoring/game_clock.h"
#include "desktop/platform/platform.h"

ClockSetDialog::ClockSetDialog(QWidget* parent, int tenths, int lengthTenths)
    : ModalDialog(parent), tenths_(tenths), lengthTenths_(lengthTenths) {
    setObjectName(QStringLiteral("ClockSetDialog"));
    setWindowTitle(tr("Set Clock"));
    auto* layout = new QFormLayout(this);
    field_ = new QLineEdit(QString::fromStdString(game_clock::format(tenths)), this);
    field_->setAccessibleName(tr("Time left"));
    field_->selectAll();
    auto* label = new QLabel(tr("&Time left:"), this);
    label->setBuddy(field_);
    layout->addRow(label, field_);
    layout->addRow(new QLabel(tr("Up to %1, as 7:42 or 42.3")
                                  .arg(QString::fromStdString(game_clock::format(lengthTenths))),
                              this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ClockSetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ClockSetDialog::reject);
}

void ClockSetDialog::accept() {
    int tenths = 0;
    if (!game_clock::parse(field_->text().toStdString(), tenths) || tenths > lengthTenths_) {
        platform().messageBox(this,
                              tr("Type the time left as the clock shows it, up to %1.")
                                  .arg(QString::fromStdString(game_clock::format(lengthTenths_))),
                              windowTitle(), MessageButtons::Ok, MessageIcon::Exclamation);
        field_->setFocus();
        field_->selectAll();
        return;
    }
    tenths_ = tenths;
    ModalDialog::accept();
}
