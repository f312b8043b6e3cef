#pragma once

#include "engine/render/Texture.h"
#include "sdk/QZSDKManagerBase.h"

namespace qz {

enum class QZAppShareType { Facebook };
QZ_ENUM(QZAppShareType, "QZSDK.QZAppShareType", Facebook)

using QZShareCallback = Delegate<void(bool isSuccess, const std::string& data)>;

/// The system's share sheet. Main thread only.
class QZShareManager : public QZSDKManagerBase<QZShareManager> {
    QZ_TYPE(QZShareManager, Object, "QZSDK.QZShareManager")

public:
    void NativeShareImage(const std::string& imagePath, const std::string& text, const std::string& url,
                          const std::string& title);
    /// The texture goes as the file "Image.png".
    void NativeShareImage(const std::shared_ptr<engine::Texture>& image, const std::string& text,
                          const std::string& url, const std::string& title);
    /// Shares nothing, and never calls back.
    void ShareLink(QZAppShareType shareType, const std::string& url, QZShareCallback callback);
    /// Shares nothing, and never calls back.
    void ShareImgLink(QZAppShareType shareType, const std::string& url, const std::string& title,
                      const std::string& content, const std::string& imgUrl, QZShareCallback callback);
};

}  // namespace qz
