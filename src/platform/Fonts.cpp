/*
 * Maps font names to families and checks through fontconfig that a family is really installed.
 */
#include "platform/Fonts.h"

#include "platform/Error.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

namespace platform {

std::string fontFamilyFor(const std::string& fontName)
{
    return fontName == "_sans" || fontName.empty() ? std::string("DejaVu Sans") : fontName;
}

void requireFont(const std::string& fontName)
{
    const std::string family = fontFamilyFor(fontName);
    bool found = false;
    if (FcInit()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // Fontconfig answers with the nearest font it has, so a match proves nothing until its
        // family equals the one asked for, ignoring case.
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* matched = nullptr;
            // `matched` points into `match`, so it must be compared before that pattern is
            // destroyed.
            if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
                found = strcasecmp(reinterpret_cast<const char*>(matched), family.c_str()) == 0;
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    // A failed `FcInit` ends here too.
    if (!found) {
        const std::string hint = family == "DejaVu Sans" ? " (Debian package fonts-dejavu-core)" : "";
        throw Error("the font \"" + family + "\"" + hint + " was not found through fontconfig; text cannot be drawn");
    }
}

} // namespace platform
