#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "core/setup/install_view.h"
#include "core/setup/installer.h"
#include "core/setup/setup_ini.h"

class InstallWriter;
class QLabel;
class QLineEdit;
class ProgressArea;
class QPushButton;
class SetupMessages;

// Where the dialog starts: the distribution folder, the proposed destination and the home
// folder that "~" and relative paths are taken from.
struct SetupDialogStart {
    std::string source;
    std::string destination;
    std::string home;
    SetupIni ini;
    MenuLocations menu;
};

// The installer's one dialog: source and destination, the progress in bytes, per cent and as
// a bar, and Install and Cancel. It is the view of the installation it runs.
class SetupDialog : public QDialog, public InstallView {
    Q_OBJECT

public:
    SetupDialog(InstallWriter& writer, SetupMessages& messages, SetupDialogStart start,
                QWidget* parent = nullptr);

    bool askYesNo(const std::string& text, const std::string& caption) override;
    void tell(const std::string& text, const std::string& caption, MessageIcon icon) override;
    void showProgress(std::uint64_t copied, std::uint64_t total, const std::string& name) override;

    InstallOutcome lastOutcome() const { return lastOutcome_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void install();
    void setBusy(bool busy);
    std::string fieldPath(const QLineEdit* field) const;

    InstallWriter& writer_;
    SetupMessages& messages_;
    SetupDialogStart start_;
    bool busy_ = false;
    InstallOutcome lastOutcome_ = InstallOutcome::kStopped;
    QLineEdit* source_ = nullptr;
    QLineEdit* destination_ = nullptr;
    QLabel* byteCount_ = nullptr;
    QLabel* percent_ = nullptr;
    QPushButton* installButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    ProgressArea* progressArea_ = nullptr;
};
