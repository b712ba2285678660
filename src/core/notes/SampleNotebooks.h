#pragma once

#include "core/kit/Instant.h"
#include "core/notes/NoteFolder.h"
#include "core/notes/Notebook.h"

#include <utility>
#include <vector>

namespace kavori {

// The folders and notebooks of the sample workspace: an organic chemistry notebook ("nb-chem")
// and its companions. Ids are fixed; only the time stamps follow `now`.
std::pair<std::vector<NoteFolder>, std::vector<Notebook>> makeSampleNotebooks(Instant now);

} // namespace kavori
