#pragma once

namespace kavori {

// Registers the symbols only the notebook page draws (pencil, waveform, the page toolbar's).
// Call before any of them is first looked up; safe to call again.
void ensurePageIcons();

} // namespace kavori
