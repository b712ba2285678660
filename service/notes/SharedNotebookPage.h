#pragma once

#include <QByteArray>
#include <QHttpServerResponse>
#include <QJsonObject>

// The read-only web page a notebook's share link opens in a browser.
namespace kavori::service {

// The notebook's title, and for each page its title and its texts, all as escaped plain text:
// nothing else of the document or the account reaches the page. With a link token (base64url
// text; anything else is left out) the page offers "Open in Kavori", kavori://invite/<token>,
// which hands the link to the app so the reader's account can add the notebook. Pages past about
// maxSharedPageCharacters of the page are left to the app, so anyone holding a link to a heavy
// notebook gets a page of bounded size.
constexpr qsizetype maxSharedPageCharacters = 512 * 1024;
QByteArray sharedNotebookHtml(const QJsonObject& document, const QString& token = {});

// The page as a reply, with headers that keep the browser from running or loading anything.
QHttpServerResponse sharedNotebookReply(const QJsonObject& document, const QString& token = {});
QHttpServerResponse sharedNotebookReply(const QByteArray& html);
// The reply for a link that is unknown, revoked or whose notebook is gone.
QHttpServerResponse missingShareReply();

} // namespace kavori::service
