#include "gui/scoring/court.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>

#include "core/scoring/period_display.h"
#include "core/scoring/rules_engine.h"
#include "desktop/pictures/bitmap_ids.h"
#include "desktop/pictures/pictures.h"
#include "desktop/pictures/t_my_static.h"
#include "desktop/pictures/t_static256.h"
#include "desktop/platform/companion_file.h"
#include "desktop/platform/control_id.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "desktop/widgets/dialog_frame.h"
#include "desktop/widgets/dialog_metrics.h"
#include "desktop/widgets/gdi_text.h"
#include "desktop/widgets/plain_mnemonic.h"
#include "gui/scoring/court_button.h"
#include "gui/scoring/court_host.h"
#include "gui/scoring/court_view.h"
#include "gui/scoring/edit_event.h"
#include "gui/scoring/scoring_ids.h"
#include "gui/scoring/t_event.h"
#include "gui/scoring/t_shot_from_dialog.h"
#include "gui/scoring/team_sheet.h"

namespace {

constexpr int kHomeSlotBase = court_id::kHomeSlot1 - 1;
constexpr int kVisitorSlotBase = court_id::kVisitorSlot1 - 1;
constexpr int kLastSlotButton = court_id::kVisitorSlot1 + kFloorSlots - 1;
const QSize kScoreDisplaySize(72, 30);
constexpr int kScoreDisplayTop = 13;  // dialog units, as the template places both

const char* const kSaveQuestion = "Save changes to game ?";
const char* const kSaveCaption = "Save Game ?";
const char* const kNoTimeOuts = "No Time Outs Remaining!";
const char* const kNoTimeOutsCaption = "No Time Outs";

SoundCue cueOf(ChoiceCue cue) {
    switch (cue) {
        case ChoiceCue::MissedShot:
            return MissedShotCue;
        case ChoiceCue::Infraction:
            return InfractionCue;
        case ChoiceCue::Click:
            break;
    }
    return ClickCue;
}

constexpr int kNoticeMargin = 2;

}  // namespace

Court::Court(QWidget* owner, Game& game, LeagueRules& rules, AppSettings& settings, CourtHost& host)
    : ModalDialog(owner),
      game_(game),
      rules_(rules),
      settings_(settings),
      host_(host),
      entry_(game, rules),
      playCue_([](const SoundCue& cue) { PlayCue(cue); }) {
    setObjectName(QStringLiteral("Court"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(kApplicationName));
    setFont(scoringDialogFont());
    setFixedSize(DialogMetrics(font()).size(court_template::kWidth, court_template::kHeight));
    if (QImage court; LoadDibResource(bitmap_id::kFullCourt, court)) {
        courtPicture_ = displayBitmap(court);  // drawn on every paint of the screen
    }
    buildControls();
    connectCommands();
    connectKeys();
}

Court::~Court() = default;

void Court::setNotice(const QString& notice) {
    if (notice_ == nullptr) {
        notice_ = new QLabel(this);
        notice_->setObjectName(QStringLiteral("LiveNotice"));
        notice_->setAccessibleName(QStringLiteral("Published"));
        notice_->setStyleSheet(QStringLiteral("QLabel { color: #1b5e20; font-weight: bold; }"));
    }
    notice_->setText(notice);
    notice_->adjustSize();
    notice_->move(kNoticeMargin, height() - notice_->height() - kNoticeMargin);
    notice_->setVisible(!notice.isEmpty());
}

void Court::buildControls() {
    using K = CourtControlKind;
    const DialogMetrics du(font());
    for (const CourtControl& c : court_template::kControls) {
        const QRect at = du.rect(c.x, c.y, c.width, c.height);
        const QString caption = QString::fromLatin1(c.caption);
        QWidget* control = nullptr;
        switch (c.kind) {
            case K::PeriodTitle:
            case K::PeriodNumber:
            case K::Label: {
                auto* label = new QLabel(caption, this);
                label->setAlignment(c.kind == K::Label ? Qt::AlignLeft : Qt::AlignHCenter);
                if (c.kind == K::PeriodTitle) {
                    periodTitle_ = label;
                } else if (c.kind == K::PeriodNumber) {
                    periodNumbers_[static_cast<std::size_t>(c.id - court_id::kPeriodNumber1)] =
                        label;
                }
                control = label;
                break;
            }
            case K::PeriodRadio: {
                auto* radio = new QRadioButton(caption, this);
                // Display only: the scorer changes the period with the arrows, and the
                // radio's mnemonic must not take "1" from the first home forward.
                radio->setShortcut(QKeySequence());
                radio->setAutoExclusive(false);
                radio->setFocusPolicy(Qt::NoFocus);
                radio->setAttribute(Qt::WA_TransparentForMouseEvents);
                periodRadios_[static_cast<std::size_t>(c.id - court_id::kPeriodRadio1)] = radio;
                control = radio;
                break;
            }
            case K::ArrowButton: {
                const bool up = c.id == court_id::kPeriodUp;
                control =
                    arrowButton(this, c.id, up ? bitmap_id::kArrowUp : bitmap_id::kArrowDown, up);
                break;
            }
            case K::ScoreDisplay: {
                auto* display = new TMyStatic(this, c.id);
                score_[c.id == court_id::kHomeScore ? 0 : 1] = display;
                control = display;
                break;
            }
            case K::PlayerButton:
            case K::TimeOutButton:
            case K::CommandButton: {
                auto* button = new CourtButton(caption, this);
                // "Help" shares its H with "Edit Home Events", and two buttons sharing a
                // mnemonic only pass the focus between them: Alt+H is the home events', Help
                // is F1.
                if (c.id == court_id::kHelp) {
                    button->setShortcut(QKeySequence());
                }
                buttons_.push_back(button);
                control = button;
                break;
            }
            case K::BenchList: {
                auto* list = new QComboBox(this);
                list->setEditable(true);
                list->setInsertPolicy(QComboBox::NoInsert);
                list->setCompleter(nullptr);
                list->lineEdit()->setPlaceholderText(caption);
                // Nobody types a bench entry: a key there goes on to the screen, so the
                // players' keys still act when the list has the focus.
                list->lineEdit()->setReadOnly(true);
                // A right click there is Cancel Action, as anywhere on the screen, not an
                // editing menu for a list nobody types into.
                list->lineEdit()->setContextMenuPolicy(Qt::PreventContextMenu);
                list->lineEdit()->installEventFilter(this);
                bench_[c.id == court_id::kHomeBench ? 0 : 1] = list;
                control = list;
                break;
            }
            case K::Emblem:
                control = basketballEmblem(this, c.id);
                break;
        }
        if (c.id != court_id::kNone && c.kind != K::ScoreDisplay && c.kind != K::Emblem) {
            setControlId(control, c.id);
        }
        control->setGeometry(c.kind == K::Emblem ? QRect(at.topLeft(), control->sizeHint()) : at);
    }
}

void Court::connectCommands() {
    for (QPushButton* button : buttons_) {
        const int id = button->objectName().toInt();
        connect(button, &QPushButton::clicked, this, [this, id] {
            switch (id) {
                case court_id::kHomeTimeOut:
                    return timeOut(Side::Home);
                case court_id::kVisitorTimeOut:
                    return timeOut(Side::Visitor);
                case court_id::kEditHomeEvents:
                    return editEvents(Side::Home);
                case court_id::kEditVisitorEvents:
                    return editEvents(Side::Visitor);
                case court_id::kCancelAction:
                    return cancelAction();
                case court_id::kHelp:
                    return showHelpContents(this);
                case court_id::kStopGame:
                    return stopGame();
                default:
                    return playerClicked(id);
            }
        });
    }
    for (Side side : {Side::Home, Side::Visitor}) {
        connect(bench(side), &QComboBox::activated, this, [this, side] { benchPicked(side); });
    }
    connect(findControl<QToolButton>(this, court_id::kPeriodUp), &QToolButton::clicked, this,
            [this] { stepPeriod(true); });
    connect(findControl<QToolButton>(this, court_id::kPeriodDown), &QToolButton::clicked, this,
            [this] { stepPeriod(false); });
}

void Court::connectKeys() {
    const auto key = [this](const QKeySequence& sequence, auto action) {
        connect(new QShortcut(sequence, this), &QShortcut::activated, this, action);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { undo(); });
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { redo(); });
    key(QKeySequence(Qt::Key_PageUp), [this] { stepPeriod(true); });
    key(QKeySequence(Qt::Key_PageDown), [this] { stepPeriod(false); });
}

void Court::setupWindow() {
    restoreCaption();
    entry_.reset();
    stopped_ = false;
    fillBenches();
    game_.recomputeScores();
    showScore(Side::Home);
    showScore(Side::Visitor);
    updatePeriodDisplay();
    placeScoreDisplays();
    placeLogos();
    host_.enableOwner();
    ownerEnabled_ = true;
    if (QWidget* first = findControl(this, court_id::kHomeSlot1)) {
        first->setFocus();
    }
}

void Court::placeScoreDisplays() {
    const DialogMetrics du(font());
    for (Side side : {Side::Home, Side::Visitor}) {
        const int templateY = du.y(kScoreDisplayTop);
        score_[index(side)]->setGeometry(
            QRect(QPoint(court_view::scoreDisplayX(court_view::frameSize(size()).width(), side),
                         templateY),
                  kScoreDisplaySize));
    }
}

void Court::placeLogos() {
    for (Side side : {Side::Home, Side::Visitor}) {
        delete logo_[index(side)];
        logo_[index(side)] = nullptr;
        const QString file = locateLogoFile(QString::fromStdString(game_.team(side).logoFile));
        // Only a regular file: a FIFO would keep the screen waiting for a writer.
        if (const QFileInfo info(file); !info.isFile() || !info.isReadable()) {
            continue;
        }
        auto* logo =
            new TStatic256(this, side == Side::Home ? court_id::kHomeLogo : court_id::kVisitorLogo);
        logo->stretchToFit = 1;
        logo->SetBitmapFile(file);
        logo->setGeometry(court_view::logoRect(court_view::frameSize(size()), side));
        logo->show();
        logo_[index(side)] = logo;
    }
}

void Court::fillBench(Side side) {
    QComboBox* list = bench(side);
    list->clear();
    for (const std::string& label : rules_engine::benchLabels(game_, rules_, side)) {
        list->addItem(QString::fromStdString(label));
    }
    list->setCurrentIndex(-1);
}

void Court::refillIdleBench(Side side) {
    // A started substitution keeps its pick.
    if (!entry_.state().subPending(side)) {
        fillBench(side);
    }
}

void Court::refillKeepingPick(Side side) {
    QComboBox* list = bench(side);
    const int pick = entry_.state().subPending(side) ? list->currentIndex() : -1;
    fillBench(side);
    // Players are only appended or renamed, so the picked entry keeps its place.
    if (pick >= 0 && pick < list->count()) {
        list->setCurrentIndex(pick);
    }
}

void Court::fillBenches() {
    fillBench(Side::Home);
    fillBench(Side::Visitor);
}

void Court::refreshPlayers() {
    // A substitution started before the roster changed still goes through.
    refillKeepingPick(Side::Home);
    refillKeepingPick(Side::Visitor);
    restoreCaption();
    gameChanged();
}

void Court::refreshPeriodDisplay() {
    updatePeriodDisplay();
    // A new foul-out limit may put a bench player out or bring one back.
    refillIdleBench(Side::Home);
    refillIdleBench(Side::Visitor);
    redraw();
    noteChange();
}

void Court::noteChange() {
    host_.gameChanged();
}

void Court::updatePeriodDisplay() {
    for (Side side : {Side::Home, Side::Visitor}) {
        host_.repaintSheet(side, team_sheet::periodBand(game_.team(side).roster.playerCount()));
    }
    const PeriodDisplay d = PeriodDisplay::of(game_.currentPeriod, game_.usesHalves);
    periodTitle_->setText(QString::fromStdString(d.title));
    for (std::size_t i = 0; i < periodNumbers_.size(); ++i) {
        periodNumbers_[i]->setText(QString::fromStdString(d.numbers[i]));
        periodRadios_[i]->setChecked(static_cast<int>(i) == d.checkedRadio);
    }
}

void Court::redraw() {
    update();
}

void Court::showScore(Side side) {
    score_[index(side)]->setValue(side == Side::Home ? game_.homeScore : game_.visitorScore);
}

void Court::repaintPlayerRows(Side side) {
    host_.repaintSheet(side, team_sheet::playerRowsBand(game_.team(side).roster.playerCount()));
}

void Court::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void Court::restoreCaption() {
    setCaption(QString::fromLatin1(kApplicationName));
}

void Court::playerClicked(int id) {
    if (id < court_id::kHomeSlot1 || id > kLastSlotButton) {
        return;
    }
    const Side side = id < court_id::kVisitorSlot1 ? Side::Home : Side::Visitor;
    const int slot = id - (side == Side::Home ? kHomeSlotBase : kVisitorSlotBase);
    QComboBox* list = bench(side);
    const ClickAction action = entry_.dispatch(side, list->currentIndex() >= 0);
    if (action == ClickAction::Substitute) {
        entry_.substitute(side, slot, list->itemText(list->currentIndex()).toStdString());
        // The player coming in takes over the position of the one going out.
        host_.repaintSheet(side, team_sheet::positionsBand(game_.team(side).roster.playerCount()));
        redraw();
        fillBench(side);
        restoreCaption();
        noteChange();
        return;
    }
    const Player* holder = rules_engine::playerInSlot(game_, side, slot);
    if (!holder) {
        return;  // setup and substitutions keep every slot filled
    }
    const Player actor = *holder;
    if (action == ClickAction::EventDialog) {
        newEvent(side, actor);
        return;
    }
    playCue_(ClickCue);
    const bool recorded = entry_.answer(action, side, actor);
    restoreCaption();
    repaintPlayerRows(side);
    redraw();
    if (recorded) {
        noteChange();
    }
}

void Court::newEvent(Side side, const Player& actor) {
    playCue_(ClickCue);
    TEvent dialog(this);
    // The caption names the player, so a wrong key shows before anything is recorded.
    dialog.setWindowTitle(toQt(entry_caption::eventDialog(actor)));
    const EventChoice* choice = findEventChoice(dialog.execute());
    if (!choice) {
        return;
    }
    entry_.beginEvent(actor);
    entry_.applyChoice(*choice);
    playCue_(cueOf(choice->cue));
    if (asksShotLocation(*choice) && settings_.promptForShotLocation) {
        entry_.setShotSpot(askShotSpot(*choice));
    }
    const bool recorded = entry_.finishEvent(side);
    if (recorded) {
        showFollowUpCaption();
    }
    showScore(side);
    repaintPlayerRows(side);
    redraw();
    if (recorded) {
        noteChange();
    }
}

ShotSpot Court::askShotSpot(const EventChoice& choice) {
    TShotFromDialog dialog(this, rules_.threePointArc, defaultShotSpot(choice),
                           host_.shotDialogPosition(), isThreePointAttempt(choice));
    dialog.execute();
    return dialog.spot();
}

void Court::cancelAction() {
    playCue_(ClickCue);
    entry_.cancel();
    for (QComboBox* list : bench_) {
        list->setCurrentIndex(-1);
    }
    redraw();
    restoreCaption();
}

void Court::benchPicked(Side side) {
    playCue_(StoppageCue);
    entry_.startSubstitution(side);
    setCaption(QString::fromLatin1(side == Side::Home ? entry_caption::kHomeSub
                                                      : entry_caption::kVisitorSub));
    // The list's text field would swallow the key of the player going out.
    focusFloor(side);
    redraw();
}

void Court::focusFloor(Side side) {
    if (QWidget* floor = findControl(
            this, side == Side::Home ? court_id::kHomeSlot1 : court_id::kVisitorSlot1)) {
        floor->setFocus();
    }
}

void Court::showFollowUpCaption() {
    const std::string caption = entry_.followUpCaption();
    if (!caption.empty()) {
        setCaption(QString::fromStdString(caption));
    } else if (!entry_.state().anyPrompt()) {
        restoreCaption();  // an earlier question ended with this event
    }
}

void Court::timeOut(Side side) {
    // The button keeps no keyboard: a stray Space afterwards must not charge another.
    focusFloor(side);
    if (entry_.timeOut(side)) {
        playCue_(StoppageCue);
        showFollowUpCaption();
        redraw();
        noteChange();
        return;
    }
    platform().messageBox(this, QString::fromLatin1(kNoTimeOuts),
                          QString::fromLatin1(kNoTimeOutsCaption), MessageButtons::Ok,
                          MessageIcon::Stop);
    redraw();
}

void Court::stepPeriod(bool forward) {
    playCue_(ClickCue);
    if (forward) {
        rules_engine::nextPeriod(game_);
    } else {
        rules_engine::previousPeriod(game_);
    }
    updatePeriodDisplay();
    redraw();
    noteChange();
}

void Court::editEvents(Side side) {
    playCue_(ClickCue);
    EditEvent dialog(this, game_, side, rules_, host_.shotDialogPosition(),
                     [this] { gameChanged(); });
    dialog.execute();
    gameChanged();
    // An edited or deleted foul may bring a fouled-out player back, or put one out.
    refillIdleBench(side);
}

void Court::gameChanged() {
    rules_engine::eventsChanged(game_);
    for (Side side : {Side::Home, Side::Visitor}) {
        showScore(side);
        host_.repaintSheet(side, team_sheet::wholeTableBand(game_.team(side).roster.playerCount()));
    }
    redraw();
    noteChange();
}

void Court::undo() {
    playCue_(ClickCue);
    showTakenBack(entry_.undo(), true);
}

void Court::redo() {
    playCue_(ClickCue);
    showTakenBack(entry_.redo(), false);
}

void Court::showTakenBack(const std::optional<RecordedEvent>& event, bool undone) {
    if (!event) {
        setCaption(QString::fromLatin1(undone ? entry_caption::kNothingToUndo
                                              : entry_caption::kNothingToRedo));
        return;
    }
    setCaption(
        toQt(undone ? entry_caption::undone(*event, game_) : entry_caption::redone(*event, game_)));
    const Side side = event->side;
    showScore(side);
    repaintPlayerRows(side);
    // A foul taken back may bring a fouled-out player back.
    refillIdleBench(side);
    redraw();
    noteChange();
}

void Court::stopGame() {
    playCue_(ClickCue);
    endGame();
    if (!stopped_) {
        // Scoring goes on: the button keeps no keyboard, so a stray Space does not ask again.
        focusFloor(Side::Home);
    }
}

void Court::endGame() {
    const int answer = platform().messageBox(this, QString::fromLatin1(kSaveQuestion),
                                             QString::fromLatin1(kSaveCaption),
                                             MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer != dialog_result::kYes && answer != dialog_result::kNo) {
        return;  // Cancel, or Escape on the question: scoring goes on
    }
    if (answer == dialog_result::kYes && !host_.saveGame(game_)) {
        return;  // the game stays open, so nothing is lost
    }
    stopped_ = true;
    done(kStoppedResult);
}

void Court::reject() {
    // The close box: the same question as Stop Game, with Cancel.
    if (!stopped_) {
        endGame();
    }
}

void Court::closeEvent(QCloseEvent* event) {
    event->ignore();
    reject();
}

void Court::setVisible(bool visible) {
    // The screen runs as a blocking call of the main window, yet leaves the main window and
    // its menu usable: it is shown without blocking other windows.
    if (visible && ownerEnabled_) {
        setAttribute(Qt::WA_ShowModal, false);
    }
    ModalDialog::setVisible(visible);
}

QImage Court::grabDrawing() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    court_view::render(painter, rect(), {game_, rules_, entry_.pendingPrompts(), courtPicture_});
    return image;
}

void Court::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    court_view::render(painter, rect(), {game_, rules_, entry_.pendingPrompts(), courtPicture_});
}

bool Court::isRightClick(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
}

void Court::mousePressEvent(QMouseEvent* event) {
    if (isRightClick(*event)) {
        cancelAction();
        return;
    }
    ModalDialog::mousePressEvent(event);
}

bool Court::eventFilter(QObject* watched, QEvent* event) {
    // Only the bench lists' text fields are watched: they would keep a right click to themselves.
    if (isRightClick(*event)) {
        cancelAction();
        // The click gave the field the keyboard, which would swallow the players' keys.
        focusFloor(watched == bench(Side::Home)->lineEdit() ? Side::Home : Side::Visitor);
        return true;
    }
    return ModalDialog::eventFilter(watched, event);
}

void Court::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelAction();
        return;
    }
    // "1".."5" and "A".."E" pick a player without Alt; every other button needs Alt, so a
    // stray letter never charges a time out or stops the game.
    QList<QAbstractButton*> players;
    for (QPushButton* button : buttons_) {
        const int id = button->objectName().toInt();
        if (id >= court_id::kHomeSlot1 && id <= kLastSlotButton) {
            players << button;
        }
    }
    if (clickByPlainMnemonic(*event, players)) {
        return;
    }
    ModalDialog::keyPressEvent(event);
}
