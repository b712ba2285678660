#pragma once

#include "notes/MacInkStroke.h"
#include "notes/MacNoteLive.h"
#include "notes/MacNoteTable.h"
#include "notes/MacTextBox.h"

#include <QString>

#include <optional>
#include <vector>

namespace kavori {

// One page of a notebook. No `tables` differs from an empty list and is written differently.
struct MacNotePage {
    QString id;
    std::optional<QString> title;
    QString templateName; // JSON key "template"
    QString paper;
    std::vector<MacInkStroke> strokes;
    std::vector<MacTextBox> textBoxes;
    std::optional<QString> typedText;
    std::optional<QString> backgroundImageBase64;
    std::optional<double> aspect; // height ÷ width
    std::optional<QString> format;
    std::optional<double> extent;
    std::optional<std::vector<MacNoteTable>> tables;
    std::optional<MacNoteLive> live;
    std::optional<QString> recordingFileName;

    bool operator==(const MacNotePage&) const = default;

    // A fresh ruled, cream page with a new id and nothing on it.
    static MacNotePage defaultPage();
    // Width ÷ height: from a usable aspect, else from the format and extent; always above 0.
    double widthToHeightRatio() const;

    template <class Io, class Self>
    static void fields(Io& io, Self& s)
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
