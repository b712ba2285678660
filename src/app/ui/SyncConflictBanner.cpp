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

// A label of one line that ends in an ellipsis when it does not fit.
class ElidedTitle : public QWidget {
public:
    ElidedTitle(QString text, QWidget* parent)
        : QWidget(parent)
        , m_text(std::move(text))
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(int(std::ceil(QFontMetricsF(font()).height())));
        plainText::setToolTip(this, m_text);
        setAccessibleName(m_text);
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
    rebuildEntries();
    update();
}

void SyncConflictBanner::setConflicts(const std::vector<TaskConflict>& conflicts)
{
    m_conflicts = conflicts;
    m_heading->setText(headingText());
    rebuildEntries();
    setVisible(!m_conflicts.empty());
}

QString SyncConflictBanner::headingText() const
{
    if (m_conflicts.size() == 1)
        return tr("Sync conflict on a task");
    return tr("%n tasks have sync conflicts", nullptr, int(m_conflicts.size()));
}

void SyncConflictBanner::rebuildEntries()
{
    // A click that settles a conflict changes the list from inside the button's own signal, so
    // old entries are only hidden here and deleted once the event is done.
    for (QWidget* w : m_entryWidgets) {
        w->hide();
        w->deleteLater();
    }
    m_entryWidgets.clear();

    for (size_t i = 0; i < m_conflicts.size(); ++i) {
        const TaskConflict& conflict = m_conflicts[i];
        auto* entry = new QWidget(this);
        auto* column = new QVBoxLayout(entry);
        column->setContentsMargins(0, 4, 0, 0);
        column->setSpacing(8);
        auto* line = new QHBoxLayout;
        line->setSpacing(10);
        line->addWidget(new ElidedTitle(conflict.localTitle, entry), 1);
        if (m_resolvingID == conflict.id) {
            // The app's spinner: it holds still under reduced motion.
            auto* spinner = new KavoriSpinner(16, entry);
            spinner->setAccessibleName(tr("Working…"));
            line->addWidget(spinner);
            // As tall as the buttons it stands in for, so the card does not jump.
            line->addSpacerItem(new QSpacerItem(0, 28, QSizePolicy::Fixed, QSizePolicy::Fixed));
        } else {
            const QUuid id = conflict.id;
            auto* theirs = KavoriButton::secondary(tr("Keep theirs"), true, entry);
            auto* mine = KavoriButton::primary(tr("Keep mine"), m_accent, true, std::nullopt, entry);
            theirs->setObjectName(QStringLiteral("keepTheirs"));
            mine->setObjectName(QStringLiteral("keepMine"));
            connect(theirs, &QAbstractButton::clicked, this, [this, id] { resolve(id, false); });
            connect(mine, &QAbstractButton::clicked, this, [this, id] { resolve(id, true); });
            line->addWidget(theirs);
            line->addWidget(mine);
        }
        column->addLayout(line);
        if (i + 1 < m_conflicts.size())
            column->addWidget(new KavoriInsetDivider(0, entry));
        m_entries->addWidget(entry);
        // Shown now rather than on the layout's next pass, so no frame lacks the new entry.
        entry->setVisible(true);
        m_entryWidgets.push_back(entry);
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
    rebuildEntries();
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
