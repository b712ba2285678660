#include "ShelfHeader.h"

#include "NotesViewState.h"

#include "ui/Appearance.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "ui/Painting.h"
#include "ui/PillSegments.h"
#include "ui/TokenSymbol.h"
#include "workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace kavori {

namespace {

// The capsule well behind the search field.
class SearchWell : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(painting::capsule(rect()), kavoriContainerHigh(Appearance::shared().scheme()));
    }
};

} // namespace

ShelfHeader::ShelfHeader(NotesViewState& state, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    m_switch = new PillSegments(this);
    QStringList labels;
    // The switch shows each shelf's name in the interface language; the raw values stay as stored.
    for (ShelfKind kind : shelfKind::allCases()) {
        switch (kind) {
        case ShelfKind::notebooks: labels << tr("Notebooks"); break;
        case ShelfKind::documents: labels << tr("Documents"); break;
        case ShelfKind::shared: labels << tr("Shared"); break;
        }
    }
    m_switch->setOptions(labels);
    connect(m_switch, &PillSegments::activated, this,
        [this](int index) { m_state.setShelfKind(shelfKind::allCases().at(size_t(index))); });
    row->addWidget(m_switch);
    row->addStretch(1);

    m_searchWell = new SearchWell(this);
    auto* well = new QHBoxLayout(m_searchWell);
    well->setContentsMargins(12, 7, 12, 7);
    well->setSpacing(7);
    well->addWidget(new TokenSymbol(QStringLiteral("magnifyingglass"), 12, QSize(14, 14), kavoriInkSoft, -1, m_searchWell));
    m_search = new QLineEdit(m_searchWell);
    m_search->setObjectName(QStringLiteral("notesSearch"));
    m_search->setFrame(false);
    m_search->setFont(KavoriFont::ui(13, QFont::Normal));
    m_search->setFixedWidth(170);
    m_search->setClearButtonEnabled(true);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) { m_state.setSearchQuery(text); });
    well->addWidget(m_search);
    row->addWidget(m_searchWell);

    m_trash = KavoriButton::quiet(QString(), 12.5, this);
    m_trash->setSymbol(QStringLiteral("trash"), 12.5);
    m_trash->setToolTip(tr("Trash"));
    connect(m_trash, &QAbstractButton::clicked, this, [this] { Q_EMIT trashRequested(m_trash); });
    row->addWidget(m_trash);

    m_newNotebook = KavoriButton::primary(tr("New notebook"), accent, true, 0.0, this);
    m_newNotebook->setSymbol(QStringLiteral("plus"), 12);
    connect(m_newNotebook, &QAbstractButton::clicked, this, [this] { m_state.setShowingNewNotebook(true); });
    row->addWidget(m_newNotebook);

    m_import = KavoriButton::primary(tr("Import file…"), accent, true, 0.0, this);
    m_import->setSymbol(QStringLiteral("plus"), 12);
    connect(m_import, &QAbstractButton::clicked, this, &ShelfHeader::importRequested);
    row->addWidget(m_import);

    m_refresh = KavoriButton::secondary(tr("Refresh"), true, this);
    m_refresh->setSymbol(QStringLiteral("arrow.clockwise"), 12);
    connect(m_refresh, &QAbstractButton::clicked, this, [this] { m_state.loadSharedNotebooks(); });
    row->addWidget(m_refresh);

    refresh();
}

void ShelfHeader::refresh()
{
    const ShelfKind kind = m_state.shelfKind();
    const int index = int(std::find(shelfKind::allCases().begin(), shelfKind::allCases().end(), kind)
        - shelfKind::allCases().begin());
    if (m_switch->selectedIndex() != index)
        m_switch->setSelectedIndex(index);
    if (m_search->text() != m_state.searchQuery())
        m_search->setText(m_state.searchQuery());
    m_search->setPlaceholderText(shelfKind::searchPlaceholder(kind));

    const size_t trashed = m_state.workspace().data().trashedNotebooks.size();
    m_trash->setText(QString::number(trashed));
    m_trash->setVisible(kind == ShelfKind::notebooks && trashed > 0);
    m_newNotebook->setVisible(kind == ShelfKind::notebooks);
    m_import->setVisible(kind == ShelfKind::documents);
    m_refresh->setVisible(kind == ShelfKind::shared);
    m_refresh->setEnabled(!m_state.loadingShared());
}

} // namespace kavori
