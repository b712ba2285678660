#pragma once

#include "app/ui/KavoriAccent.h"
#include "core/cloud/AccountDevice.h"

#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace kavori {

class CapsuleBadge;
class KavoriButton;
class TokenLabel;
class TokenSymbol;

// One device of the signed-in devices sheet: its symbol, label, "This device" badge and last-seen
// text, then "Remove", or a spinner while its removal runs, over an inset divider. Built once and
// set in place from the device, so a refresh keeps the row and the keyboard focus in it.
class SignedInDeviceRow : public QWidget {
    Q_OBJECT
public:
    SignedInDeviceRow(KavoriAccent accent, QWidget* parent = nullptr);

    void setDevice(const AccountDevice& device, bool removing);
    // The divider under the row; every row of the list but the last has one.
    void setDividerShown(bool shown);
    bool dividerShown() const;
    const QString& deviceID() const { return m_id; }
    // "Remove", or null while the row offers none (this device, a removal running).
    KavoriButton* removeButton() const;

Q_SIGNALS:
    void removeRequested(const QString& id);

private:
    KavoriAccent m_accent;
    QString m_id;
    TokenSymbol* m_icon;
    TokenLabel* m_label;
    QHBoxLayout* m_firstLine;
    QVBoxLayout* m_texts;
    // Made while the device has them: most rows show neither.
    CapsuleBadge* m_badge = nullptr;
    TokenLabel* m_lastSeen = nullptr;
    QWidget* m_spinner;
    KavoriButton* m_remove;
    QWidget* m_divider;
};

} // namespace kavori
