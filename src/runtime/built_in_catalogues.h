#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace robotsim {

// One translated text of the core: where its English wording and its translation lie in their
// catalogue's two texts. Offsets rather than pointers keep the tables free of relocations, so
// a program's built-in catalogues are read-only data it loads only when it reads them.
struct CatalogueEntry {
    std::uint32_t EnglishAt = 0;
    std::uint32_t EnglishSize = 0;
    std::uint32_t TranslatedAt = 0;
    std::uint32_t TranslatedSize = 0;
};

// A language's translations of the core, made from its translations/*.ts file by the build.
struct BuiltInCatalogue {
    std::string_view Code;
    std::string_view NativeName;
    bool RightToLeft = false;
    std::span<const CatalogueEntry> Entries;  // sorted by English, each English once
    const char* EnglishTexts = nullptr;       // what the entries' offsets point into
    const char* TranslatedTexts = nullptr;

    std::string_view EnglishOf(const CatalogueEntry& entry) const {
        return {EnglishTexts + entry.EnglishAt, entry.EnglishSize};
    }
    std::string_view TranslationOf(const CatalogueEntry& entry) const {
        return {TranslatedTexts + entry.TranslatedAt, entry.TranslatedSize};
    }
};

// Every language built in, sorted by code; English has none, being the source.
std::span<const BuiltInCatalogue> BuiltInCatalogues();

}  // namespace robotsim
