#include "engine/scene/translations.h"
#include "support/stage.h"

namespace engine {
namespace {

// A sentence left in English is a translation forgotten. One word may stand in several languages, as "Normal" does.
TEST(Texts, EveryOneIsInEveryLanguageAndNoSentenceIsLeftInEnglish) {
    support::Stage stage;
    const std::vector<std::string> files = stage.assets().names("texts", ".yaml");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        for (const Node::Entry& entry : stage.assets().yaml("texts/" + file + ".yaml").entries()) {
            const std::string key = file + "." + entry.key;
            Translations texts;
            ASSERT_NO_THROW(texts = Translations::from(entry.value)) << key;
            const std::string& english = texts[0];
            for (int language = 0; language < std::ssize(language_codes); ++language) {
                EXPECT_FALSE(texts[language].empty()) << key << " in " << language_codes[language];
                if (language > 0 && english.find(' ') != std::string::npos) {
                    EXPECT_NE(texts[language], english) << key << " in " << language_codes[language];
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
