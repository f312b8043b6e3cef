/*
 * Turns the device's locale setting into one of the engine's languages. It walks a fixed table
 * from top to bottom and takes the first entry that equals either the whole setting or the part
 * before its first underscore. A setting that fits no entry gives Unknown.
 */
#include "engine/platform/SystemLanguage.h"

#include "engine/platform/Device.h"

namespace qz::engine {

// The order of the table decides the result. With "zh" at the top, "zh_TW" would match it by its
// language part and come out as Chinese rather than ChineseTraditional.
SystemLanguage GetSystemLanguage() {
    using enum SystemLanguage;
    // Regions come before their language.
    static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {{"zh_CN", ChineseSimplified},
                                                                             {"zh_SG", ChineseSimplified},
                                                                             {"zh_TW", ChineseTraditional},
                                                                             {"zh_HK", ChineseTraditional},
                                                                             {"zh", Chinese},
                                                                             {"en", English},
                                                                             {"cs", Czech},
                                                                             {"da", Danish},
                                                                             {"nl", Dutch},
                                                                             {"fr", French},
                                                                             {"de", German},
                                                                             {"id", Indonesian},
                                                                             {"it", Italian},
                                                                             {"ja", Japanese},
                                                                             {"nb", Norwegian},
                                                                             {"no", Norwegian},
                                                                             {"pl", Polish},
                                                                             {"pt", Portuguese},
                                                                             {"ro", Romanian},
                                                                             {"es", Spanish},
                                                                             {"sv", Swedish},
                                                                             {"th", Thai},
                                                                             {"tr", Turkish},
                                                                             {"vi", Vietnamese}};
    // The comparison below is exact: case counts, and only an underscore separates the region, so
    // "en-US" would not be taken for English.
    const std::string_view setting = Device::Get().language;
    for (const auto& [code, language] : kCodes) {
        // "pt_BR" equals no code as a whole, but its part before the underscore, "pt", gives
        // Portuguese. Without an underscore `find` returns npos, and `substr` then keeps the whole
        // setting.
        if (setting == code || setting.substr(0, setting.find('_')) == code) return language;
    }
    return Unknown;
}

}  // namespace qz::engine
