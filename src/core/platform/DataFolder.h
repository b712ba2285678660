#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The one folder that holds this user's Kavori data: the workspace, the document library, the
// saved sign-in, reminders, recordings and staged updates.
namespace kavori::dataFolder {

// "Kavori" in the user's data folder ($XDG_DATA_HOME, else ~/.local/share). Not created here.
QString path();

// A file or folder inside path().
QString filePath(QStringView relative);

// Creates path() and any missing folder above it, owner-only: it holds the user's whole
// workspace. A folder that exists keeps its permissions. Called once at start; false when it
// could not be made, which shows later as a failed read (the default workspace) and failed saves.
bool create();

// What moving an earlier folder's content found.
struct Adoption {
    int moved = 0; // entries now in the data folder
    QStringList keptBack; // entries left where they were (a copy failed, or a different file of
                          // the same name is in the data folder already), relative to the earlier folder
    bool operator==(const Adoption&) const = default;
};

// Moves everything in `earlier` into `into`, then removes `earlier` once it is empty. Each entry
// moves by one rename, so a kill at any moment leaves it whole on one side or the other and the
// next call goes on where this one stopped. Across file systems an entry is copied under a
// temporary name, synced and renamed into place before its original is removed; a failed copy
// (a full disk) removes the partial copy and keeps the original. Nothing in `into` is replaced:
// a file of the same name and content is a move cut short and its earlier copy is dropped; a
// different one stays in `earlier` and is listed in keptBack.
Adoption adoptEarlierFolder(const QString& earlier, const QString& into);

// Earlier versions kept the workspace and the documents in "KavoriMac" beside path(): moves them
// in. Called at start, before anything reads the workspace.
Adoption adoptEarlierFolder();

} // namespace kavori::dataFolder
