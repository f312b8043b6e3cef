/*
 * Hands an image with its text, link and title to the system's share sheet. One overload passes on
 * a file path as it is, and the other encodes a texture to PNG in memory, so that no file has to
 * be written here first.
 */
#include "sdk/managers/QZShareManager.h"

#include "engine/services/ShareSheetService.h"
#include "sdk/platform/KVSDKUtility.h"

namespace qz {

using engine::ShareSheetService;

void QZShareManager::NativeShareImage(const std::string& imagePath, const std::string& text, const std::string& url,
                                      const std::string& title) {
    ShareSheetService::Get()->Open({.file = imagePath, .text = text, .url = url, .title = title});
}

void QZShareManager::NativeShareImage(const std::shared_ptr<engine::Texture>& image, const std::string& text,
                                      const std::string& url, const std::string& title) {
    // Readable first draws a texture that is not a Texture2D into one, because EncodeToPNG needs
    // the pixels.
    ShareSheetService::Get()->Open({.file = "Image.png",
                                    .fileBytes = KVSDKUtility::Readable(image)->EncodeToPNG(),
                                    .text = text,
                                    .url = url,
                                    .title = title});
}

void QZShareManager::ShareLink(QZAppShareType, const std::string&, QZShareCallback) {}

void QZShareManager::ShareImgLink(QZAppShareType, const std::string&, const std::string&, const std::string&,
                                  const std::string&, QZShareCallback) {}

}  // namespace qz
