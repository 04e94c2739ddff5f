/*
 * Finds the user's Windows locale number by looking up Qt's system locale name in a fixed table.
 * GetUserDefaultLCID prefers the process-wide override and otherwise passes the name to
 * LcidFromLocaleName, which falls back to US English. LcidHex turns such a number into text and
 * uses none of that state.
 */
#include "platform/Locale.h"

#include <QLocale>
#include <array>
#include <cstdio>
#include <string>

namespace platform {
namespace {

// Empty until SetUserLocaleOverride gives it a number; passing an empty optional there brings the
// system locale back.
std::optional<int32_t>& localeOverride() {
    static std::optional<int32_t> lcid;
    return lcid;
}

struct LocaleNumber {
    const char* name;
    int32_t lcid;
};

// The Windows locale numbers of the locales the program may meet.
constexpr std::array kLocaleNumbers{
    LocaleNumber{"ar_SA", 1025}, LocaleNumber{"bg_BG", 1026}, LocaleNumber{"ca_ES", 1027},
    LocaleNumber{"zh_TW", 1028}, LocaleNumber{"cs_CZ", 1029}, LocaleNumber{"da_DK", 1030},
    LocaleNumber{"de_DE", 1031}, LocaleNumber{"el_GR", 1032}, LocaleNumber{"en_US", 1033},
    LocaleNumber{"es_ES", 3082}, LocaleNumber{"fi_FI", 1035}, LocaleNumber{"fr_FR", 1036},
    LocaleNumber{"he_IL", 1037}, LocaleNumber{"hu_HU", 1038}, LocaleNumber{"is_IS", 1039},
    LocaleNumber{"it_IT", 1040}, LocaleNumber{"ja_JP", 1041}, LocaleNumber{"ko_KR", 1042},
    LocaleNumber{"nl_NL", 1043}, LocaleNumber{"nb_NO", 1044}, LocaleNumber{"pl_PL", 1045},
    LocaleNumber{"pt_BR", 1046}, LocaleNumber{"ro_RO", 1048}, LocaleNumber{"ru_RU", 1049},
    LocaleNumber{"hr_HR", 1050}, LocaleNumber{"sk_SK", 1051}, LocaleNumber{"sv_SE", 1053},
    LocaleNumber{"th_TH", 1054}, LocaleNumber{"tr_TR", 1055}, LocaleNumber{"id_ID", 1057},
    LocaleNumber{"uk_UA", 1058}, LocaleNumber{"sl_SI", 1060}, LocaleNumber{"vi_VN", 1066},
    LocaleNumber{"zh_CN", 2052}, LocaleNumber{"de_CH", 2055}, LocaleNumber{"en_GB", 2057},
    LocaleNumber{"es_MX", 2058}, LocaleNumber{"fr_BE", 2060}, LocaleNumber{"nl_BE", 2067},
    LocaleNumber{"pt_PT", 2070}, LocaleNumber{"zh_HK", 3076}, LocaleNumber{"de_AT", 3079},
    LocaleNumber{"en_AU", 3081}, LocaleNumber{"fr_CA", 3084}, LocaleNumber{"zh_SG", 4100},
    LocaleNumber{"en_CA", 4105}, LocaleNumber{"fr_CH", 4108}, LocaleNumber{"en_NZ", 5129},
    LocaleNumber{"en_IE", 6153}, LocaleNumber{"en_ZA", 7177}, LocaleNumber{"en_IN", 16393},
};

constexpr int32_t kEnglishUnitedStates = 1033;

}  // namespace

// The match is exact and case-sensitive once the separators are unified: "zh-TW" becomes "zh_TW"
// and gives 1028, while a bare "de" matches no row and gives 1033.
int32_t LcidFromLocaleName(std::string_view name) {
    // "de-DE", "de_DE.UTF-8" and "de_DE@euro" all name de_DE.
    std::string key(name.substr(0, name.find_first_of(".@")));
    for (char& c : key) {
        if (c == '-') c = '_';
    }
    for (const auto& entry : kLocaleNumbers) {
        if (key == entry.name) return entry.lcid;
    }
    return kEnglishUnitedStates;
}

int32_t GetUserDefaultLCID() {
    // This tests whether an override is set, not its value, so an override of 0 counts too.
    if (localeOverride()) return *localeOverride();
    return LcidFromLocaleName(QLocale::system().name().toStdString());
}

void SetUserLocaleOverride(std::optional<int32_t> lcid) { localeOverride() = lcid; }

std::string LcidHex(int32_t lcid) {
    char text[16];
    // 16393 prints as "4009". A 32-bit value needs at most 8 digits and the terminator, so the
    // buffer cannot overflow; the cast is there because %X takes an unsigned.
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(lcid));
    return text;
}

}  // namespace platform
