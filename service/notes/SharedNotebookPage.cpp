/*
 * Builds the HTML a share link shows in a browser and wraps it in replies with strict headers.
 * sharedNotebookHtml collects the title, the optional app link and one section per page into a
 * body, and document sets that body into a fixed shell. The body is joined in as markup, so
 * notebook text has to go through escaped before it is added. Both the notebook and the
 * missing-link reply leave through htmlReply and so carry the same headers. One
 * sharedNotebookReply overload takes finished HTML, which lets a caller build the page separately
 * from sending it.
 */
#include "SharedNotebookPage.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QString>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;

// Element text: every character that could open markup is escaped.
QString escaped(const QString& text)
{
    // toHtmlEscaped covers <, >, & and the double quote; the apostrophe is added here. It has to
    // come second, or the & of &#39; would itself be escaped. "Tom's <b>" becomes "Tom&#39;s
    // &lt;b&gt;".
    return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

// The title is taken raw and escaped here, while the body must arrive as finished markup. Passing
// an escaped title would show its entities to the reader.
QString document(const QString& title, const QString& body)
{
    // Built by concatenation: no text from the notebook is ever read as a format string.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>") + escaped(title)
        + QStringLiteral("</title><meta name=\"viewport\" content=\"width=device-width\">"
                         "<meta name=\"referrer\" content=\"no-referrer\">"
                         "<style>body{font-family:system-ui,sans-serif;max-width:40em;margin:3em auto;padding:0 1em;"
                         "color:#2c2a28;background:#f8f6f0;line-height:1.5}"
                         "section{background:#fffdf8;border:1px solid #e2dccd;border-radius:10px;padding:1em 1.25em;"
                         "margin:1em 0}h2{font-size:1.05em;margin:0 0 .5em}"
                         "p{white-space:pre-wrap;overflow-wrap:anywhere;margin:.4em 0}p.none,footer{color:#77706a}"
                         "footer{font-size:.85em;margin-top:2em}"
                         "a.open{display:inline-block;background:#c8553d;color:#fff;text-decoration:none;"
                         "padding:.55em 1.1em;border-radius:8px;font-weight:600}"
                         "@media (prefers-color-scheme:dark){body{background:#1f1e1c;color:#ece7df}"
                         "section{background:#2a2826;border-color:#45413c}p.none,footer{color:#a39c93}}"
                         "</style></head>\n<body>")
        + body + QStringLiteral("</body></html>\n");
}

QHttpServerResponse htmlReply(const QByteArray& html, Status status)
{
    QHttpServerResponse response(QByteArrayLiteral("text/html; charset=utf-8"), html, status);
    // With default-src 'none' scripts, images and requests are refused. Inline styles are let
    // through because the shell carries its own style block. base-uri, form-action and
    // frame-ancestors don't fall back to default-src, so each is named.
    response.addHeader(QByteArrayLiteral("Content-Security-Policy"),
        QByteArrayLiteral("default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'; "
                          "frame-ancestors 'none'"));
    // With no stored copy, reopening the link asks the service again, so an unshared notebook
    // isn't shown from the browser's cache.
    response.addHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    response.addHeader(QByteArrayLiteral("X-Content-Type-Options"), QByteArrayLiteral("nosniff"));
    response.addHeader(QByteArrayLiteral("Referrer-Policy"), QByteArrayLiteral("no-referrer"));
    return response;
}

void paragraph(QString& out, const QString& text)
{
    // The trimmed text only decides whether there is a paragraph; the text itself goes in
    // untrimmed, and the shell's pre-wrap rule shows its line breaks and indents.
    if (!text.trimmed().isEmpty())
        out += QStringLiteral("<p>") + escaped(text) + QStringLiteral("</p>");
}

} // namespace

QByteArray sharedNotebookHtml(const QJsonObject& doc, const QString& token)
{
    QString title = doc.value(QStringLiteral("title")).toString().trimmed();
    if (title.isEmpty())
        title = QStringLiteral("Untitled notebook");
    QString body = QStringLiteral("<h1>") + escaped(title) + QStringLiteral("</h1>");
    // Only a token of the link form goes into the address; it needs no escaping then.
    static const QRegularExpression tokenForm(QStringLiteral("^[A-Za-z0-9_-]{16,200}$"));
    // A token outside this form, such as one shorter than 16 characters, only drops the button and
    // its note; the notebook is still shown.
    if (tokenForm.match(token).hasMatch())
        body += QStringLiteral("<p><a class=\"open\" href=\"kavori://invite/") + token
            + QStringLiteral(
                "\">Open in Kavori</a></p><p class=\"none\">Opens the notebook in the Kavori app, where it is "
                "added to the Shared shelf of the account you are signed in with.</p>");
    const QJsonArray pages = doc.value(QStringLiteral("pages")).toArray();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Tested before each page, in UTF-16 units of the body so far and not in bytes. A page
        // begun under the limit of 524,288 is added whole, so the result can pass it by about one
        // page's text.
        if (body.size() > maxSharedPageCharacters) {
            body += QStringLiteral("<p class=\"none\">The rest of this notebook is shown in the Kavori app.</p>");
            break;
        }
        const QJsonObject page = pages.at(i).toObject();
        QString pageTitle = page.value(QStringLiteral("title")).toString().trimmed();
        if (pageTitle.isEmpty())
            pageTitle = QStringLiteral("Page %1").arg(i + 1);
        // Gathered apart from the body so that a page whose texts are all blank can be recognised
        // and given the "No typed text" line.
        QString texts;
        paragraph(texts, page.value(QStringLiteral("text")).toString());
        for (const QJsonValue& box : page.value(QStringLiteral("texts")).toArray())
            paragraph(texts, box.toObject().value(QStringLiteral("text")).toString());
        if (texts.isEmpty())
            texts = QStringLiteral("<p class=\"none\">No typed text on this page.</p>");
        body += QStringLiteral("<section><h2>") + escaped(pageTitle) + QStringLiteral("</h2>") + texts
            + QStringLiteral("</section>");
    }
    body += QStringLiteral("<footer>A read-only copy of a Kavori notebook. Handwriting and pictures are shown in the "
                           "Kavori app.</footer>");
    return document(title, body).toUtf8();
}

QHttpServerResponse sharedNotebookReply(const QJsonObject& doc, const QString& token)
{
    return htmlReply(sharedNotebookHtml(doc, token), Status::Ok);
}

// Sends the bytes as they are, with no escaping, so they should come from sharedNotebookHtml.
QHttpServerResponse sharedNotebookReply(const QByteArray& html)
{
    return htmlReply(html, Status::Ok);
}

QHttpServerResponse missingShareReply()
{
    // Fixed wording with nothing from the request or a notebook in it, so it needs no escaping.
    const QString body = QStringLiteral("<h1>This link doesn’t work any more</h1><p>The notebook may have been "
                                        "unshared or deleted. Ask whoever sent the link for a new one.</p>");
    return htmlReply(document(QStringLiteral("Link not found"), body).toUtf8(), Status::NotFound);
}

} // namespace kavori::service
