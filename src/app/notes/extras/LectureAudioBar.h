#pragma once

#include "app/ui/KavoriAccent.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace kavori {

class AudioEngine;
class Clock;
class KavoriButton;
class LectureAudioController;
class TokenLabel;

// The strip across the top of an open notebook page that records a lecture for the page, stops,
// plays the page's recording back and closes. It owns one controller for its whole life; a
// finished recording reaches the page only through onRecordingSaved, the callback held when
// that recording started.
class LectureAudioBar final : public QWidget {
    Q_OBJECT
public:
    // folder: where recordings live; empty for the user's recordings folder.
    LectureAudioBar(AudioEngine& engine, Clock& clock, QString pageID, std::optional<QString> recordingFileName,
        KavoriAccent accent, std::function<void(const QString&)> onRecordingSaved, std::function<void()> onClose,
        QString folder = QString(), QWidget* parent = nullptr);
    // Stops a recording (which saves it) and any playback.
    ~LectureAudioBar() override;

    // New inputs from the host: the page shown and its recording name.
    void setPage(const QString& pageID, const std::optional<QString>& recordingFileName);
    void setOnRecordingSaved(std::function<void(const QString&)> onRecordingSaved);
    // Stops a recording (which hands it to its callback) and any playback, as the bar's removal
    // does; for a host about to take the bar down.
    void stopAll();

    LectureAudioController& controller() const { return *m_controller; }

    // Parts, for tests and screenshots.
    QString titleText() const;
    QString timerText() const;
    QString errorText() const;
    KavoriButton* recordButton() const { return m_record; }
    // Null while the bar offers no playback.
    KavoriButton* playbackButton() const;
    KavoriButton* closeButton() const { return m_close; }
    QColor dotColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void pressRecord();
    void pressClose();

    LectureAudioController* m_controller;
    QString m_pageID;
    std::optional<QString> m_recordingFileName;
    KavoriAccent m_accent;
    std::function<void(const QString&)> m_onRecordingSaved;
    std::function<void()> m_onClose;

    QWidget* m_dot;
    TokenLabel* m_title;
    TokenLabel* m_timer;
    TokenLabel* m_error;
    KavoriButton* m_record;
    KavoriButton* m_playback;
    KavoriButton* m_close;
};

} // namespace kavori
