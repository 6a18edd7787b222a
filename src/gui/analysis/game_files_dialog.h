#pragma once

#include <string>
#include <vector>

#include "core/stats/game_selection.h"
#include "desktop/platform/modal_dialog.h"
#include "desktop/widgets/folder_list.h"

class QComboBox;
class QEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;

// "Select Applicable Games To Analyze": the scorer walks the folders, adds games one by one
// or all at once, removes some and picks one of their teams. It starts empty every time; the
// folder it was left in stays the current folder. OK hands the games and the team on
// (handOn) and ends with 1; Cancel ends with 2 and hands nothing on. StatFiles and ScatFiles
// say where the selection goes.
class GameFilesDialog : public ModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption =
        QT_TRANSLATE_NOOP("GameFilesDialog", "Select Applicable Games To Analyze");

    explicit GameFilesDialog(QWidget* parent);

    // The folder the Files list shows.
    const std::string& folder() const { return folderList_.folder(); }

protected:
    void setupWindow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void handOn(const GameSelection& selection, const std::string& team) = 0;

private:
    void buildControls();
    // Shows the folder in the Files list and makes it the current folder; false (and the old
    // folder stays) when it cannot be read.
    bool showFolder(const std::string& folder);
    void entryActivated(int row);
    void previewEntry(int row);
    void showPreview(const QString& text);
    void selectGame();
    void selectAll();
    bool addGame(const FolderEntry& entry);
    void removeGame();
    void showSelection();
    void finish();

    GameSelection selection_;
    FolderList folderList_;
    QListWidget* files_ = nullptr;
    QListWidget* games_ = nullptr;
    QComboBox* teams_ = nullptr;
    QLabel* preview_ = nullptr;
};
