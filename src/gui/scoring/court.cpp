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
#include <QResizeEvent>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include "core/records/unsaved_changes.h"
#include "core/scoring/period_display.h"
#include "core/scoring/rules_engine.h"
#include "desktop/pictures/bitmap_ids.h"
#include "desktop/pictures/pictures.h"
#include "desktop/pictures/t_my_static.h"
#include "desktop/pictures/t_static256.h"
#include "desktop/platform/companion_file.h"
#include "desktop/platform/control_id.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "desktop/widgets/accessible_group.h"
#include "desktop/widgets/dialog_frame.h"
#include "desktop/widgets/dialog_metrics.h"
#include "desktop/widgets/gdi_text.h"
#include "desktop/widgets/palette_contrast.h"
#include "desktop/widgets/plain_mnemonic.h"
#include "gui/scoring/bench_number_keys.h"
#include "gui/scoring/court_button.h"
#include "gui/scoring/court_clock.h"
#include "gui/scoring/court_host.h"
#include "gui/scoring/court_speech.h"
#include "gui/scoring/court_view.h"
#include "gui/scoring/edit_event.h"
#include "gui/scoring/scoring_ids.h"
#include "gui/scoring/scoring_text.h"
#include "gui/scoring/t_event.h"
#include "gui/scoring/t_shot_from_dialog.h"
#include "gui/scoring/team_sheet.h"

namespace {

constexpr int kHomeSlotBase = court_id::kHomeSlot1 - 1;
constexpr int kVisitorSlotBase = court_id::kVisitorSlot1 - 1;
constexpr int kLastSlotButton = court_id::kVisitorSlot1 + kFloorSlots - 1;
const QSize kScoreDisplaySize(72, 30);
constexpr int kScoreDisplayTop = 13;  // dialog units, as the template places both
// The property holding a control's rectangle at the template's size.
const char* const kBaseGeometry = "courtBaseGeometry";

const char* const kSaveQuestion = QT_TRANSLATE_NOOP("Court", "Save changes to game ?");
const char* const kSaveCaption = QT_TRANSLATE_NOOP("Court", "Save Game ?");
const char* const kDiscardCaption = "Discard Changes ?";
const char* const kFouledOutCaption = "Fouled Out";
// The bench lists' keys, free among the screen's mnemonics (B is a visiting forward's, N
// Cancel Action's): hoMe and viSitor. Their placeholders name them.
const QKeySequence kHomeBenchKey(Qt::ALT | Qt::Key_M);
const QKeySequence kVisitorBenchKey(Qt::ALT | Qt::Key_S);
const char* const kBenchKeyNames[] = {"  (Alt+M)", "  (Alt+S)"};
const char* const kNoTimeOuts = QT_TRANSLATE_NOOP("Court", "No Time Outs Remaining!");
const char* const kNoTimeOutsCaption = QT_TRANSLATE_NOOP("Court", "No Time Outs");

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

constexpr int kNoticeLeft = 4;
constexpr int kNoticeTop = 229;
constexpr int kNoticeWidth = 204;
constexpr int kNoticeHeight = 8;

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
    setHelpPage(*this, help_page::kScoring);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(kApplicationName));
    setFont(scoringDialogFont());
    baseSize_ = DialogMetrics(font()).size(court_template::kWidth, court_template::kHeight);
    setMinimumSize(baseSize_);
    setMaximumSize(court_view::maximumSize(baseSize_));
    resize(baseSize_);
    if (QImage court; LoadDibResource(bitmap_id::kFullCourt, court)) {
        courtPicture_ = displayBitmap(court);  // drawn on every paint of the screen
    }
    buildControls();
    clock_ = new CourtClock(
        this, game_, host_.clockSettings(), [this](const SoundCue& cue) { playCue_(cue); },
        [this] {
            // The minutes on the sheets run up to the clock's time as last kept.
            repaintPlayerRows(Side::Home);
            repaintPlayerRows(Side::Visitor);
            noteChange();
        });
    clock_->display()->setGeometry(court_view::clockRect(court_view::frameSize(size())));
    connectCommands();
    connectKeys();
    readableInPalette();
    keepCaptionsInside();
}

Court::~Court() = default;

void Court::setNotice(const QString& notice) {
    if (notice_ == nullptr) {
        notice_ = new QLabel(this);
        notice_->setObjectName(QStringLiteral("LiveNotice"));
        notice_->setAccessibleName(QStringLiteral("Published"));
        notice_->setTextFormat(Qt::PlainText);
        // Along the foot, left of the play-by-play's key, in the template's dialog units.
        placeAtBase(notice_, DialogMetrics(scoringDialogFont())
                                 .rect(kNoticeLeft, kNoticeTop, kNoticeWidth, kNoticeHeight));
    }
    notice_->setText(notice);
    notice_->setToolTip(notice);
    notice_->setVisible(!notice.isEmpty());
}

void Court::buildControls() {
    using K = CourtControlKind;
    const DialogMetrics du(font());
    for (const CourtControl& c : court_template::kControls) {
        const QRect at = du.rect(c.x, c.y, c.width, c.height);
        const QString caption = tr(c.caption);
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
                // The two Time Out buttons are told apart by their side.
                if (c.id == court_id::kHomeTimeOut || c.id == court_id::kVisitorTimeOut) {
                    button->setAccessibleDescription(c.id == court_id::kHomeTimeOut
                                                         ? QStringLiteral("home")
                                                         : QStringLiteral("visitor"));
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
                list->setAccessibleName(caption);
                // Nobody types a bench entry: a key there goes on to the screen, so the
                // players' keys still act when the list has the focus.
                list->lineEdit()->setReadOnly(true);
                // A right click there is Cancel Action, as anywhere on the screen, not an
                // editing menu for a list nobody types into.
                list->lineEdit()->setContextMenuPolicy(Qt::PreventContextMenu);
                list->lineEdit()->installEventFilter(this);
                list->installEventFilter(this);  // it hands its field the shortcut keys
                const std::size_t which = c.id == court_id::kHomeBench ? 0 : 1;
                list->lineEdit()->setPlaceholderText(caption +
                                                     QLatin1String(kBenchKeyNames[which]));
                bench_[which] = list;
                benchKeys_[which] = new BenchNumberKeys(list);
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
        placeAtBase(control, c.kind == K::Emblem ? QRect(at.topLeft(), control->sizeHint()) : at);
    }
    groupPeriodRadios();
    courtState_ = new AccessibleGroup(QStringLiteral("Court"), this);
    courtState_->setAttribute(Qt::WA_TransparentForMouseEvents);
    courtState_->setGeometry(court_view::courtRect(court_view::frameSize(size())));
    courtState_->lower();
}

void Court::groupPeriodRadios() {
    // One named group, as a screen reader expects radio buttons; it draws nothing, so the
    // buttons look as they stand.
    QRect area;
    for (QRadioButton* radio : periodRadios_) {
        area |= radio->geometry();
    }
    periodGroup_ = new AccessibleGroup(periodTitle_->text(), this);
    periodGroup_->setAttribute(Qt::WA_TransparentForMouseEvents);
    periodGroup_->setGeometry(area);
    for (QRadioButton* radio : periodRadios_) {
        const QRect at = radio->geometry().translated(-area.topLeft());
        radio->setParent(periodGroup_);
        radio->setGeometry(at);
        radio->setVisible(true);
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
                    return showHelpFor(this);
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
    key(kHomeBenchKey, [this] { openBench(Side::Home); });
    key(kVisitorBenchKey, [this] { openBench(Side::Visitor); });
    // Ctrl with a player's key: his own event, past any question. A shortcut, so it is
    // matched on every keyboard layout.
    for (QPushButton* button : buttons_) {
        const int id = button->objectName().toInt();
        if (floorSlotOf(id)) {
            const QChar mnemonic = mnemonicOf(button->text());
            key(QKeySequence(Qt::CTRL | Qt::Key(mnemonic.unicode())),
                [this, id] { playerEvent(id); });
        }
    }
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
    updateSpokenTexts();
    host_.enableOwner();
    ownerEnabled_ = true;
    if (QWidget* first = findControl(this, court_id::kHomeSlot1)) {
        first->setFocus();
    }
}

void Court::placeScoreDisplays() {
    const DialogMetrics du(scoringDialogFont());
    for (Side side : {Side::Home, Side::Visitor}) {
        const int templateY = du.y(kScoreDisplayTop);
        placeAtBase(
            score_[index(side)],
            QRect(QPoint(court_view::scoreDisplayX(court_view::frameSize(baseSize_).width(), side),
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
        placeAtBase(logo, court_view::logoRect(court_view::frameSize(baseSize_), side));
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
    showStateCaption();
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
    clock_->sync();
    host_.gameChanged();
}

void Court::updatePeriodDisplay() {
    for (Side side : {Side::Home, Side::Visitor}) {
        host_.repaintSheet(side, team_sheet::periodBand(game_.team(side).roster.playerCount()));
    }
    const PeriodDisplay d = PeriodDisplay::of(game_.currentPeriod, game_.usesHalves);
    periodTitle_->setText(scoringText(d.title));
    periodGroup_->setAccessibleName(periodTitle_->text());
    for (std::size_t i = 0; i < periodNumbers_.size(); ++i) {
        periodNumbers_[i]->setText(QString::fromStdString(d.numbers[i]));
        // Exclusive for a screen reader, which reads them as radio buttons then; yet the
        // display may show none checked.
        periodRadios_[i]->setAutoExclusive(false);
        periodRadios_[i]->setChecked(static_cast<int>(i) == d.checkedRadio);
        periodRadios_[i]->setAutoExclusive(true);
        periodRadios_[i]->setAccessibleName(
            QStringLiteral("%1 %2").arg(periodTitle_->text(), periodNumbers_[i]->text()));
    }
}

void Court::redraw() {
    update();
    updateSpokenTexts();
}

void Court::updateSpokenTexts() {
    for (QPushButton* button : buttons_) {
        const int id = button->objectName().toInt();
        if (id < court_id::kHomeSlot1 || id > kLastSlotButton) {
            continue;
        }
        const Side side = id < court_id::kVisitorSlot1 ? Side::Home : Side::Visitor;
        const int slot = id - (side == Side::Home ? kHomeSlotBase : kVisitorSlotBase);
        button->setAccessibleName(court_speech::playerButton(game_, side, slot, button->text()));
    }
    courtState_->setAccessibleDescription(
        court_speech::courtState({game_, rules_, entry_.pendingPrompts(), courtPicture_}));
}

void Court::announce(const QString& text) {
    // This Qt has no announcement event; a screen reader hears the description change.
    setAccessibleDescription(text);
}

void Court::announceRecorded() {
    const RecordedEvent* latest = entry_.history().latest();
    if (latest == nullptr) {
        return;
    }
    QString text = toQt(entry_caption::eventText(*latest, game_));
    if (entry_.state().anyPrompt()) {
        text += QStringLiteral(". ") + windowTitle();
    }
    announce(text);
}

void Court::showScore(Side side) {
    const int points = side == Side::Home ? game_.homeScore : game_.visitorScore;
    score_[index(side)]->setValue(points);
    score_[index(side)]->setAccessibleName(court_speech::score(side, points));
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

std::optional<Court::FloorSlot> Court::floorSlotOf(int id) {
    if (id < court_id::kHomeSlot1 || id > kLastSlotButton) {
        return std::nullopt;
    }
    const Side side = id < court_id::kVisitorSlot1 ? Side::Home : Side::Visitor;
    return FloorSlot{side, id - (side == Side::Home ? kHomeSlotBase : kVisitorSlotBase)};
}

void Court::playerEvent(int id) {
    clock_->sync();
    const std::optional<FloorSlot> at = floorSlotOf(id);
    const Player* holder = at ? rules_engine::playerInSlot(game_, at->side, at->slot) : nullptr;
    if (holder) {
        // Recording it drops the question that waited; a cancelled Event dialog keeps it.
        newEvent(at->side, Player(*holder));
    }
}

void Court::playerClicked(int id) {
    const std::optional<FloorSlot> at = floorSlotOf(id);
    if (!at) {
        return;
    }
    clock_->sync();  // what the click records carries the clock's time of the click
    const auto [side, slot] = *at;
    QComboBox* list = bench(side);
    const ClickAction action = entry_.dispatch(side, list->currentIndex() >= 0);
    if (action == ClickAction::Substitute) {
        substituteInto(side, slot);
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
    if (entry_.refuses(action, actor)) {
        playCue_(RefusedCue);  // the question stays for the right player
        return;
    }
    playCue_(ClickCue);
    const bool recorded = entry_.answer(action, side, actor);
    showStateCaption();
    repaintPlayerRows(side);
    redraw();
    if (recorded) {
        announceRecorded();
        noteChange();
    }
}

void Court::substituteInto(Side side, int slot) {
    QComboBox* list = bench(side);
    entry_.substitute(side, slot, list->itemText(list->currentIndex()).toStdString());
    // The player coming in takes over the position of the one going out.
    host_.repaintSheet(side, team_sheet::positionsBand(game_.team(side).roster.playerCount()));
    redraw();
    fillBench(side);
    showStateCaption();
    noteChange();
}

void Court::askForFoulOutSubstitute(Side side, const Player& actor) {
    if (entry_.askSubstituteForFoulOut(side, actor) == 0) {
        return;
    }
    playCue_(StoppageCue);
    showStateCaption();
    redraw();
    openBench(side);
}

void Court::openBench(Side side) {
    benchKeys_[index(side)]->open();
}

void Court::newEvent(Side side, const Player& actor) {
    playCue_(ClickCue);
    TEvent& dialog = eventDialog();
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
        const std::optional<ShotSpot> spot = askShotSpot(*choice);
        if (!spot) {
            // Escape or the close box: no spot was shown, so nothing happened; a shot at
            // the default spot would stand on the shot chart where nobody shot.
            entry_.abandonEvent();
            return;
        }
        entry_.setShotSpot(*spot);
    }
    const bool recorded = entry_.finishEvent(side);
    showStateCaption();
    showScore(side);
    repaintPlayerRows(side);
    redraw();
    if (recorded) {
        announceRecorded();
        noteChange();
        askForFoulOutSubstitute(side, actor);
    }
}

TEvent& Court::eventDialog() {
    if (!eventDialog_) {
        eventDialog_ = new TEvent(this);
    }
    return *eventDialog_;
}

std::optional<ShotSpot> Court::askShotSpot(const EventChoice& choice) {
    TShotFromDialog dialog(this, rules_.threePointArc, defaultShotSpot(choice),
                           host_.shotDialogPosition(), isThreePointAttempt(choice));
    dialog.execute();
    return dialog.wasClicked() ? std::optional<ShotSpot>(dialog.spot()) : std::nullopt;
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
    QComboBox* list = bench(side);
    const std::vector<Player> players = rules_engine::benchPlayers(game_, side);
    const auto pick = static_cast<std::size_t>(list->currentIndex());
    if (pick >= players.size()) {
        return;
    }
    // The list's text field would swallow the key of the player going out.
    focusFloor(side);
    if (rules_engine::hasFouledOut(game_, rules_, side, players[pick].name)) {
        // He may not come back: say why, rather than let the floor click do nothing.
        playCue_(RefusedCue);
        list->setCurrentIndex(-1);
        platform().messageBox(this, toQt(entry_caption::fouledOut(players[pick])),
                              QString::fromLatin1(kFouledOutCaption), MessageButtons::Ok,
                              MessageIcon::Stop);
        showStateCaption();
        redraw();
        return;
    }
    playCue_(StoppageCue);
    if (const int slot = entry_.state().subSlot(side)) {
        substituteInto(side, slot);  // the slot of the player who fouled out
        return;
    }
    entry_.startSubstitution(side);
    showStateCaption();
    announce(windowTitle());
    redraw();
}

void Court::focusFloor(Side side) {
    if (QWidget* floor = findControl(
            this, side == Side::Home ? court_id::kHomeSlot1 : court_id::kVisitorSlot1)) {
        floor->setFocus();
    }
}

const Player* Court::fouledOutWaiting() const {
    for (Side side : {Side::Home, Side::Visitor}) {
        if (const int slot = entry_.state().subSlot(side)) {
            return rules_engine::playerInSlot(game_, side, slot);
        }
    }
    return nullptr;
}

void Court::showStateCaption() {
    const std::string question = entry_.followUpCaption();
    if (!question.empty()) {
        setCaption(scoringText(question));
    } else if (const Player* out = fouledOutWaiting()) {
        setCaption(toQt(entry_caption::foulOutSub(*out)));
    } else if (entry_.state().subPending(Side::Home)) {
        setCaption(scoringText(entry_caption::kHomeSub));
    } else if (entry_.state().subPending(Side::Visitor)) {
        setCaption(scoringText(entry_caption::kVisitorSub));
    } else {
        restoreCaption();
    }
}

void Court::timeOut(Side side) {
    clock_->sync();
    // The button keeps no keyboard: a stray Space afterwards must not charge another.
    focusFloor(side);
    if (entry_.timeOut(side)) {
        playCue_(StoppageCue);
        showStateCaption();
        announceRecorded();
        redraw();
        noteChange();
        return;
    }
    platform().messageBox(this, tr(kNoTimeOuts), tr(kNoTimeOutsCaption), MessageButtons::Ok,
                          MessageIcon::Stop);
    showStateCaption();
    redraw();
}

void Court::stepPeriod(bool forward) {
    playCue_(ClickCue);
    if (forward) {
        rules_engine::nextPeriod(game_);
    } else {
        rules_engine::previousPeriod(game_);
    }
    clock_->newPeriod();
    updatePeriodDisplay();
    showStateCaption();
    redraw();
    noteChange();
}

void Court::editEvents(Side side) {
    playCue_(ClickCue);
    EditEvent dialog(this, game_, side, rules_, host_.shotDialogPosition(),
                     [this] { gameChanged(); });
    dialog.execute();
    gameChanged();
    showStateCaption();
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
        setCaption(
            scoringText(undone ? entry_caption::kNothingToUndo : entry_caption::kNothingToRedo));
        announce(windowTitle());
        return;
    }
    setCaption(
        toQt(undone ? entry_caption::undone(*event, game_) : entry_caption::redone(*event, game_)));
    announce(windowTitle());
    const Side side = event->side;
    showScore(side);
    repaintPlayerRows(side);
    if (event->substitution) {
        host_.repaintSheet(side, team_sheet::positionsBand(game_.team(side).roster.playerCount()));
    }
    // A foul taken back may bring a fouled-out player back.
    refillIdleBench(side);
    redraw();
    noteChange();
}

void Court::stopGame() {
    playCue_(ClickCue);
    endGame();
    if (!stopped_) {
        showStateCaption();
        // Scoring goes on: the button keeps no keyboard, so a stray Space does not ask again.
        focusFloor(Side::Home);
    }
}

void Court::endGame() {
    const int answer = platform().messageBox(this, tr(kSaveQuestion), tr(kSaveCaption),
                                             MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer != dialog_result::kYes && answer != dialog_result::kNo) {
        return;  // Cancel, or Escape on the question: scoring goes on
    }
    if (answer == dialog_result::kYes && !host_.saveGame(game_)) {
        return;  // the game stays open, so nothing is lost
    }
    if (answer == dialog_result::kNo && !confirmDiscard()) {
        return;  // No sits beside Yes: what it throws away is named first
    }
    stopped_ = true;
    done(kStoppedResult);
}

bool Court::confirmDiscard() {
    const UnsavedChanges unsaved = UnsavedChanges::of(game_);
    if (!unsaved.any) {
        return true;
    }
    return platform().messageBox(this, toQt(entry_caption::discardQuestion(unsaved.events)),
                                 QString::fromLatin1(kDiscardCaption),
                                 MessageButtons::DiscardCancel,
                                 MessageIcon::Exclamation) == dialog_result::kDiscard;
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
    renderDrawing(painter);
    return image;
}

void Court::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    renderDrawing(painter);
}

void Court::renderDrawing(QPainter& painter) const {
    const QImage& picture = scaledCourt_.isNull() ? courtPicture_ : scaledCourt_;
    court_view::render(
        painter, rect(),
        {game_, rules_, entry_.pendingPrompts(), picture, court_view::textScale(scale())});
}

QSizeF Court::scale() const {
    return court_view::scaleOf(baseSize_, size());
}

void Court::placeAtBase(QWidget* control, const QRect& base) {
    control->setProperty(kBaseGeometry, base);
    if (auto* picture = qobject_cast<TStatic256*>(control)) {
        picture->stretchToFit = 1;  // grows with its rectangle
    }
    control->setGeometry(court_view::scaledRect(base, scale()));
}

void Court::applyScale() {
    const QSizeF now = scale();
    const double text = court_view::textScale(now);
    setFont(court_view::scaledFont(scoringDialogFont(), text));
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue;
        }
        // A control placed without a template rectangle was placed for the size the screen
        // was last laid out at, the template's until the first resize.
        if (!child->property(kBaseGeometry).isValid()) {
            const QSizeF back(1.0 / laidOutAt_.width(), 1.0 / laidOutAt_.height());
            child->setProperty(kBaseGeometry, court_view::scaledRect(child->geometry(), back));
        }
        child->setGeometry(court_view::scaledRect(child->property(kBaseGeometry).toRect(), now));
        if (auto* arrow = qobject_cast<QToolButton*>(child); arrow && !arrow->icon().isNull()) {
            const QSize face = arrow->icon().availableSizes().value(0);
            arrow->setIconSize((QSizeF(face) * text).toSize());
        }
    }
    laidOutAt_ = now;
    const QRect court = court_view::courtRect(court_view::frameSize(size()));
    scaledCourt_ =
        courtPicture_.isNull() || court.size() == courtPicture_.size()
            ? QImage()
            : courtPicture_.scaled(court.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Court::readableInPalette() {
    palette_contrast::ringRadioButtons(*this);
    palette_contrast::strengthenPlaceholders(*this);
}

void Court::keepCaptionsInside() {
    // The first period radio has a caption its rectangle leaves no room for beside the
    // indicator; the number stands under it anyway, so it is kept only as the radio's name.
    for (QRadioButton* radio : findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect room =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        const QString text = QString(radio->text()).remove('&');
        if (!text.isEmpty() && radio->fontMetrics().horizontalAdvance(text) > room.width()) {
            if (radio->accessibleName().isEmpty()) {
                radio->setAccessibleName(text);
            }
            radio->setText(QString());
        }
    }
}

void Court::resizeEvent(QResizeEvent* event) {
    ModalDialog::resizeEvent(event);
    applyScale();
}

bool Court::isRightClick(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
}

void Court::mousePressEvent(QMouseEvent* event) {
    if (isRightClick(*event)) {
        // On a player (his button leaves the right button to the screen) it is his own
        // event, past any question; anywhere else it is Cancel Action.
        QWidget* on = childAt(event->position().toPoint());
        const int id = on ? on->objectName().toInt() : 0;
        if (floorSlotOf(id)) {
            playerEvent(id);
        } else {
            cancelAction();
        }
        return;
    }
    ModalDialog::mousePressEvent(event);
}

bool Court::eventFilter(QObject* watched, QEvent* event) {
    // Only the bench lists and their text fields are watched: a field would keep a right click
    // to itself.
    if (isRightClick(*event) && !qobject_cast<QComboBox*>(watched)) {
        cancelAction();
        // The click gave the field the keyboard, which would swallow the players' keys.
        focusFloor(watched == bench(Side::Home)->lineEdit() ? Side::Home : Side::Visitor);
        return true;
    }
    // Ctrl+A and Ctrl+C are a visitor's chord, never Select All or Copy in a list nobody
    // types into: kept from the field, they reach the screen's shortcuts.
    if (event->type() == QEvent::ShortcutOverride &&
        isPlayerChord(static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    return ModalDialog::eventFilter(watched, event);
}

bool Court::isPlayerChord(const QKeyEvent& event) const {
    if (event.modifiers() != Qt::ControlModifier) {
        return false;
    }
    return std::any_of(buttons_.begin(), buttons_.end(), [&](const QPushButton* button) {
        return floorSlotOf(button->objectName().toInt()) &&
               int(mnemonicOf(button->text()).unicode()) == event.key();
    });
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
