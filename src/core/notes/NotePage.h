#pragma once

#include "core/notes/InkStroke.h"
#include "core/notes/NoteLive.h"
#include "core/notes/NoteTable.h"
#include "core/notes/TextBox.h"

#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// One page of a notebook. No `tables` differs from an empty list and is written differently.
struct NotePage {
    QString id;
    std::optional<QString> title;
    QString templateName; // JSON key "template"
    QString paper;
    std::vector<InkStroke> strokes;
    std::vector<TextBox> textBoxes;
    std::optional<QString> typedText;
    std::optional<QString> backgroundImageBase64;
    std::optional<double> aspect; // height ÷ width
    std::optional<QString> format;
    std::optional<double> extent;
    std::optional<std::vector<NoteTable>> tables;
    std::optional<NoteLive> live;
    std::optional<QString> recordingFileName;

    bool operator==(const NotePage&) const = default;

    // A fresh ruled, cream page with a new id and nothing on it.
    static NotePage defaultPage();
    // Width ÷ height: from a usable aspect, else from the format and extent; always above 0.
    double widthToHeightRatio() const;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("title", s.title);
        io("template", s.templateName);
        io("paper", s.paper);
        io("strokes", s.strokes);
        io("textBoxes", s.textBoxes);
        io("typedText", s.typedText);
        io("backgroundImageBase64", s.backgroundImageBase64);
        io("aspect", s.aspect);
        io("format", s.format);
        io("extent", s.extent);
        io("tables", s.tables);
        io("live", s.live);
        io("recordingFileName", s.recordingFileName);
    }
};

} // namespace kavori
