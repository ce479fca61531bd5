#pragma once

#include <wx/window.h>

// The font, made smaller if the text would not fit into the width otherwise.
inline wxFont FittingFont(const wxWindow& window, wxFont font, const wxString& text, int width) {
    constexpr double SmallestPointSize = 3;
    const auto fits = [&] {
        int textWidth = 0;
        window.GetTextExtent(text, &textWidth, nullptr, nullptr, nullptr, &font);
        return textWidth <= width;
    };
    while (!fits() && font.GetFractionalPointSize() > SmallestPointSize) {
        font.SetFractionalPointSize(font.GetFractionalPointSize() - 0.5);
    }
    return font;
}
