#pragma once

#include <QString>
#include <QUrl>
#include <vector>

class QHttpServer;

namespace kavori::service {

class ServiceContext;

// Where the AI routes send their work: an OpenAI-compatible chat-completions endpoint (none:
// the routes answer 503) and the model name to ask for (none: the endpoint's default).
struct AssistOptions {
    QUrl endpoint;
    QString model;
    // The model's whole answer must arrive within this time and size, or the caller gets the failure.
    int deadlineMs = 90000;
    qint64 maxReplyBytes = 4 * 1024 * 1024;
};

void installAssistRoutes(QHttpServer& server, ServiceContext& ctx, AssistOptions options); // AssistRoutes.cpp

namespace assist {
// The steps in a model's answer: a JSON list of texts (or of objects with a "title"), else one
// step per non-blank line with its list marker removed.
std::vector<QString> stepsFromModelText(const QString& text);
// The LaTeX in a model's answer, without a code fence or surrounding maths delimiters.
QString latexFromModelText(const QString& text);
} // namespace assist

} // namespace kavori::service
