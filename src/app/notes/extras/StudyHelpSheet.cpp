/*
 * Offers two tools for the current page once the user has allowed them: answers to questions, sent
 * along with the page's text, and LaTeX made from the page's ink or a typed expression. The
 * handlers change members such as m_isBusy, m_studyAnswer or m_errorMessage and then call
 * showState, which sets the widgets from them. One busy flag serves both tools, and the run
 * methods start nothing while it is set. A request can outlive the sheet, so a QPointer is tested
 * after the wait before any member is used.
 */
#include "StudyHelpSheet.h"

#include "HairlineRule.h"
#include "MathPictures.h"
#include "SheetParts.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriPanel.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/KavoriSwitch.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenLabel.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/Text.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace kavori {

namespace {

// Sets the sheet's fixed width and also enters the sum for the answer's text width in showState,
// so the two stay in step.
constexpr int sheetWidth = 480;

// The header's symbol in the accent colour.
class AccentSymbol final : public QWidget {
public:
    AccentSymbol(QString symbol, KavoriAccent accent, int side, QWidget* parent)
        : QWidget(parent)
        , m_symbol(std::move(symbol))
        , m_accent(accent)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The colour is looked up at each paint, so a change of appearance needs no more than a
        // repaint.
        icons::paint(p, QRectF(rect()), m_symbol, accent::color(m_accent, Appearance::shared().scheme()));
    }

private:
    QString m_symbol;
    KavoriAccent m_accent;
};

// A selectable plain-text label in the ink of the current appearance.
QLabel* selectableText(const QFont& font, QWidget* parent)
{
    auto* label = new TokenLabel(QString(), font, kavoriInk, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A spinner laid over a button's centre, shown in place of its text while busy.
KavoriSpinner* spinnerOver(KavoriButton* button)
{
    auto* spinner = new KavoriSpinner(14, button);
    spinner->hide();
    // Mouse events pass through to the button underneath.
    spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    return spinner;
}

// Runs on each showState, so it must give the same result when called again in the same state. The
// width is read before the text is emptied: a button 64 wide gets a minimum of 64 and keeps it
// through further busy calls, and the minimum goes back to 0 when the request ends.
void placeSpinner(KavoriSpinner* spinner, KavoriButton* button, bool busy, const QString& text)
{
    // Keeps the button as wide as with its text, so the row does not jump.
    button->setMinimumWidth(busy ? button->width() : 0);
    button->setText(busy ? QString() : text);
    // Centres the spinner by hand, as it is in no layout: on a button 64 wide, a spinner 14 wide
    // starts at (64 - 14) / 2 = 25.
    spinner->move((button->width() - spinner->width()) / 2, (button->height() - spinner->height()) / 2);
    spinner->setVisible(busy);
}

} // namespace

QString StudyHelpSheet::tabTitle(Tab tab)
{
    return tab == Tab::study ? tr("Study help") : tr("Maths to LaTeX");
}

StudyHelpSheet::StudyHelpSheet(Workspace& workspace, AccountSession& session, KavoriAccent accent, QString pageText,
    std::optional<NotePage> page, std::function<void(const QString&)> onInsertText, std::function<void()> onClose,
    QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_session(session)
    , m_accent(accent)
    , m_pageText(std::move(pageText))
    , m_page(std::move(page))
    , m_onInsertText(std::move(onInsertText))
    , m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("studyHelpSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new AccentSymbol(QStringLiteral("wand.and.stars"), accent, 20, this), 0, Qt::AlignVCenter);
    header->addWidget(
        new TokenLabel(tr("Study tools"), KavoriFont::titleLarge(), kavoriInk, this), 0, Qt::AlignVCenter);
    header->addStretch(1);
    m_close = KavoriButton::icon(QStringLiteral("xmark"), 28, 12, this);
    m_close->setObjectName(QStringLiteral("studyCloseButton"));
    m_close->setFocusPolicy(Qt::TabFocus);
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    header->addWidget(m_close, 0, Qt::AlignVCenter);
    column->addLayout(header);

    // The opt-in card.
    m_optInCard = new KavoriCard(this);
    m_optInCard->addWidget(
        new TokenLabel(tr("Enable optional AI study tools"), KavoriFont::titleMedium(), kavoriInk, this));
    auto* explanation
        = new TokenLabel(tr("Study help and Maths to LaTeX are off by default. Turn them on to ask "
                            "questions about the current page or convert maths expressions into clean LaTeX."),
            KavoriFont::bodyMedium(), kavoriInkSoft, this);
    explanation->setWordWrap(true);
    m_optInCard->addWidget(explanation);
    // The same switch as the setting of this preference in the settings panel.
    auto* optInRow = new QHBoxLayout;
    auto* optInLabel = new TokenLabel(tr("Allow Study help & Maths to LaTeX"), 13.5, QFont::Medium, kavoriInk, this);
    optInRow->addWidget(optInLabel, 1);
    m_optIn = new KavoriSwitch(accent, this);
    m_optIn->setAccessibleName(optInLabel->text());
    // The switch only reports the wish; the workspace holds the preference, and showState sets the
    // switch back from there.
    connect(m_optIn, &QAbstractButton::toggled, this, &StudyHelpSheet::setToolsAllowed);
    optInRow->addWidget(m_optIn);
    m_optInCard->contentLayout()->addLayout(optInRow);
    column->addWidget(m_optInCard);

    // The tools.
    m_tools = new QWidget(this);
    auto* tools = new QVBoxLayout(m_tools);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(16);
    m_tabs = new PillSegments(m_tools);
    m_tabs->setOptions({ tabTitle(Tab::study), tabTitle(Tab::latex) });
    m_tabs->setSelectedIndex(0);
    connect(
        m_tabs, &PillSegments::activated, this, [this](int index) { setTab(index == 1 ? Tab::latex : Tab::study); });
    tools->addWidget(m_tabs, 0, Qt::AlignLeft);
    m_pages = new QStackedWidget(m_tools);
    // The page order must match the tab order, study 0 and LaTeX 1, since showState and the tab
    // handler use these numbers. Both builders also create the fields, buttons and labels that
    // showState reads, so they have to run before its first call.
    m_pages->addWidget(buildStudyTab());
    m_pages->addWidget(buildLatexTab());
    tools->addWidget(m_pages);
    // The colour is given as a function of the scheme, so the label can get the accent's light or
    // dark variant when it needs it.
    m_error = new TokenLabel(
        QString(), KavoriFont::caption(), [this](ColorScheme scheme) { return accent::color(m_accent, scheme); },
        m_tools);
    m_error->setObjectName(QStringLiteral("studyError"));
    m_error->setWordWrap(true);
    tools->addWidget(m_error);
    column->addWidget(m_tools);
    column->addStretch(1);

    sheetParts::onEscape(this, [this] { m_close->click(); });
    // Follows a change of the preference made elsewhere, such as in the settings panel.
    // setToolsAllowed does not call showState itself and leaves the refresh to this signal.
    connect(&workspace, &Workspace::dataChanged, this, &StudyHelpSheet::showState);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    setFixedWidth(sheetWidth);
    showState();
}

// Builds the suggestions, the question row and the answer block from top to bottom. The block's
// visibility, the answer text and the button states are left to showState, so this only makes the
// widgets and connects them.
QWidget* StudyHelpSheet::buildStudyTab()
{
    auto* tab = new QWidget(this);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* suggestions = new QHBoxLayout;
    suggestions->setSpacing(6);
    for (const QString& label : { tr("Summarize page"), tr("Quiz me"), tr("Key terms") }) {
        KavoriButton* button = KavoriButton::quiet(label, 12, tab);
        // The button's label is itself the question sent. It goes into the field first because
        // runStudyHelp reads its question from there, and the user sees what was asked. The label
        // is captured by value, as the loop's list is gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this, [this, label] {
            setQuestion(label);
            runStudyHelp();
        });
        m_suggestions << button;
        auto* capsule = new KavoriWell(13, tab);
        auto* inner = new QHBoxLayout(capsule);
        inner->setContentsMargins(4, 0, 4, 0);
        inner->addWidget(button);
        // Capsules keep their own height; extra room in the sheet goes below the tab's content.
        capsule->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        suggestions->addWidget(capsule, 0, Qt::AlignVCenter);
    }
    suggestions->addStretch(1);
    column->addLayout(suggestions);

    auto* questionRow = new QHBoxLayout;
    questionRow->setSpacing(8);
    questionRow->addWidget(sheetParts::fieldWell(tr("Ask a question about this page…"), &m_questionField, tab), 1);
    m_questionField->setObjectName(QStringLiteral("studyQuestion"));
    // Each edit goes through showState, which turns Ask on or off as the text becomes usable or
    // blank.
    connect(m_questionField, &QLineEdit::textChanged, this, &StudyHelpSheet::showState);
    connect(m_questionField, &QLineEdit::returnPressed, this, [this] { runStudyHelp(); });
    m_ask = KavoriButton::primary(tr("Ask"), m_accent, true, std::nullopt, tab);
    m_askSpinner = spinnerOver(m_ask);
    connect(m_ask, &QAbstractButton::clicked, this, [this] { runStudyHelp(); });
    questionRow->addWidget(m_ask);
    column->addLayout(questionRow);

    m_answerBlock = new QWidget(tab);
    auto* answerColumn = new QVBoxLayout(m_answerBlock);
    answerColumn->setContentsMargins(0, 0, 0, 0);
    answerColumn->setSpacing(12);
    auto* box = new KavoriPanel(12, m_answerBlock);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(1, 1, 1, 1);
    m_answerScroll = new QScrollArea(box);
    m_answerScroll->setFrameShape(QFrame::NoFrame);
    m_answerScroll->setWidgetResizable(true);
    m_answerScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is there even for a short answer, so the text width does not depend on the answer's
    // length. showState counts on this when it takes the bar's width off before measuring the
    // text.
    m_answerScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_answerScroll->setMaximumHeight(220);
    // The viewport and the holder inside it paint no background, so the panel around them shows
    // through.
    m_answerScroll->viewport()->setAutoFillBackground(false);
    auto* answerHolder = new QWidget(m_answerScroll);
    answerHolder->setAutoFillBackground(false);
    auto* holderLayout = new QVBoxLayout(answerHolder);
    holderLayout->setContentsMargins(13, 13, 13, 13);
    m_answer = selectableText(KavoriFont::bodyMedium(), answerHolder);
    m_answer->setObjectName(QStringLiteral("studyAnswer"));
    holderLayout->addWidget(m_answer);
    holderLayout->addStretch(1);
    m_answerScroll->setWidget(answerHolder);
    boxLayout->addWidget(m_answerScroll);
    answerColumn->addWidget(box);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    m_copyAnswer = KavoriButton::secondary(tr("Copy"), true, m_answerBlock);
    connect(m_copyAnswer, &QAbstractButton::clicked, this, [this] { copyText(m_studyAnswer.value_or(QString())); });
    actions->addWidget(m_copyAnswer);
    // Stays null when there is no callback to insert text, so code that uses this button has to
    // allow for that.
    m_addAnswer = nullptr;
    if (m_onInsertText) {
        m_addAnswer = KavoriButton::quiet(tr("Add to page"), 12.5, m_answerBlock);
        m_addAnswer->setSymbol(QStringLiteral("plus"), 12);
        connect(m_addAnswer, &QAbstractButton::clicked, this, [this] { addToPage(m_studyAnswer.value_or(QString())); });
        actions->addWidget(m_addAnswer);
    }
    actions->addStretch(1);
    answerColumn->addLayout(actions);
    column->addWidget(m_answerBlock);
    column->addStretch(1);
    return tab;
}

// Builds the ink block, the typed expression's row and the result block. Both ways of converting
// write to the same result, so a new conversion replaces the earlier LaTeX whichever way it was
// started.
QWidget* StudyHelpSheet::buildLatexTab()
{
    auto* tab = new QWidget(this);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    m_inkBlock = new QWidget(tab);
    auto* ink = new QVBoxLayout(m_inkBlock);
    ink->setContentsMargins(0, 0, 0, 0);
    ink->setSpacing(12);
    auto* inkTop = new QVBoxLayout;
    inkTop->setSpacing(8);
    auto* inkText
        = new TokenLabel(tr("Recognize handwritten maths on the current page and convert it into clean LaTeX."),
            KavoriFont::caption(), kavoriInkSoft, m_inkBlock);
    inkText->setWordWrap(true);
    inkTop->addWidget(inkText);
    // Made without a text, since showState gives it one that depends on whether a request is
    // running.
    m_inkButton = KavoriButton::primary(QString(), m_accent, true, std::nullopt, m_inkBlock);
    m_inkButton->setObjectName(QStringLiteral("inkConvertButton"));
    connect(m_inkButton, &QAbstractButton::clicked, this, [this] { runPageInkConvert(); });
    inkTop->addWidget(m_inkButton, 0, Qt::AlignLeft);
    ink->addLayout(inkTop);
    ink->addWidget(new HairlineRule(m_inkBlock));
    column->addWidget(m_inkBlock);

    // Also left empty here: showState words the hint by whether the page has ink.
    m_mathHint = new TokenLabel(QString(), KavoriFont::caption(), kavoriInkSoft, tab);
    m_mathHint->setWordWrap(true);
    column->addWidget(m_mathHint);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(sheetParts::fieldWell(tr("e.g. integral from 0 to pi of sin(x) dx"), &m_mathField, tab), 1);
    m_mathField->setObjectName(QStringLiteral("mathInput"));
    connect(m_mathField, &QLineEdit::textChanged, this, &StudyHelpSheet::showState);
    connect(m_mathField, &QLineEdit::returnPressed, this, [this] { runLatexConvert(); });
    m_convert = KavoriButton::secondary(tr("Convert"), true, tab);
    m_convertSpinner = spinnerOver(m_convert);
    connect(m_convert, &QAbstractButton::clicked, this, [this] { runLatexConvert(); });
    row->addWidget(m_convert);
    column->addLayout(row);

    m_latexBlock = new QWidget(tab);
    auto* result = new QVBoxLayout(m_latexBlock);
    result->setContentsMargins(0, 0, 0, 0);
    result->setSpacing(10);
    auto* box = new KavoriPanel(12, m_latexBlock);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(14, 14, 14, 14);
    QFont mono = KavoriFont::ui(13.5, QFont::Normal);
    mono.setFamily(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    m_latex = selectableText(mono, box);
    m_latex->setObjectName(QStringLiteral("latexOutput"));
    boxLayout->addWidget(m_latex);
    result->addWidget(box);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    m_copyLatex = KavoriButton::primary(tr("Copy LaTeX"), m_accent, true, std::nullopt, m_latexBlock);
    connect(m_copyLatex, &QAbstractButton::clicked, this, [this] { copyText(m_latexOutput.value_or(QString())); });
    actions->addWidget(m_copyLatex);
    // Null without an insert callback, as with the answer's button.
    m_addLatex = nullptr;
    if (m_onInsertText) {
        m_addLatex = KavoriButton::secondary(tr("Add to page"), true, m_latexBlock);
        m_addLatex->setSymbol(QStringLiteral("plus"), 12);
        connect(m_addLatex, &QAbstractButton::clicked, this, [this] { addToPage(m_latexOutput.value_or(QString())); });
        actions->addWidget(m_addLatex);
    }
    actions->addStretch(1);
    result->addLayout(actions);
    column->addWidget(m_latexBlock);
    return tab;
}

bool StudyHelpSheet::toolsAllowed() const
{
    return m_workspace.data().aiHelpEnabled == true;
}

void StudyHelpSheet::setToolsAllowed(bool allowed)
{
    // An unchanged value causes neither an edit nor a save.
    if (m_workspace.data().aiHelpEnabled == allowed)
        return;
    m_workspace.editData([allowed](WorkspaceSnapshot& d) { d.aiHelpEnabled = allowed; });
    m_workspace.persist();
}

void StudyHelpSheet::setTab(Tab tab)
{
    if (m_tab == tab)
        return;
    m_tab = tab;
    showState();
}

QString StudyHelpSheet::question() const
{
    return m_questionField->text();
}

void StudyHelpSheet::setQuestion(const QString& text)
{
    m_questionField->setText(text);
}

QString StudyHelpSheet::mathInput() const
{
    return m_mathField->text();
}

void StudyHelpSheet::setMathInput(const QString& text)
{
    m_mathField->setText(text);
}

bool StudyHelpSheet::pageHasInk() const
{
    // The page is optional, so it is tested before its strokes are read; no page counts as a page
    // without ink.
    return m_page && !m_page->strokes.empty();
}

// Ends in showState, so callers set the answer or the error first and the widgets then change in a
// single pass.
void StudyHelpSheet::setBusy(bool busy)
{
    m_isBusy = busy;
    showState();
}

QCoro::Task<> StudyHelpSheet::runStudyHelp()
{
    // A question of spaces alone counts as empty. The field keeps the text as typed; only the copy
    // that is sent is trimmed.
    const QString q = text::trimmed(question());
    // Return starts nothing while a request runs, like the disabled buttons, so an older answer
    // never lands after a newer one.
    if (q.isEmpty() || m_isBusy)
        co_return;
    QPointer<StudyHelpSheet> self(this);
    // The old error goes when a new request starts, while the old answer stays on view until
    // another replaces it.
    m_errorMessage.reset();
    setBusy(true);
    CloudResult<QString> answer = co_await m_session.api().studyHelp(q, m_pageText);
    // The sheet may have been closed and deleted during the wait, and everything below writes to
    // its members.
    if (!self)
        co_return;
    // A failure leaves m_studyAnswer alone, so an earlier answer stays readable above the error.
    if (answer)
        m_studyAnswer = *answer;
    else
        m_errorMessage = tr("Study help failed: ") + errorDescription(answer.error());
    // Reached on success and on failure alike; otherwise the flag would stay set and no tool could
    // be started again.
    setBusy(false);
}

QCoro::Task<> StudyHelpSheet::runPageInkConvert()
{
    // The page test is needed as well as the busy one, since the next step dereferences the
    // optional.
    if (m_isBusy || !m_page)
        co_return;
    // The picture is made before setBusy is called, so a failure here has no busy state to undo
    // and needs only showState to bring up the message.
    const std::optional<QString> png = mathPictures::pngBase64(mathPictures::inkSnapshot(*m_page));
    if (!png) {
        m_errorMessage = tr("Could not render the current page ink.");
        showState();
        co_return;
    }
    // No member is used after this wait, so this method needs no QPointer of its own; convert
    // tests for the sheet itself.
    co_await convert(*png);
}

QCoro::Task<> StudyHelpSheet::runLatexConvert()
{
    const QString expression = text::trimmed(mathInput());
    if (expression.isEmpty() || m_isBusy)
        co_return;
    // The service call takes a picture, so a typed expression is drawn as one first. From there it
    // follows the same path as the page's ink.
    const std::optional<QString> png = mathPictures::pngBase64(mathPictures::expressionPicture(expression));
    if (!png) {
        m_errorMessage = tr("Could not prepare expression image.");
        showState();
        co_return;
    }
    co_await convert(*png);
}

// Shared end of both conversions. It does not test m_isBusy itself: callers must have done so, and
// they do not wait between that test and setBusy here, so a second conversion cannot slip in. The
// picture is taken by value, so the coroutine keeps its own copy while it waits.
QCoro::Task<> StudyHelpSheet::convert(QString pngBase64)
{
    QPointer<StudyHelpSheet> self(this);
    m_errorMessage.reset();
    setBusy(true);
    CloudResult<QString> latex = co_await m_session.api().convertMathToLatex(pngBase64);
    if (!self)
        co_return;
    // As with the answers, a failed conversion keeps the LaTeX of the last successful one.
    if (latex)
        m_latexOutput = *latex;
    else
        m_errorMessage = tr("LaTeX conversion failed: ") + errorDescription(latex.error());
    setBusy(false);
}

void StudyHelpSheet::copyText(const QString& text)
{
    sheetParts::copyPlainText(text);
    // One flag serves the answer and the LaTeX, so both copy buttons show the copied state,
    // whichever was pressed.
    m_copiedOutput = true;
    showState();
    // Each copy starts its own reset; the first to end clears the state.
    m_workspace.clock().schedule(std::chrono::seconds(2), this, [this] {
        // With copies at 0 and 1.5 seconds, the first reset comes at 2 seconds, so the second
        // copy's mark shows for half a second.
        m_copiedOutput = false;
        showState();
    });
}

void StudyHelpSheet::addToPage(const QString& text)
{
    if (m_onInsertText)
        m_onInsertText(text);
    // Closing comes last, as the callback may do away with the sheet; no member is used after it.
    if (m_onClose)
        m_onClose();
}

// Sets the widgets from the members, whatever changed, so it can be called again at any time once
// both tabs are built. It runs on each edit of the two text fields and never writes to them
// itself; otherwise their textChanged signals would call it again from within.
void StudyHelpSheet::showState()
{
    const bool allowed = toolsAllowed();
    m_optInCard->setVisible(!allowed);
    {
        // Without the block, setting the switch from the stored preference would come back through
        // toggled as a change by the user.
        const QSignalBlocker block(m_optIn);
        m_optIn->setChecked(allowed);
    }
    m_tools->setVisible(allowed);
    // Focus lands in the sheet's content when it opens: the question, or the opt-in switch.
    setFocusProxy(allowed ? static_cast<QWidget*>(m_questionField) : static_cast<QWidget*>(m_optIn));
    m_tabs->setSelectedIndex(m_tab == Tab::study ? 0 : 1);
    m_pages->setCurrentIndex(m_tab == Tab::study ? 0 : 1);
    m_error->setText(m_errorMessage.value_or(QString()));
    m_error->setVisible(m_errorMessage.has_value());

    for (KavoriButton* b : std::as_const(m_suggestions))
        b->setEnabled(!m_isBusy);
    // The same conditions as in runStudyHelp, so the button is off just when a click would do
    // nothing.
    m_ask->setEnabled(!m_isBusy && !text::trimmed(question()).isEmpty());
    placeSpinner(m_askSpinner, m_ask, m_isBusy, tr("Ask"));
    m_answerBlock->setVisible(m_studyAnswer.has_value());
    // The text has to be in place before the height is measured below.
    m_answer->setText(m_studyAnswer.value_or(QString()));
    if (m_studyAnswer) {
        // As tall as the answer, up to 220 points; a longer one scrolls.
        const int textWidth = sheetWidth - 44 - 2 - m_answerScroll->verticalScrollBar()->sizeHint().width() - 26;
        // The text width is 480 less 44 for the sheet's side margins, 2 for the panel's, the
        // scroll bar and 26 for the holder's: 398 with a bar 10 wide. The height adds 26 for the
        // holder's top and bottom margins, so a text 100 high gives 126, and one of 194 or more
        // gives the full 220.
        m_answerScroll->setFixedHeight(std::min(220, m_answer->heightForWidth(textWidth) + 26));
    }
    m_copyAnswer->setText(m_copiedOutput ? tr("Copied") : tr("Copy"));
    m_copyAnswer->setSymbol(m_copiedOutput ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), 12);

    // Read on each call, and it decides both the ink block and the wording of the hint, so the
    // hint never points to a button that is not there.
    const bool ink = pageHasInk();
    m_inkBlock->setVisible(ink);
    m_inkButton->setEnabled(!m_isBusy);
    m_inkButton->setText(m_isBusy ? tr("Converting ink…") : tr("Convert page ink to LaTeX"));
    m_inkButton->setSymbol(m_isBusy ? QString() : QStringLiteral("function"), 12);
    m_mathHint->setText(ink
            ? tr("Or type an expression below to convert it into LaTeX.")
            : tr("Draw handwritten maths on a page or type an expression below to convert it into LaTeX."));
    m_convert->setEnabled(!m_isBusy && !text::trimmed(mathInput()).isEmpty());
    // The busy flag is shared, so this spinner also turns while a question or an ink conversion is
    // running.
    placeSpinner(m_convertSpinner, m_convert, m_isBusy, tr("Convert"));
    m_latexBlock->setVisible(m_latexOutput.has_value());
    m_latex->setText(m_latexOutput.value_or(QString()));
    m_copyLatex->setText(m_copiedOutput ? tr("Copied LaTeX") : tr("Copy LaTeX"));
    m_copyLatex->setSymbol(m_copiedOutput ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), 12);
    // Has to follow all the changes of text and visibility above, since these decide the height
    // the sheet needs. The signal comes after it, so listeners see the final size.
    adjustSize();
    Q_EMIT stateChanged();
}

void StudyHelpSheet::paintEvent(QPaintEvent*)
{
    // Reads the scheme at each paint; the constructor ties a change of appearance to update, which
    // leads back here.
    QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

} // namespace kavori
