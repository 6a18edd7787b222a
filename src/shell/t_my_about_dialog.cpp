#include "shell/t_my_about_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/platform/control_id.h"
#include "desktop/platform/platform.h"
#include "desktop/widgets/dialog_frame.h"
#include "shell/app_ids.h"

namespace {

constexpr int kTitlePointGrowth = 4;
constexpr int kTitleMargin = 10;

QLabel* centredText(QWidget* parent, int id, const QString& text) {
    auto* label = new QLabel(text, parent);
    setControlId(label, id);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TMyAboutDialog::TMyAboutDialog(QWidget* parent) : ModalDialog(parent) {
    setObjectName(controlName(about_id::kDialog));
    setWindowTitle(QString::fromLatin1(kCaption));

    QLabel* title = centredText(this, about_id::kTitle, tr(kTitle));
    title->setFrameStyle(QFrame::Box | QFrame::Sunken);
    title->setMargin(kTitleMargin);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + kTitlePointGrowth);
    title->setFont(big);

    QLabel* address = centredText(this, about_id::kAddress, QString::fromLatin1(kAddress));
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // In the palette's link colour, readable on a light or a dark window.
    QPalette linkColoured = address->palette();
    linkColoured.setColor(QPalette::WindowText, linkColoured.color(QPalette::Link));
    address->setPalette(linkColoured);

    QPushButton* ok = dialogButton(*this, dialog_id::kOk, tr("&OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(dialog_result::kOk); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(emblemHeading(*this, title, dialog_id::kEmblem, dialog_id::kSecondEmblem));
    layout->addSpacing(6);
    layout->addWidget(centredText(this, about_id::kVersion, tr(kVersion)));
    layout->addSpacing(10);
    layout->addWidget(centredText(this, about_id::kSupport, tr(kSupport)));
    layout->addWidget(address);
    layout->addSpacing(6);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    useFixedDialogFrame(*this);
}
