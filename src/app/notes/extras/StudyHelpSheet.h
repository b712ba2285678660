#pragma once

#include "app/ui/KavoriAccent.h"
#include "core/notes/NotePage.h"

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;

namespace kavori {

class AccountSession;
class KavoriButton;
class KavoriCard;
class KavoriSpinner;
class PillSegments;
class KavoriSwitch;
class TokenLabel;
class Workspace;

// The "Study tools" sheet for the current page: after a one-time opt-in, Study help answers a
// question about the page and Maths to LaTeX turns the page's ink or a typed expression into
// LaTeX, both through the account service. An answer can be copied or added to the page.
// Requests are not owned by the sheet: one that ends after the sheet has gone shows nothing.
class StudyHelpSheet final : public QWidget {
    Q_OBJECT
public:
    enum class Tab { study, latex };

    // pageText: the page's plain text, sent with every question. page: the current page (its
    // ink is read). onInsertText: adds a text to the page; none hides "Add to page".
    StudyHelpSheet(Workspace& workspace, AccountSession& session, KavoriAccent accent, QString pageText,
        std::optional<NotePage> page, std::function<void(const QString&)> onInsertText, std::function<void()> onClose,
        QWidget* parent = nullptr);

    // Operations.
    QCoro::Task<> runStudyHelp();
    QCoro::Task<> runPageInkConvert();
    QCoro::Task<> runLatexConvert();
    void copyText(const QString& text);
    void addToPage(const QString& text);
    void setToolsAllowed(bool allowed);

    // State.
    bool toolsAllowed() const;
    Tab tab() const { return m_tab; }
    void setTab(Tab tab);
    QString question() const;
    void setQuestion(const QString& text);
    QString mathInput() const;
    void setMathInput(const QString& text);
    const std::optional<QString>& studyAnswer() const { return m_studyAnswer; }
    const std::optional<QString>& latexOutput() const { return m_latexOutput; }
    bool isBusy() const { return m_isBusy; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool copiedOutput() const { return m_copiedOutput; }
    bool pageHasInk() const;

    // Labels of the tabs, in order.
    static QString tabTitle(Tab tab);

    // Parts, for tests and screenshots.
    KavoriButton* closeButton() const { return m_close; }
    KavoriSwitch* optInSwitch() const { return m_optIn; }
    KavoriCard* optInCard() const { return m_optInCard; }
    PillSegments* tabSwitch() const { return m_tabs; }
    QList<KavoriButton*> suggestionButtons() const { return m_suggestions; }
    QLineEdit* questionField() const { return m_questionField; }
    KavoriButton* askButton() const { return m_ask; }
    KavoriButton* copyAnswerButton() const { return m_copyAnswer; }
    KavoriButton* addAnswerButton() const { return m_addAnswer; }
    QLabel* answerLabel() const { return m_answer; }
    QWidget* inkBlock() const { return m_inkBlock; }
    KavoriButton* inkButton() const { return m_inkButton; }
    TokenLabel* mathHint() const { return m_mathHint; }
    QLineEdit* mathField() const { return m_mathField; }
    KavoriButton* convertButton() const { return m_convert; }
    KavoriButton* copyLatexButton() const { return m_copyLatex; }
    KavoriButton* addLatexButton() const { return m_addLatex; }
    QLabel* latexLabel() const { return m_latex; }
    TokenLabel* errorLine() const { return m_error; }

protected:
    void paintEvent(QPaintEvent* event) override;

Q_SIGNALS:
    void stateChanged();

private:
    QWidget* buildStudyTab();
    QWidget* buildLatexTab();
    QCoro::Task<> convert(QString pngBase64);
    // Sets every part from the state; the parts are built once, so a field keeps its focus and
    // caret while its own typing changes the sheet.
    void showState();
    void setBusy(bool busy);

    Workspace& m_workspace;
    AccountSession& m_session;
    KavoriAccent m_accent;
    QString m_pageText;
    std::optional<NotePage> m_page;
    std::function<void(const QString&)> m_onInsertText;
    std::function<void()> m_onClose;

    Tab m_tab = Tab::study;
    std::optional<QString> m_studyAnswer;
    std::optional<QString> m_latexOutput;
    bool m_isBusy = false;
    std::optional<QString> m_errorMessage;
    bool m_copiedOutput = false;

    KavoriButton* m_close;
    KavoriCard* m_optInCard;
    KavoriSwitch* m_optIn;
    QWidget* m_tools;
    PillSegments* m_tabs;
    QStackedWidget* m_pages;
    TokenLabel* m_error;

    QList<KavoriButton*> m_suggestions;
    QLineEdit* m_questionField;
    KavoriButton* m_ask;
    KavoriSpinner* m_askSpinner;
    QWidget* m_answerBlock;
    QScrollArea* m_answerScroll;
    QLabel* m_answer;
    KavoriButton* m_copyAnswer;
    KavoriButton* m_addAnswer;

    QWidget* m_inkBlock;
    KavoriButton* m_inkButton;
    TokenLabel* m_mathHint;
    QLineEdit* m_mathField;
    KavoriButton* m_convert;
    KavoriSpinner* m_convertSpinner;
    QWidget* m_latexBlock;
    QLabel* m_latex;
    KavoriButton* m_copyLatex;
    KavoriButton* m_addLatex;
};

} // namespace kavori
