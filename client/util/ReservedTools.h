#pragma once

// Names that game code calls and that do nothing on this client.

#include "frame/core/model/QZController.h"
#include "frame/net/http/HttpRequestService.h"

namespace qz {

/// Remembers which music was asked for, and plays none.
class AudioTools : public QZController {
    QZ_TYPE(AudioTools, QZController, "QZClient.AudioTools")

public:
    void playBGM(std::string nm) { currBgmName = std::move(nm); }
    void stopBGM() {}
    void playEffect(const std::string& /*name*/, int /*times*/ = 1, const Action& /*callback*/ = nullptr,
                    bool /*flag*/ = false) {}

    std::string currBgmName;
    bool isBgmOff = false;
    OrderedMap<std::string, std::string> audioPath;
};

class HttpUploadUtility {
public:
    static void UploadData(const std::string& /*url*/, ByteView /*data*/,
                           const HttpRequestService::TextCallback& /*callBack*/, int /*retryTimes*/ = 0,
                           const Ref<engine::Script>& /*behaviour*/ = nullptr, int /*TimeOut*/ = 0,
                           const HttpRequestService::RequestHook& /*webRequestCallBack*/ = nullptr,
                           const HttpRequestService::RequestHook& /*setRequestHeader*/ = nullptr) {}
};

class FitTools {
public:
    static void fitNode(const Ref<engine::GameObject>& /*node*/) {}
};

class HttpUtility {};

}  // namespace qz
