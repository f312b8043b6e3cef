/*
 * Registers the sound's fields by name and packs the bank fields into one event object for the
 * bank hook.
 */
#include "widgets/audio/AuthoredSound.h"

namespace qz {

void AuthoredSound::Describe(TypeBuilder<AuthoredSound>& type) {
    type.Field("audioClip", &AuthoredSound::audioClip);
    type.Field("bankName", &AuthoredSound::bankName);
    type.Field("str_wise_eventName", &AuthoredSound::str_wise_eventName);
    type.Field("str_wwise_stateGroup", &AuthoredSound::str_wwise_stateGroup);
    type.Field("str_wwise_state", &AuthoredSound::str_wwise_state);
    type.Field("audioAssetBundlePath", &AuthoredSound::audioAssetBundlePath);
}

bool AuthoredSound::PlayBankEvent(bool isBackGround) {
    // Both names are required, while the state group and the state are passed on even when empty.
    if (bankName.empty() || str_wise_eventName.empty()) return false;
    const auto event = New<WwisePlayBankData>();
    event->gameObject = GetGameObject();
    event->wwise_bankName = bankName;
    event->wwise_eventName = str_wise_eventName;
    event->wwise_stateGroup = str_wwise_stateGroup;
    event->wwise_state = str_wwise_state;
    event->isBackGround = isBackGround;
    CallIfSet(Hooks::PlayWwiseBankFunc, event);
    // True means handed over, not heard: with no hook set, CallIfSet does nothing and AudioPlay
    // still ends its countdown.
    return true;
}

}  // namespace qz
