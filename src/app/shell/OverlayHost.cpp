#include "OverlayHost.h"

#include "AccountMenuPopup.h"
#include "AppNavigation.h"
#include "ClickLayer.h"
#include "CommandPaletteView.h"
#include "ModalPanel.h"
#include "SignedInDevicesSheet.h"
#include "WindowSettingsServices.h"
#include "app/focus/DeskDisplayView.h"
#include "app/help/HelpSheetView.h"
#include "app/platform/DeviceOwnerAuthenticator.h"
#include "app/settings/SettingsPanel.h"
#include "app/ui/Appearance.h"
#include "app/ui/BeneathPicture.h"
#include "app/ui/CardShadow.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/ModalSheets.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/Painting.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/updater/Updater.h"
#include "core/workspace/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <utility>

namespace kavori {

namespace {

// How long after the window first shows, or after Settings closes, the Settings card is built
// ahead.
constexpr int settingsAheadDelayMs = 2000;
// How quiet it stays before a change to the card built ahead is drawn ahead too, and how often.
constexpr int settingsAheadQuietMs = 1000;
constexpr int settingsAheadRedraws = 3;
// The desk display's opacity on its way out below which the screens beneath show enough that
// the rows of their picture not drawn yet (its ground in their place) would show: a tenth at most.
constexpr qreal deskDrawnBefore = 0.9;

// A drop shadow of black whose strength follows light and dark.
void followShadow(MotionTransition* motion, qreal darkOpacity, qreal lightOpacity, qreal blur, qreal down)
{
    motion->effect()->setBlurRadius(blur);
    motion->effect()->setOffset(0, down);
    // The effect in place then: a card without it at rest gets a fresh one for each motion.
    auto recolour = [motion, darkOpacity, lightOpacity] {
        const bool dark = Appearance::shared().scheme() == ColorScheme::dark;
        motion->effect()->setColor(QColor::fromRgbF(0, 0, 0, float(dark ? darkOpacity : lightOpacity)));
    };
    recolour();
    QObject::connect(&Appearance::shared(), &Appearance::changed, motion, recolour);
}

// Takes an overlay off the screen: it lets clicks through at once, leaves along its motion and
// is deleted when gone.
void retire(QWidget* layer, MotionTransition* motion)
{
    layer->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (QWidget* focused = QApplication::focusWidget(); focused && layer->isAncestorOf(focused))
        focused->clearFocus();
    if (!motion) {
        layer->deleteLater();
        layer->hide();
        return;
    }
    motion->leave([layer] {
        layer->hide();
        layer->deleteLater();
    });
}

// The first widget inside root that Tab would stop at, or null.
QWidget* firstTabStop(QWidget* root)
{
    for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (root->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

} // namespace

OverlayHost::OverlayHost(Workspace& workspace, AccountSession& session, Updater& updater, AppNavigation& navigation,
    QWidget* view, Beneath beneath)
    : QObject(view)
    , m_workspace(workspace)
    , m_session(session)
    , m_updater(updater)
    , m_navigation(navigation)
    , m_view(view)
    , m_beneathView(std::move(beneath))
{
    m_beneath = new BeneathPicture(view);

    m_menuCatcher = new ClickLayer([] { return QColor(0, 0, 0, 0); },
        [this] {
            m_accountMenu->setShowLanguageList(false);
            setShowAccountMenu(false);
        },
        view);
    m_accountMenu = new AccountMenuPopup(workspace, session, m_menuCatcher);
    m_accountMenu->installEventFilter(this);
    m_menuCatcher->hide();
    // It grows out of its bottom-leading corner, just above the account footer.
    m_menuMotion = new MotionTransition(m_accountMenu, { 0.96, QPointF(0, 1) });
    m_menuMotion->effect()->setCardShape(12);

    connect(&ModalSheets::shared(), &ModalSheets::changed, this, &OverlayHost::updateModality);
    connect(&navigation, &AppNavigation::showSearchChanged, this, &OverlayHost::sync);
    connect(&navigation, &AppNavigation::showDeskDisplayChanged, this, &OverlayHost::sync);
    connect(&Appearance::shared(), &Appearance::changed, this, &OverlayHost::dropBeneath);

    m_settingsAheadTimer = new QTimer(this);
    m_settingsAheadTimer->setSingleShot(true);
    m_settingsAheadTimer->setInterval(settingsAheadDelayMs);
    connect(m_settingsAheadTimer, &QTimer::timeout, this, [this] {
        // Not while something moves: building the card stalled its frames for a good part of a
        // second (the palette opened just after Settings closed). It waits until all is still.
        if (MotionTransition::anyRunning() || m_beneath->isRevealing()) {
            m_settingsAheadTimer->start();
            return;
        }
        // Start-up has not settled while the workspace still reads its heavy parts: the card is
        // built a while after the read ends. Built during it, its pictures added to the read's
        // peak, and whether they were in memory when the workspace was whole depended on which
        // ended first.
        m_settingsAheadAfterRead = !m_workspace.isLoaded();
        if (!m_settingsAheadAfterRead)
            buildSettingsAheadInSteps();
    });
    connect(&workspace, &Workspace::dataChanged, this, [this] {
        if (m_settingsAheadAfterRead && m_workspace.isLoaded()) {
            m_settingsAheadAfterRead = false;
            m_settingsAheadTimer->start();
        }
    });
}

OverlayHost::~OverlayHost()
{
    // The application filter goes with the host, before the view's widgets.
    if (m_overlayUp)
        qApp->removeEventFilter(this);
}

void OverlayHost::setAppLock(DeviceOwnerAuthenticator* appLock)
{
    m_appLock = appLock;
}

void OverlayHost::setShowAccountMenu(bool show)
{
    if (m_showAccountMenu == show)
        return;
    m_showAccountMenu = show;
    if (m_beneathView.accountMenuChanged)
        m_beneathView.accountMenuChanged(show);
    sync();
}

void OverlayHost::setShowSettingsModal(bool show)
{
    if (m_showSettingsModal == show)
        return;
    m_showSettingsModal = show;
    sync();
}

void OverlayHost::setShowDevicesSheet(bool show)
{
    m_showDevicesSheet = show;
    sync();
}

void OverlayHost::setShowHelpSheet(bool show)
{
    m_showHelpSheet = show;
    sync();
}

void OverlayHost::closeModal()
{
    m_showSettingsModal = m_showDevicesSheet = m_showHelpSheet = false;
    sync();
}

bool OverlayHost::accountMenuShown() const
{
    return m_showAccountMenu && m_beneathView.sidebarVisible();
}

QWidget* OverlayHost::beneathPicture() const
{
    return m_beneath;
}

void OverlayHost::windowShown()
{
    // Once start-up has drawn and settled, while nothing is asked of the app yet.
    if (m_settingsAheadDue)
        m_settingsAheadTimer->start();
}

bool OverlayHost::eventFilter(QObject* watched, QEvent* event)
{
    if (m_overlayUp && m_modalTop) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            // A key meant for a screen under the overlay goes to the overlay instead.
            if (isBehindOverlay(watched)) {
                focusTopOverlay();
                QWidget* target = QApplication::focusWidget();
                if (!m_redirectingKey && target && !isBehindOverlay(target)) {
                    m_redirectingKey = true;
                    QCoreApplication::sendEvent(target, event);
                    m_redirectingKey = false;
                }
                // Accepted, so it does not climb on to the parents behind the overlay.
                event->accept();
                return true;
            }
            break;
        case QEvent::Shortcut:
            if (isBehindOverlay(watched))
                return true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // A sheet covers only its screen: the sidebar beside it takes no clicks meanwhile.
            if (isBehindOverlay(watched))
                return true;
            break;
        case QEvent::FocusIn:
            if (isBehindOverlay(watched))
                QMetaObject::invokeMethod(this, &OverlayHost::focusTopOverlay, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    // The account menu keeps its bottom edge when its language list opens or closes.
    if (watched == m_accountMenu && event->type() == QEvent::Resize)
        placeAccountMenu();
    return QObject::eventFilter(watched, event);
}

void OverlayHost::placeAccountMenu()
{
    // Above the account footer, moved up as far as needed to stay inside the window; right to
    // left the footer and the menu stand at the right, and the menu grows from that corner.
    const int bottom = m_view->height() - 54;
    const bool mirrored = m_view->layoutDirection() == Qt::RightToLeft;
    const int x = mirrored ? m_view->width() - 8 - m_accountMenu->width() : 8;
    m_accountMenu->move(x, std::max(8, bottom - m_accountMenu->height()));
    if (m_menuMotion)
        m_menuMotion->setHidden({ 0.96, QPointF(mirrored ? 1 : 0, 1) });
}

void OverlayHost::sync()
{
    // A picture still drawn in bands under the desk display's exit is finished first: what comes
    // in takes it as whole.
    m_beneath->finishBands();
    // An overlay coming in puts a picture of the screens beneath under it, taken from what the
    // window shows before it changes.
    m_beneath->noteShown(m_beneathView.screens);
    // What comes in starts moving once it is laid out in its place, so its first drawing is made
    // before the motion's clock starts.
    QList<MotionTransition*> entering;
    if (accountMenuShown() && (!m_menuCatcher->isVisible() || m_menuMotion->isLeaving())) {
        m_menuCatcher->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // The language may have turned the window's direction since the menu was last placed.
        placeAccountMenu();
        m_menuCatcher->show();
        entering.append(m_menuMotion);
    } else if (!accountMenuShown() && m_menuCatcher->isVisible() && !m_menuMotion->isLeaving()) {
        m_menuCatcher->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        m_menuMotion->leave([this] {
            m_menuCatcher->hide();
            m_menuCatcher->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        });
    }

    // The settings panel and the two sheets share one modal layer; each closes with its own flag.
    const bool modal = m_showSettingsModal || m_showDevicesSheet || m_showHelpSheet;
    if (modal && !m_settingsLayer) {
        ModalLayer parts;
        if (m_showSettingsModal && m_settingsAhead.layer && m_settingsAhead.host == m_session.api().origin().host()
            && m_settingsAhead.scheme == Appearance::shared().scheme()) {
            parts = std::exchange(m_settingsAhead, {});
            if (static_cast<SettingsPanel*>(parts.content.data())->changedWhileHeld())
                parts.motion->effect()->markPreparedStale();
        } else
            parts = makeModalLayer(m_showSettingsModal);
        if (m_settingsAhead.layer && m_showSettingsModal) {
            // Made for another service or look: built again, as it is now.
            delete m_settingsAhead.layer;
            m_settingsAhead = {};
        }
        m_settingsAheadDue = m_settingsAheadDue && !m_showSettingsModal;
        m_settingsLayer = parts.layer;
        m_settingsPanel = parts.panel;
        m_modalContent = parts.content;
        m_settingsMotion = parts.motion;
        QWidget* layer = parts.layer;
        MotionTransition* motion = parts.motion;
        layer->show();
        entering.append(motion);
        static_cast<ClickLayer*>(layer)->setFade(motion->progress());
    } else if (!modal && m_settingsLayer) {
        QWidget* layer = m_settingsLayer;
        const bool settings = qobject_cast<SettingsPanel*>(m_modalContent.data()) != nullptr;
        m_settingsLayer = nullptr;
        m_settingsPanel = nullptr;
        m_modalContent = nullptr;
        retire(layer, m_settingsMotion);
        // The next opening starts afresh as before, on a card built ahead once things are quiet
        // again instead of at its click.
        if (settings) {
            m_settingsAheadDue = true;
            m_settingsAheadTimer->start();
        }
    }

    // Each opening of the palette starts with an empty query.
    if (m_navigation.showSearch() && !m_palette) {
        CommandPaletteView::Callbacks callbacks;
        callbacks.onSelectTab = [this](Destination dest) { m_navigation.setSelectedTab(dest); };
        callbacks.onOpenNotebook = [this](const QString& id) { m_beneathView.openNotebook(id); };
        callbacks.onStartTask = [this](const QUuid& id) {
            m_workspace.start(id);
            m_navigation.setSelectedTab(Destination::focus);
        };
        callbacks.onEndRound = [this] {
            m_workspace.finishCurrentRound(m_workspace.clock().now());
            m_navigation.setSelectedTab(Destination::focus);
        };
        callbacks.onDismiss = [this] { m_navigation.setShowSearch(false); };
        auto* palette = new CommandPaletteView(m_workspace, std::move(callbacks), m_view);
        // The backdrop fades while the panel grows from 0.98 about its centre and fades in.
        auto* motion = new MotionTransition(palette->panelWidget(), { 0.98 });
        motion->effect()->setCardShape(18);
        connect(motion, &MotionTransition::progressChanged, palette,
            [palette, motion] { palette->setBackdropOpacity(motion->progress()); });
        m_palette = palette;
        m_paletteMotion = motion;
        palette->show();
        entering.append(motion);
        palette->setBackdropOpacity(motion->progress());
    } else if (!m_navigation.showSearch() && m_palette) {
        QWidget* palette = m_palette;
        m_palette = nullptr;
        retire(palette, m_paletteMotion);
    }

    if (m_navigation.showDeskDisplay() && !m_desk) {
        m_desk = new DeskDisplayView(
            m_workspace, [this] { m_navigation.setShowDeskDisplay(false); }, m_view);
        m_deskMotion = new MotionTransition(m_desk, {});
        // Settled, it covers the whole window: its seconds repaint it alone, not the screens.
        m_deskMotion->setOpaqueAtRest(true);
        entering.append(m_deskMotion);
    } else if (!m_navigation.showDeskDisplay() && m_desk) {
        QWidget* desk = m_desk;
        m_desk = nullptr;
        if (!leaveDeskOverPicture(desk))
            retire(desk, m_deskMotion);
    }
    layout();
    for (MotionTransition* motion : std::as_const(entering))
        motion->enter();
    updateModality();
    holdBeneath(!entering.isEmpty());
    // Nothing left up and no picture on its way: the picture is followed no longer. (With one on
    // its way, that waits until it covers the window.)
    if (!topOverlay() && !m_beneathDue)
        m_beneath->stopKeeping();
}

bool OverlayHost::leaveDeskOverPicture(QWidget* desk)
{
    // At rest the desk display covers the window, which draws nothing of the screens under it
    // meanwhile: its exit needs them all drawn anew into the picture, and drawn before it moved
    // (at once or in turns) that held its first frame back. It fades from opaque, so its first
    // frames show little of them: it moves at once, over the picture drawn a band a turn
    // meanwhile, where rows not drawn yet show its own ground (as though it were still opaque
    // there).
    MotionTransition* motion = m_deskMotion;
    auto* deskView = qobject_cast<DeskDisplayView*>(desk);
    const QWindow* handle = m_view->window()->windowHandle();
    if (!motion || !deskView || motion->isRunning() || motion->isLeaving() || Appearance::shared().reduceMotion()
        || !desk->testAttribute(Qt::WA_OpaquePaintEvent) || desk->geometry() != m_view->rect() || !handle
        || !handle->isExposed() || m_beneathView.sidebarMotion->isRunning() || m_beneath->isVisible())
        return false;
    BeneathPicture* picture = m_beneath;
    picture->drawInBands(m_beneathView.screens, deskView->groundColor(), [this] { dropBeneath(); });
    // Under the desk display, still opaque and at rest, showing the picture draws nothing, nor
    // does starting or stopping to keep it.
    picture->show();
    if (topOverlay())
        picture->startKeeping();
    else
        picture->stopKeeping();
    m_beneathFor = m_view->size();
    m_beneathDue = false;
    retire(desk, motion);
    m_heldBy.append(motion);
    motion->effect()->setQuietRest(true);
    connect(motion, &MotionTransition::settled, this, &OverlayHost::releaseBeneath, Qt::UniqueConnection);
    // Once it has faded enough for the rows not drawn yet to show, they are drawn before its frame.
    connect(motion, &MotionTransition::progressChanged, picture, [picture, motion] {
        if (motion->progress() < deskDrawnBefore && picture->hasBandsLeft())
            picture->finishBands();
    });
    return true;
}

OverlayHost::ModalLayer OverlayHost::makeModalLayer(bool settings)
{
    auto close = [this] { closeModal(); };
    auto* layer = new ClickLayer(
        [] { return QColor(0, 0, 0, Appearance::shared().scheme() == ColorScheme::dark ? 143 : 71); }, close, m_view);
    layer->hide();
    auto* panel = new ModalPanel(layer);
    panel->setObjectName(QStringLiteral("modalPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget* content = nullptr;
    if (settings) {
        // The panel draws its own header and close button (Escape); the outline stays visible
        // around it and its square corners are cut to the card's.
        column->setContentsMargins(1, 1, 1, 1);
        content = SettingsPanel::forMainWindow(
            m_workspace, m_session, m_updater, windowSettingsServices(m_workspace, m_appLock), close, panel);
        panel->setProperty("sheetSize", QSize(780, 560));
    } else {
        // The two sheets bring their own "Done" and their own size.
        content = m_showDevicesSheet ? static_cast<QWidget*>(
                      new SignedInDevicesSheet(m_session, accent::resolve(m_workspace.data().accentName), close, panel))
                                     : new HelpSheetView(m_workspace.selectedLanguage(), close, panel);
        panel->setProperty("sheetSize", content->sizeHint());
    }
    column->addWidget(content, 1);
    // The dim fades while the panel grows from 0.97 about its centre and fades in.
    auto* motion = new MotionTransition(panel, { 0.97 });
    followShadow(motion, 0.55, 0.20, 28, 12);
    motion->effect()->setCardShape(16);
    connect(motion, &MotionTransition::progressChanged, layer, [layer, motion] { layer->setFade(motion->progress()); });
    if (settings) {
        // Its search field's caret blinks while the card rests: each blink repaints the field
        // alone, not the card, the dim and the screens beneath. For that the card rests without
        // its effect, and the dim draws its shadow as the effect would.
        layer->setUnderCard([panel, motion](QPainter& p) {
            if (panel->isVisible() && !panel->graphicsEffect())
                CardShadow::paint(
                    p, QRectF(panel->geometry()), motion->effect()->cardStyle(), p.device()->devicePixelRatio());
        });
        motion->setEffectOffAtRest(true);
        motion->addOpaqueInside(static_cast<SettingsPanel*>(content)->searchField());
    }
    return { layer, panel, content, motion, m_session.api().origin().host(), Appearance::shared().scheme() };
}

void OverlayHost::buildSettingsAhead()
{
    if (!startSettingsAhead())
        return;
    laySettingsAheadOut();
    drawSettingsAhead();
    reserveBeneathForSettingsAhead();
}

void OverlayHost::buildSettingsAheadInSteps()
{
    if (!startSettingsAhead())
        return;
    // Guarded by the layer: a card taken or dropped meanwhile takes its steps with it.
    QPointer<QWidget> layer = m_settingsAhead.layer;
    QTimer::singleShot(0, layer, [this, layer] {
        laySettingsAheadOut();
        QTimer::singleShot(0, layer, [this, layer] {
            drawSettingsAhead();
            QTimer::singleShot(0, layer, [this] { reserveBeneathForSettingsAhead(); });
        });
    });
}

bool OverlayHost::windowPutAway() const
{
    return !m_view->isVisible() || m_view->window()->isMinimized();
}

bool OverlayHost::startSettingsAhead()
{
    // A window put away builds it when it shows again.
    if (!m_settingsAheadDue || m_settingsLayer || m_settingsAhead.layer || windowPutAway())
        return false;
    m_settingsAheadDue = false;
    m_settingsAhead = makeModalLayer(true);
    static_cast<SettingsPanel*>(m_settingsAhead.content.data())->holdUntilShown();
    placeModalPanel(m_settingsAhead.layer, m_settingsAhead.panel, m_settingsAhead.content, true);
    // What changes while it waits (start-up's first requests answering) is drawn ahead too, once
    // things are quiet again; a few times at most, so waiting costs nothing for long.
    auto* panel = static_cast<SettingsPanel*>(m_settingsAhead.content.data());
    auto* quiet = new QTimer(m_settingsAhead.layer);
    quiet->setSingleShot(true);
    quiet->setInterval(settingsAheadQuietMs);
    auto redraws = std::make_shared<int>(0);
    connect(panel, &SettingsPanel::heldContentChanged, quiet, [quiet, panel, redraws] {
        if (*redraws < settingsAheadRedraws && panel->isHeld())
            quiet->start();
    });
    connect(quiet, &QTimer::timeout, panel, [this, quiet, panel, motion = m_settingsAhead.motion, redraws] {
        if (!panel->isHeld() || !motion)
            return;
        // Nothing is drawn for a window put away: the opening catches up instead.
        if (windowPutAway())
            return;
        // Nor while something moves, whose frames it would stall.
        if (MotionTransition::anyRunning()) {
            quiet->start();
            return;
        }
        ++*redraws;
        panel->catchUpWhileHeld();
        motion->effect()->markPreparedStale();
        motion->effect()->prepare();
    });
    return true;
}

void OverlayHost::laySettingsAheadOut()
{
    if (!m_settingsAhead.layer || windowPutAway())
        return;
    // The style's look for every widget of the card and their places, which its drawing would
    // otherwise work out first.
    m_settingsAhead.layer->ensurePolished();
    const QList<QWidget*> widgets = m_settingsAhead.layer->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (QLayout* layout = widget->layout())
            layout->activate();
    }
}

void OverlayHost::drawSettingsAhead()
{
    if (!m_settingsAhead.layer || !m_settingsAhead.motion || windowPutAway())
        return;
    // Drawn now as its opening draws it, with its shadow, at the window's scale: the opening shows
    // that drawing, or draws it again in the same memory if anything in it changed meanwhile.
    m_settingsAhead.motion->effect()->prepare();
}

void OverlayHost::reserveBeneathForSettingsAhead()
{
    // The memory for the picture of the screens beneath, which the opening takes.
    if (!m_settingsAhead.layer || windowPutAway())
        return;
    m_beneath->reserve(m_view->size(), m_view->devicePixelRatioF());
}

void OverlayHost::placeModalPanel(QWidget* layer, QWidget* panel, QWidget* content, bool settings)
{
    const int width = m_view->width();
    const int height = m_view->height();
    layer->setGeometry(m_view->rect());
    const QSize wanted = panel->property("sheetSize").toSize().expandedTo(QSize(0, 0));
    const QSize size = wanted.isEmpty() ? QSize(std::min(780, width - 40), std::min(560, height - 40))
                                        : wanted.boundedTo(QSize(width - 40, height - 40));
    panel->setGeometry(QRect(QPoint((width - size.width()) / 2, (height - size.height()) / 2), size));
    if (settings && content) {
        panel->layout()->activate();
        const QRectF inner(QPointF(0, 0), QSizeF(content->size()));
        content->setMask(QRegion(painting::roundedRect(inner, 15).toFillPolygon().toPolygon()));
    }
}

void OverlayHost::holdBeneath(bool entering)
{
    // The sidebar's own slide plays beneath: a picture would hold it still.
    if (m_beneathView.sidebarMotion->isRunning()) {
        dropBeneath();
        return;
    }
    bool started = false;
    for (MotionTransition* motion :
        { m_menuMotion, m_settingsMotion.data(), m_paletteMotion.data(), m_deskMotion.data() }) {
        if (!motion || !motion->isRunning() || m_heldBy.contains(motion))
            continue;
        m_heldBy.append(motion);
        // Its coming to rest repaints nothing: the picture, given back a band at a time, shows
        // it live.
        motion->effect()->setQuietRest(true);
        connect(motion, &MotionTransition::settled, this, &OverlayHost::releaseBeneath, Qt::UniqueConnection);
        started = true;
    }
    if (!started || (m_beneath->isVisible() && !m_beneath->isRevealing())) {
        m_beneath->forgetShown();
        if (entering && m_beneathDue)
            showBeneath();
        return;
    }
    // A screen just chosen is laid out before its picture is taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_beneath->setGeometry(m_view->rect());
    m_beneath->take(m_beneathView.screens);
    m_beneathFor = m_view->size();
    m_beneathDue = true;
    if (entering) {
        // What comes in is drawn over the whole window in its first frame: the screens beneath
        // come from the picture from that frame on.
        showBeneath();
        return;
    }
    // Only something going: until its first step nothing changes on screen, and showing the
    // picture now would only have that unchanged frame draw the window whole, the overlays at
    // rest included. It goes up with the first step.
    for (const QPointer<MotionTransition>& motion : std::as_const(m_heldBy)) {
        if (motion)
            connect(motion, &MotionTransition::progressChanged, this, &OverlayHost::showBeneath, Qt::UniqueConnection);
    }
}

void OverlayHost::showBeneath()
{
    for (const QPointer<MotionTransition>& motion : std::as_const(m_heldBy)) {
        if (motion)
            disconnect(motion, &MotionTransition::progressChanged, this, &OverlayHost::showBeneath);
    }
    if (!m_beneathDue)
        return;
    m_beneathDue = false;
    m_beneath->show();
    // While an overlay stays up, the picture follows what the window draws of the screens, for
    // the next overlay's motion; once none is, nothing would show it. The picture covers the
    // window now: starting or stopping repaints nothing more.
    if (topOverlay())
        m_beneath->startKeeping();
    else
        m_beneath->stopKeeping();
}

void OverlayHost::releaseBeneath()
{
    for (const QPointer<MotionTransition>& motion : std::as_const(m_heldBy)) {
        if (motion && !motion->isRunning())
            motion->effect()->setQuietRest(false);
    }
    m_heldBy.removeIf([](const QPointer<MotionTransition>& motion) { return !motion || !motion->isRunning(); });
    if (!m_heldBy.isEmpty())
        return;
    // What is given back is whole first.
    m_beneath->finishBands();
    // Settled before its first step: the picture never went up.
    if (m_beneathDue) {
        dropBeneath();
        return;
    }
    m_beneath->reveal();
}

void OverlayHost::dropBeneath()
{
    for (const QPointer<MotionTransition>& motion : std::as_const(m_heldBy)) {
        if (motion) {
            motion->effect()->setQuietRest(false);
            disconnect(motion, &MotionTransition::progressChanged, this, &OverlayHost::showBeneath);
        }
    }
    m_heldBy.clear();
    m_beneathDue = false;
    // Whatever drops it repaints the window whole (a change of screen, size, look or language):
    // the picture is no longer followed.
    m_beneath->clear();
    if (!m_beneath->isVisible())
        return;
    // Hiding it repaints everything it covered, the overlays with it, their opaque parts too.
    m_beneath->redrawOverlays(m_beneath->geometry());
    m_beneath->hide();
}

MotionTransition* OverlayHost::settingsMotion() const
{
    return m_settingsLayer ? m_settingsMotion.data() : nullptr;
}

MotionTransition* OverlayHost::paletteMotion() const
{
    return m_palette ? m_paletteMotion.data() : nullptr;
}

MotionTransition* OverlayHost::deskMotion() const
{
    return m_desk ? m_deskMotion.data() : nullptr;
}

QWidget* OverlayHost::topOverlay() const
{
    if (m_desk)
        return m_desk;
    if (m_palette)
        return m_palette;
    if (m_settingsLayer)
        return m_settingsLayer;
    if (accountMenuShown())
        return m_menuCatcher;
    // A sheet the shown screen laid over itself.
    return ModalSheets::shared().topIn(m_beneathView.detail());
}

void OverlayHost::updateModality()
{
    // Only the topmost overlay takes the keyboard: keys, focus and the shortcuts of whatever lies
    // under it are held back by the application filter below while it is up. The screens behind
    // stay enabled, so they keep their look under the dim.
    QWidget* top = topOverlay();
    // An overlay that was deleted has already nulled m_modalTop; the flag remembers it was up.
    const bool wasUp = m_overlayUp;
    if (top == m_modalTop && (top != nullptr) == wasUp)
        return;
    QWidget* focused = QApplication::focusWidget();
    // Not a widget of the overlay itself, which may still be on screen on its way out.
    if (!wasUp && focused && m_view->isAncestorOf(focused) && !(top && top->isAncestorOf(focused)))
        m_focusBeforeModal = focused; // where focus returns when the last overlay closes
    if (!wasUp && top)
        qApp->installEventFilter(this);
    else if (wasUp && !top)
        qApp->removeEventFilter(this);
    m_overlayUp = top != nullptr;
    m_modalTop = top;
    if (top) {
        focusTopOverlay();
        return;
    }
    if (m_focusBeforeModal && m_focusBeforeModal->isVisible() && m_focusBeforeModal->isEnabled())
        m_focusBeforeModal->setFocus(Qt::OtherFocusReason);
    else
        m_beneathView.focusContent();
    m_focusBeforeModal = nullptr;
}

void OverlayHost::focusTopOverlay()
{
    QWidget* top = m_modalTop;
    if (!top)
        return;
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == top || top->isAncestorOf(focused)))
        return;
    // Settings takes the keyboard in its search field, its first control: letters typed as soon
    // as it opens search its tabs instead of going nowhere.
    if (auto* settings = top == m_settingsLayer ? qobject_cast<SettingsPanel*>(m_modalContent.data()) : nullptr;
        settings && settings->searchField()->isVisible() && settings->searchField()->isEnabled()) {
        settings->searchField()->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* proxy = top == m_settingsLayer ? m_modalContent.data() : top == m_menuCatcher ? m_accountMenu : top;
    if (proxy && (proxy->focusProxy() || proxy->focusPolicy() != Qt::NoFocus))
        proxy->setFocus(Qt::OtherFocusReason);
    else if (QWidget* first = firstTabStop(top))
        first->setFocus(Qt::OtherFocusReason);
    else
        top->setFocus(Qt::OtherFocusReason);
}

bool OverlayHost::isBehindOverlay(const QObject* object) const
{
    const QWidget* top = m_modalTop;
    if (!top || !object)
        return false;
    auto behind = [&](const QObject* o) {
        const QWidget* w = qobject_cast<const QWidget*>(o);
        // The view itself is not behind: keys left unhandled in the overlay climb up to it.
        return w && m_view->isAncestorOf(w) && w != top && !top->isAncestorOf(w);
    };
    if (object->isWidgetType())
        return behind(object);
    // A shortcut belongs where its widget is; an action where all of its widgets are.
    if (const auto* shortcut = qobject_cast<const QShortcut*>(object))
        return behind(shortcut->parent());
    if (const auto* action = qobject_cast<const QAction*>(object)) {
        const QList<QObject*> owners = action->associatedObjects();
        return !owners.isEmpty() && std::all_of(owners.begin(), owners.end(), behind);
    }
    return false;
}

void OverlayHost::layout()
{
    const QRect all = m_view->rect();
    if (m_beneathFor != m_view->size()) {
        if (m_beneath->isVisible())
            dropBeneath();
        else
            m_beneath->stopKeeping();
    }
    m_beneathView.screens->setGeometry(all);
    m_menuCatcher->setGeometry(all);
    m_accountMenu->adjustSize();
    placeAccountMenu();
    if (m_settingsLayer)
        placeModalPanel(m_settingsLayer, m_settingsPanel, m_modalContent, m_showSettingsModal);
    // Bottom to top: account menu, settings, palette, desk display.
    m_menuCatcher->raise();
    if (m_settingsLayer)
        m_settingsLayer->raise();
    if (m_palette) {
        m_palette->setGeometry(all);
        m_palette->raise();
    }
    if (m_desk) {
        m_desk->setGeometry(all);
        m_desk->raise();
    }
}

} // namespace kavori
