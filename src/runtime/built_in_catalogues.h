#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace robotsim {

// One translated text of the core: its English wording and its translation.
struct CatalogueEntry {
    std::string_view English;
    std::string_view Translated;
};

// A language's translations of the core, made from its translations/*.ts file by the build.
struct BuiltInCatalogue {
    std::string_view Code;
    std::string_view NativeName;
    bool RightToLeft = false;
    std::span<const CatalogueEntry> Entries;  // sorted by English, each English once
};

// Every language built in, sorted by code; English has none, being the source.
std::span<const BuiltInCatalogue> BuiltInCatalogues();

}  // namespace robotsim
