#pragma once

#include <QString>
#include <string>
#include <vector>

#include "desktop/platform/modal_dialog.h"
#include "desktop/widgets/folder_list.h"
#include "gui/print/box_score_layout.h"

class QComboBox;
class QEvent;
class QLabel;
class QListWidget;
class QPrinter;
class QRadioButton;

// "Print Game": the scorer picks a saved game from the folders' game files and which team
// to print. Selecting a game shows its two teams on the team choices; Print (or a double
// click on a game) takes the game when it can be read and ends with 1, writing the game's
// path and the team choice back; Cancel ends with 2. Entering a folder makes it the current
// folder.
class TPrintGameDialog : public ModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TRANSLATE_NOOP("TPrintGameDialog", "Print Game");
    static constexpr const char* kPattern = "*.gam";

    // path starts as the pattern and receives the chosen game's whole path.
    TPrintGameDialog(QWidget* parent, QPrinter& printer, box_score::TeamChoice& choice,
                     QString& path);

    // The folder the Files list shows.
    const std::string& folder() const { return folderList_.folder(); }

protected:
    void setupWindow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Shows the folder in the list and makes it current; false (and nothing changes) when
    // it cannot be read.
    bool showFolder(const std::string& folder);
    void entrySelected(int row);
    void entryActivated(int row);
    void print();
    void showTeams(const QString& visitor, const QString& home);

    QPrinter& printer_;
    box_score::TeamChoice& choice_;
    QString& path_;
    FolderList folderList_;
    QListWidget* files_ = nullptr;
    QComboBox* fileName_ = nullptr;
    QRadioButton* visitor_ = nullptr;
    QRadioButton* home_ = nullptr;
    QRadioButton* both_ = nullptr;
};
