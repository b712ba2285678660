#include "SyncConflictBanner.h"

#include "Appearance.h"
#include "KavoriButton.h"
#include "KavoriFont.h"
#include "KavoriIcons.h"
#include "KavoriInsetDivider.h"
#include "KavoriSpinner.h"
#include "Painting.h"
#include "PlainText.h"
#include "PlatformTexts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace kavori {
namespace {

// The heading's warning symbol in the accent.
class Symbol : public QWidget {
public:
    Symbol(QString name, qreal side, std::function<QColor()> color, QWidget* parent)
        : QWidget(parent)
        , m_name(std::move(name))
        , m_color(std::move(color))
    {
        setFixedSize(int(std::ceil(side)), int(std::ceil(side)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        icons::paint(p, rect(), m_name, m_color());
    }

private:
    QString m_name;
    std::function<QColor()> m_color;
};

} // namespace

// A label of one line that ends in an ellipsis when it does not fit.
class ConflictTitle : public QWidget {
public:
    explicit ConflictTitle(QWidget* parent)
        : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(int(std::ceil(QFontMetricsF(font()).height())));
    }
    void setText(const QString& text)
    {
        if (text == m_text && !accessibleName().isEmpty())
            return;
        m_text = text;
        plainText::setToolTip(this, m_text);
        setAccessibleName(m_text);
        updateGeometry();
        update();
    }
    static QFont titleFont() { return KavoriFont::ui(14, QFont::DemiBold); }
    QSize sizeHint() const override
    {
        return { int(QFontMetricsF(titleFont()).horizontalAdvance(m_text)) + 1, height() };
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(titleFont());
        p.setPen(kavoriInk(Appearance::shared().scheme()));
        const QString shown = QFontMetricsF(titleFont()).elidedText(m_text, Qt::ElideRight, width());
        p.drawText(rect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }

private:
    QString m_text;
};

// One conflict: its title, then "Keep theirs" and "Keep mine", or the spinner while it is
// being settled, and the divider before the next. Set in place as the list changes.
class ConflictEntry : public QWidget {
public:
    ConflictEntry(SyncConflictBanner* banner, QWidget* parent)
        : QWidget(parent)
        , m_banner(banner)
        , m_title(new ConflictTitle(this))
        , m_spinner(new KavoriSpinner(16, this))
        , m_theirs(KavoriButton::secondary(SyncConflictBanner::tr("Keep theirs"), true, this))
        , m_mine(
              KavoriButton::primary(SyncConflictBanner::tr("Keep mine"), KavoriAccent::ocean, true, std::nullopt, this))
        , m_divider(new KavoriInsetDivider(0, this))
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 4, 0, 0);
        column->setSpacing(8);
        auto* line = new QHBoxLayout;
        line->setSpacing(10);
        line->addWidget(m_title, 1);
        // The app's spinner: it holds still under reduced motion.
        m_spinner->setAccessibleName(SyncConflictBanner::tr("Working…"));
        m_spinner->hide();
        line->addWidget(m_spinner);
        m_theirs->setObjectName(QStringLiteral("keepTheirs"));
        m_mine->setObjectName(QStringLiteral("keepMine"));
        connect(m_theirs, &QAbstractButton::clicked, banner, [this, banner] { banner->resolve(m_id, false); });
        connect(m_mine, &QAbstractButton::clicked, banner, [this, banner] { banner->resolve(m_id, true); });
        line->addWidget(m_theirs);
        line->addWidget(m_mine);
        // As tall as the buttons the spinner stands in for, so the card does not jump.
        line->addSpacerItem(new QSpacerItem(0, 28, QSizePolicy::Fixed, QSizePolicy::Fixed));
        column->addLayout(line);
        column->addWidget(m_divider);
    }

    void set(const TaskConflict& conflict, bool resolving, bool last, KavoriAccent accent)
    {
        m_id = conflict.id;
        m_title->setText(conflict.localTitle);
        // The pressed button gives way to the spinner; the focus stays in the banner.
        if (resolving && (m_theirs->hasFocus() || m_mine->hasFocus()))
            m_banner->setFocus(Qt::OtherFocusReason);
        m_spinner->setVisible(resolving);
        m_theirs->setVisible(!resolving);
        m_mine->setVisible(!resolving);
        m_mine->setAccent(accent);
        m_divider->setVisible(!last);
    }

private:
    QUuid m_id;
    SyncConflictBanner* m_banner;
    ConflictTitle* m_title;
    KavoriSpinner* m_spinner;
    KavoriButton* m_theirs;
    KavoriButton* m_mine;
    KavoriInsetDivider* m_divider;
};

SyncConflictBanner::SyncConflictBanner(ConflictActions actions, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_accent(accent)
    , m_heading(new QLabel(this))
    , m_entries(new QVBoxLayout)
{
    // Not Maximum: that caps the height at the size hint, which is worked out for a wide column,
    // and a narrower column (the inspector open) then cut the wrapped explanation short. The
    // hosts give their spare height to a stretch, so the banner keeps its text's height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);

    auto* headingLine = new QHBoxLayout;
    headingLine->setSpacing(8);
    headingLine->addWidget(new Symbol(
        QStringLiteral("exclamationmark.triangle.fill"), 16,
        [this] { return accent::color(m_accent, Appearance::shared().scheme()); }, this));
    m_heading->setFont(KavoriFont::titleMedium());
    m_heading->setTextFormat(Qt::PlainText);
    headingLine->addWidget(m_heading);
    headingLine->addStretch();
    column->addLayout(headingLine);

    auto* explanation = new QLabel(this);
    plainText::setLabelText(explanation, PlatformTexts::conflictExplanation());
    explanation->setFont(KavoriFont::bodyMedium());
    explanation->setWordWrap(true);
    explanation->setObjectName(QStringLiteral("explanation"));
    column->addWidget(explanation);

    m_entries->setSpacing(8);
    m_entries->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_entries);
    m_entryRows = KeptRows<QUuid, ConflictEntry>(m_entries);

    const auto recolour = [this, explanation] {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPalette palette = m_heading->palette();
        palette.setColor(QPalette::WindowText, kavoriInk(scheme));
        m_heading->setPalette(palette);
        palette.setColor(QPalette::WindowText, kavoriInkSoft(scheme));
        explanation->setPalette(palette);
        update();
    };
    recolour();
    connect(&Appearance::shared(), &Appearance::changed, this, recolour);
    setVisible(false);
}

void SyncConflictBanner::setAccent(KavoriAccent accent)
{
    m_accent = accent;
    showEntries();
    update();
}

void SyncConflictBanner::setConflicts(const std::vector<TaskConflict>& conflicts)
{
    m_conflicts = conflicts;
    m_heading->setText(headingText());
    showEntries();
    setVisible(!m_conflicts.empty());
}

QString SyncConflictBanner::headingText() const
{
    if (m_conflicts.size() == 1)
        return tr("Sync conflict on a task");
    return tr("%n tasks have sync conflicts", nullptr, int(m_conflicts.size()));
}

void SyncConflictBanner::showEntries()
{
    // Each conflict keeps its entry while it is listed; a click that settles one changes the list
    // from inside that entry's button, so a gone entry is deleted once the event is done.
    std::vector<QUuid> ids;
    ids.reserve(m_conflicts.size());
    for (const TaskConflict& conflict : m_conflicts)
        ids.push_back(conflict.id);
    m_entryRows.setKeys(ids, [this](const QUuid&) { return new ConflictEntry(this, this); });
    for (size_t i = 0; i < m_conflicts.size(); ++i) {
        const TaskConflict& conflict = m_conflicts[i];
        m_entryRows.at(i)->set(conflict, m_resolvingID == conflict.id, i + 1 == m_conflicts.size(), m_accent);
    }
}

void SyncConflictBanner::resolve(const QUuid& id, bool keepMine)
{
    if (m_resolvingID)
        return;
    setResolvingID(id);
    // Not kept: the resolution runs to its end even when the banner goes away first.
    runResolution(QPointer(this), m_actions, id, keepMine);
}

QCoro::Task<> SyncConflictBanner::runResolution(
    QPointer<SyncConflictBanner> banner, ConflictActions actions, QUuid id, bool keepMine)
{
    if (keepMine) {
        if (actions.resolveKeepMine)
            actions.resolveKeepMine(id);
        if (actions.syncAll)
            co_await actions.syncAll();
    } else if (actions.resolveKeepTheirs) {
        co_await actions.resolveKeepTheirs(id);
    }
    if (banner)
        banner->setResolvingID(std::nullopt);
}

void SyncConflictBanner::setResolvingID(std::optional<QUuid> id)
{
    if (id == m_resolvingID)
        return;
    m_resolvingID = id;
    showEntries();
}

void SyncConflictBanner::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = painting::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16);
    p.fillPath(shape, kavoriSurface(scheme));
    p.setPen(QPen(withOpacity(accent::color(m_accent, scheme), 0.45), 1));
    p.drawPath(shape);
}

} // namespace kavori
