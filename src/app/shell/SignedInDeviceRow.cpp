/*
 * Lays out one signed-in device and updates it in place. The constructor makes the parts common to
 * all rows and leaves symbol and label empty, so setDevice() has to follow before the row is of
 * use. setDevice() fills them, makes or deletes the badge and the last-seen label, and chooses
 * between "Remove" and the spinner. Clicking "Remove" only emits the id; the row changes when
 * setDevice() is called again.
 */
#include "SignedInDeviceRow.h"

#include "SignedInDevicesSheet.h"
#include "app/ui/CapsuleBadge.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriInsetDivider.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/PlatformTexts.h"
#include "app/ui/TokenLabel.h"
#include "app/ui/TokenSymbol.h"
#include "core/account/AccountSession.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

SignedInDeviceRow::SignedInDeviceRow(KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_accent(accent)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(8, 10, 8, 10);
    line->setSpacing(12);
    m_icon = new TokenSymbol(QString(), 16, QSize(24, 24), kavoriInkSoft, -1, this);
    m_icon->setObjectName(QStringLiteral("deviceIcon"));
    line->addWidget(m_icon);

    m_texts = new QVBoxLayout;
    m_texts->setSpacing(2);
    m_firstLine = new QHBoxLayout;
    m_firstLine->setSpacing(8);
    m_label = new TokenLabel(QString(), KavoriFont::ui(14, QFont::Medium), kavoriInk, this);
    m_label->setObjectName(QStringLiteral("deviceLabel"));
    m_firstLine->addWidget(m_label);
    m_firstLine->addStretch(1);
    m_texts->addLayout(m_firstLine);
    line->addLayout(m_texts, 1);

    m_spinner = new KavoriSpinner(16, this);
    m_spinner->hide();
    line->addWidget(m_spinner);
    m_remove = KavoriButton::secondary(SignedInDevicesSheet::tr("Remove"), true, this);
    // Reads m_id at the click, so one connection serves whichever device the row was last given.
    connect(m_remove, &QAbstractButton::clicked, this, [this] { Q_EMIT removeRequested(m_id); });
    line->addWidget(m_remove);
    stack->addLayout(line);
    // 44 is the left margin 8, the icon's 24 and the spacing 12: the x at which the texts start.
    m_divider = new KavoriInsetDivider(44, this);
    stack->addWidget(m_divider);
}

void SignedInDeviceRow::setDividerShown(bool shown)
{
    m_divider->setVisible(shown);
}

bool SignedInDeviceRow::dividerShown() const
{
    // isHidden() reports the divider's own flag. isVisible() would also be false while the row or
    // its window is not shown yet. removeButton() relies on the same difference.
    return !m_divider->isHidden();
}

KavoriButton* SignedInDeviceRow::removeButton() const
{
    return m_remove->isHidden() ? nullptr : m_remove;
}

void SignedInDeviceRow::setDevice(const AccountDevice& device, bool removing)
{
    m_id = device.id;
    setObjectName(QStringLiteral("device:") + device.id);
    // Copied to locals so the colour function below captures plain values, not the row or the
    // device reference, which may not outlive this call.
    const KavoriAccent accent = m_accent;
    const bool current = device.current;
    m_icon->setSymbol(SignedInDevicesSheet::deviceIcon(device.label),
        [accent, current](ColorScheme s) { return current ? accent::color(accent, s) : kavoriInkSoft(s); });
    m_label->setText(device.label);

    if (current && !m_badge) {
        m_badge = new CapsuleBadge(
            PlatformTexts::thisDeviceBadge(), KavoriFont::ui(11, QFont::DemiBold),
            [accent](ColorScheme s) { return accent::color(accent, s); }, QMarginsF(8, 2, 8, 2), this);
        m_badge->setObjectName(QStringLiteral("thisDeviceBadge"));
        m_badge->setFillOpacity(0.12);
        // The label is item 0 and the stretch item 1, so inserting at 1 puts the badge right after
        // the label and moves the stretch behind it.
        m_firstLine->insertWidget(1, m_badge);
    } else if (!current && m_badge) {
        delete m_badge;
        // The pointer doubles as the mark that the badge exists, so it must be null again for a
        // later call to make a new one.
        m_badge = nullptr;
    }

    // An empty time counts as none, the same as a missing one.
    const bool seen = device.lastSeenAt && !device.lastSeenAt->isEmpty();
    if (seen && !m_lastSeen) {
        m_lastSeen = new TokenLabel(QString(), KavoriFont::caption(), kavoriInkSoft, this);
        m_lastSeen->setObjectName(QStringLiteral("deviceLastSeen"));
        m_texts->addWidget(m_lastSeen);
    } else if (!seen && m_lastSeen) {
        delete m_lastSeen;
        m_lastSeen = nullptr;
    }
    // After the branches above the label exists exactly when seen is true, so lastSeenAt holds a
    // value here.
    if (m_lastSeen)
        m_lastSeen->setText(AccountSession::lastSeenText(*device.lastSeenAt));

    m_remove->setObjectName(QStringLiteral("remove:") + device.id);
    m_spinner->setVisible(removing);
    // This device never offers "Remove". For another one the button gives way to the spinner
    // during a removal, and returns if a later call passes removing as false.
    m_remove->setVisible(!removing && !current);
}

} // namespace kavori
