#pragma once
// Looking at the skins: a contact sheet with controls assembled from the written files and
// every image enlarged, and enlarged previews of single images.

#include <string>
#include <vector>

namespace morvane::skingen {

// ImagePaths are relative to the assets folder AssetsDir, from which every image is read back.
void WriteContactSheet(const std::string& assetsDir, const std::vector<std::string>& imagePaths,
                       const std::string& file);
// Each image 4x enlarged, nearest neighbour, over a checkerboard, one file per image in Dir.
void WritePreviews(const std::string& assetsDir, const std::vector<std::string>& imagePaths,
                   const std::string& dir);

}  // namespace morvane::skingen
