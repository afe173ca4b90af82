#include "Gallery.h"

namespace morvane::gallery {

void BuildStandardPage(TWinControl& Page);

std::vector<TGalleryPage> GalleryPages() {
    return {
        {"Standard controls", BuildStandardPage},
    };
}

}  // namespace morvane::gallery
