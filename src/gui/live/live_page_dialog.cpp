#include "gui/live/live_page_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "desktop/live/live_limits.h"
#include "desktop/live/live_server.h"
#include "gui/live/qr_code_view.h"

namespace {

constexpr int kLowestPort = 1;

}  // namespace

LivePageDialog::LivePageDialog(QWidget* parent, LiveServer& server)
    : ModalDialog(parent), server_(server) {
    setObjectName(QStringLiteral("LivePage"));
    setWindowTitle(tr("Live Page"));
    auto* column = new QVBoxLayout(this);
    on_ = new QCheckBox(tr("&Serve the live page of the game being scored"), this);
    column->addWidget(on_);
    auto* reach = new QGroupBox(tr("Address"), this);
    auto* grid = new QGridLayout(reach);
    all_ = new QRadioButton(tr("&All interfaces (phones on the same network)"), reach);
    local_ = new QRadioButton(tr("&This computer only (127.0.0.1)"), reach);
    port_ = new QSpinBox(reach);
    port_->setRange(kLowestPort, std::numeric_limits<quint16>::max());
    port_->setAccessibleName(tr("Port"));
    auto* portLabel = new QLabel(tr("&Port:"), reach);
    portLabel->setBuddy(port_);
    grid->addWidget(all_, 0, 0, 1, 2);
    grid->addWidget(local_, 1, 0, 1, 2);
    grid->addWidget(portLabel, 2, 0);
    grid->addWidget(port_, 2, 1);
    column->addWidget(reach);
    address_ = new QLabel(this);
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    address_->setAccessibleName(tr("Address to open"));
    QFont big = address_->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    address_->setFont(big);
    column->addWidget(address_);
    code_ = new QrCodeView(this);
    column->addWidget(code_, 1, Qt::AlignHCenter);
    error_ = new QLabel(this);
    error_->setWordWrap(true);
    column->addWidget(error_);
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (apply()) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            [this] { apply(); });
    setChoice({});
}

void LivePageDialog::setChoice(const Choice& choice) {
    on_->setChecked(choice.on);
    (choice.reach == live_address::Reach::ThisComputer ? local_ : all_)->setChecked(true);
    port_->setValue(choice.port == 0 ? live_limits::kDefaultPort : choice.port);
}

LivePageDialog::Choice LivePageDialog::choice() const {
    return {on_->isChecked(),
            local_->isChecked() ? live_address::Reach::ThisComputer
                                : live_address::Reach::AllInterfaces,
            static_cast<quint16>(port_->value())};
}

void LivePageDialog::setupWindow() {
    showState();
}

QString LivePageDialog::shownAddress() const {
    return server_.isRunning() ? address_->text() : QString();
}

bool LivePageDialog::apply() {
    const Choice c = choice();
    error_->clear();
    if (!c.on) {
        server_.stop();
        showState();
        return true;
    }
    const QHostAddress address = live_address::listenAddress(c.reach);
    if (server_.isRunning() && server_.address() == address && server_.port() == c.port) {
        return true;
    }
    QString why;
    if (!server_.start(address, c.port, why)) {
        showState();
        error_->setText(tr("The live page cannot listen at port %1: %2").arg(c.port).arg(why));
        return false;
    }
    showState();
    return true;
}

void LivePageDialog::showState() {
    if (!server_.isRunning()) {
        address_->setText(tr("The live page is off: the program opens no port."));
        code_->setText(QString());
        return;
    }
    const QString url =
        live_address::pageUrl(live_address::reachOf(server_.address()), server_.port());
    address_->setText(url);
    code_->setText(url);
}
