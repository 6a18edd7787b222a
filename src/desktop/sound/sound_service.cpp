#include "desktop/sound/sound_service.h"

#include <QFile>

#include "desktop/platform/app_state.h"
#include "desktop/platform/companion_file.h"
#include "desktop/sound/audio_output.h"
#include "desktop/sound/qt_audio_output.h"
#include "desktop/sound/wave_file.h"

SoundService::SoundService(AppSettings& settings, std::unique_ptr<AudioOutput> output)
    : settings_(settings), output_(std::move(output)) {}

SoundService::~SoundService() = default;

void SoundService::open(const QString& fileName) {
    file_.reset();
    if (!settings_.soundEffects) {
        return;
    }
    auto wave = std::make_unique<WaveFile>();
    const QByteArray path = QFile::encodeName(findCompanionFile(fileName));
    if (!wave->open(path.toStdString()) || !output_->open(wave->format())) {
        switchOff();
        return;
    }
    file_ = std::move(wave);
}

bool SoundService::isOpen() const {
    return file_ != nullptr;
}

void SoundService::PlayCue(const SoundCue& cue) {
    PlayCue(cue.firstSample, cue.lastSample);
}

void SoundService::PlayCue(int firstSample, int lastSample) {
    if (!settings_.soundEffects) {
        return;
    }
    if (!isOpen()) {
        switchOff();
        return;
    }
    const auto clip = file_->readFrames(firstSample, lastSample);
    if (!clip) {
        switchOff();
        return;
    }
    if (clip->samples.empty()) {
        return;
    }
    playing_ = true;
    const bool played = output_->play(*clip);
    playing_ = false;
    if (!played) {
        switchOff();
    }
}

void SoundService::switchOff() {
    settings_.soundEffects = false;
}

SoundService& soundService() {
    static SoundService service(appSettings(), std::make_unique<QtAudioOutput>());
    return service;
}

void PlayCue(const SoundCue& cue) {
    soundService().PlayCue(cue);
}
