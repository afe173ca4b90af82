#pragma once
// In a window, the gallery remembers where it was (and whether it was maximised) and the column
// widths of its list view, in the user's settings store, from one run to the next.

namespace morvane::gallery {

class TGalleryForm;

// Applies what the last run stored, and stores it again when the form closes.
void RememberGallerySettings(TGalleryForm& Form);

}  // namespace morvane::gallery
