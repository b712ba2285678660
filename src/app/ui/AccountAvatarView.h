#pragma once

#include <QWidget>
#include <optional>

namespace kavori {

class AvatarImageLoader;

// The round avatar of the signed-in account: the picture of a data address or a web address, or
// else a circle with the initial. Every failure ends in the circle; nothing is reported.
class AccountAvatarView : public QWidget {
    Q_OBJECT
public:
    AccountAvatarView(
        std::optional<QString> imageString, const QString& initial, qreal size, QWidget* parent = nullptr);

    void setImageString(std::optional<QString> imageString);
    void setInitial(const QString& initial);
    const QString& initial() const { return m_initial; }
    const std::optional<QString>& imageString() const { return m_imageString; }
    // The picture drawn now, or null while the fallback circle stands in.
    QImage currentImage() const;
    bool showsFallback() const { return currentImage().isNull(); }
    // The font size of the initial: 0.46 of the diameter, at least 11 pt.
    static qreal initialFontSize(qreal size);
    AvatarImageLoader* loader() const { return m_loader; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> m_imageString;
    QString m_initial;
    qreal m_size;
    AvatarImageLoader* m_loader;
};

} // namespace kavori
