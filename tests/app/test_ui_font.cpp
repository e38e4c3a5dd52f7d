// The game's font picks the face of the language shown: WenQuanYi for every language but
// Japanese, the Japanese face of Noto Sans CJK for Japanese, WenQuanYi again when that is missing.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui_font.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace hexfront {
namespace {

// Starts SDL_ttf before each test and stops it afterwards. Each test owns its UiFont in a local,
// so the font is closed before TTF_Quit runs.
class FontFaces : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }

    static FontChoice Installed() {
        return FontChoice::Installed(Resources::Locate(std::nullopt, nullptr));
    }
    // Opens the face's file separately from UiFont, so the family name comes from the font itself.
    // If it cannot be opened, the error comes back in brackets and shows up in the failed
    // comparison.
    static std::string FamilyOf(const FontFace& face) {
        // The index picks one face out of a collection file that holds several.
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), 16, face.index);
        if (font == nullptr) {
            return "(" + std::string(TTF_GetError()) + ")";
        }
        const char* family = TTF_FontFaceFamilyName(font);
        // The name is copied because it belongs to the font, which is closed on the next line.
        std::string name = family != nullptr ? family : "";
        TTF_CloseFont(font);
        return name;
    }
};

TEST_F(FontFaces, JapaneseIsDrawnWithTheJapaneseFaceAndEveryOtherLanguageWithWenQuanYi) {
    // A newly opened font starts on the general face, before any language is set.
    Result<std::unique_ptr<UiFont>> opened = UiFont::Open(Installed());
    ASSERT_TRUE(opened) << opened.error();
    UiFont& font = **opened;
    EXPECT_EQ(FamilyOf(font.CurrentFace()), "WenQuanYi Micro Hei");
    const float latinInWenQuanYi = font.MeasureWidth("Hexfront", 40.0f);

    EXPECT_TRUE(font.UseFaceFor("ja"));
    EXPECT_EQ(FamilyOf(font.CurrentFace()), "Noto Sans CJK JP")
        << "install fonts-noto-cjk (scripts/setup.sh)";
    // The measures are the new face's, not remembered from the old one.
    EXPECT_NE(font.MeasureWidth("Hexfront", 40.0f), latinInWenQuanYi);
    EXPECT_GT(font.MeasureWidth("日本語", 40.0f), 0.0f);
    EXPECT_FALSE(font.UseFaceFor("ja")) << "the face was opened again for the same language";

    for (const char* other : {"zh", "en", "ru", "de"}) {
        SCOPED_TRACE(other);
        font.UseFaceFor(other);
        EXPECT_EQ(FamilyOf(font.CurrentFace()), "WenQuanYi Micro Hei");
        // Going back from Japanese must give the very width measured at the start, so no Japanese
        // measure may linger.
        EXPECT_FLOAT_EQ(font.MeasureWidth("Hexfront", 40.0f), latinInWenQuanYi);
    }
}

TEST_F(FontFaces, WithoutTheJapaneseFaceJapaneseStaysOnWenQuanYiAndTheLogSaysSoOnce) {
    FontChoice choice = Installed();
    // Leaves a single candidate for the Japanese face, at a path that does not exist.
    choice.japanese = {{"/nonexistent/NotoSansCJK-Regular.ttc", 0}};
    Result<std::unique_ptr<UiFont>> opened = UiFont::Open(choice);
    ASSERT_TRUE(opened) << opened.error();
    UiFont& font = **opened;
    std::vector<std::string> lines;
    // The level and the sink are shared by the whole program, so both are set back after the loop.
    // The sink also holds a reference to the local list of lines and must not outlive it.
    Log::SetLevel(LogLevel::Debug);
    const Log::Sink previous =
        Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (int frame = 0; frame < 3; ++frame) {
        // False even on the first call: with no file to open, the face does not change.
        EXPECT_FALSE(font.UseFaceFor("ja"));
    }
    Log::SetSink(previous);
    Log::SetLevel(LogLevel::Info);
    EXPECT_EQ(FamilyOf(font.CurrentFace()), "WenQuanYi Micro Hei");
    // Three requests, one line: asking every frame must not fill the log.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("fonts-noto-cjk"), std::string::npos) << lines[0];
    EXPECT_GT(font.MeasureWidth("日本語", 40.0f), 0.0f);
}

TEST_F(FontFaces, AJapaneseFileThatIsNoFontLeavesWenQuanYiInPlace) {
    FontChoice choice = Installed();
    // A file that exists but is not a font.
    choice.japanese = {{Resources::Locate(std::nullopt, nullptr) / "fonts" / "README", 0}};
    Result<std::unique_ptr<UiFont>> opened = UiFont::Open(choice);
    ASSERT_TRUE(opened) << opened.error();
    UiFont& font = **opened;
    // Log lines are dropped here, as this test looks only at the faces.
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    EXPECT_TRUE(font.UseFaceFor("ja"));  // it tried, and came back to the general face
    // The failed attempt is remembered, so asking again for the same language does not open the
    // file a second time.
    EXPECT_FALSE(font.UseFaceFor("ja"));
    Log::SetSink(previous);
    EXPECT_EQ(FamilyOf(font.CurrentFace()), "WenQuanYi Micro Hei");
    EXPECT_GT(font.MeasureWidth("Hexfront", 40.0f), 0.0f);
}

}  // namespace
}  // namespace hexfront
